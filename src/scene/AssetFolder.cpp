/*
 * Returns the first asset location that applies; only the folders around the program are checked
 * for a config folder.
 */
#include "scene/AssetFolder.h"

#include <cstdlib>
#include <system_error>

namespace wyrm
{
namespace
{
bool LooksLikeAssets(const std::filesystem::path& folder)
{
    // Given an error code, is_directory answers false on a failure instead of throwing.
    std::error_code error;
    return std::filesystem::is_directory(folder / "config", error);
}
}  // namespace

std::filesystem::path AssetFolder::Resolve(const std::filesystem::path& preferred,
                                           const std::filesystem::path& programPath)
{
    if (!preferred.empty())
    {
        return preferred.lexically_normal();
    }
    if (const char* env = std::getenv("WYRMFORGE_ASSETS"); env != nullptr && *env != '\0')
    {
        return env;
    }
    std::error_code error;
    std::filesystem::path folder = std::filesystem::absolute(programPath, error).parent_path();
    // For /a/b/c/prog this tries /a/b/c, /a/b, /a and /. The count also ends the walk at the root,
    // whose parent is itself.
    for (int up = 0; up < 4 && !folder.empty(); ++up, folder = folder.parent_path())
    {
        if (LooksLikeAssets(folder / "assets"))
        {
            return (folder / "assets").lexically_normal();
        }
    }
    return WYRM_SOURCE_ASSETS_DIR;
}

}  // namespace wyrm
