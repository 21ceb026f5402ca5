#pragma once

#include <filesystem>

namespace wyrm
{

// Finds the game's assets/ folder: the given one, else $WYRMFORGE_ASSETS, else beside or above
// the program, else the source tree the program was built from.
class AssetFolder
{
public:
    static std::filesystem::path Resolve(const std::filesystem::path& preferred,
                                         const std::filesystem::path& programPath);
};

}  // namespace wyrm
