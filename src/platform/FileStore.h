#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace wyrm
{

// The persistent data folder and the only ways the game touches files in it. Every write is
// atomic: the bytes go to a temporary file beside the target, are flushed to the disk and then
// renamed over the target, so a kill at any instant leaves either the old file or the new one.
class FileStore
{
public:
    // Chooses the folder: the given one, else $WYRMFORGE_DATA_DIR, else the per-user folder
    // ($XDG_DATA_HOME/wyrmforge or ~/.local/share/wyrmforge). Creates it if missing.
    static bool UseDataFolder(const std::filesystem::path& preferred);
    static const std::filesystem::path& DataFolder();
    // The folder as text without a trailing slash; the game appends "/name" to it.
    static std::string PersistentDataPath();

    static bool WriteAtomic(const std::filesystem::path& path, std::string_view bytes);
    // The whole file, or nothing when it is missing, unreadable or larger than `maxBytes`.
    static std::optional<std::string> ReadAll(const std::filesystem::path& path,
                                              std::size_t maxBytes);
    static bool Exists(const std::filesystem::path& path);
    static bool Remove(const std::filesystem::path& path);
};

}  // namespace wyrm
