/*
 * Holds the path of one process-wide data folder and reads, replaces and removes files.
 * UseDataFolder settles the folder; DataFolder and PersistentDataPath only read it back, so both
 * answer an empty path until it has succeeded once. The functions that take a path never consult
 * the folder, so callers pass complete paths.
 */
#include "platform/FileStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>

#include "platform/Log.h"

namespace wyrm
{
namespace
{
std::filesystem::path& Folder()
{
    static std::filesystem::path folder;
    return folder;
}

std::filesystem::path PerUserFolder()
{
    // A variable set to an empty string counts as unset: XDG_DATA_HOME="" falls through to HOME
    // instead of giving the relative path "wyrmforge".
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0')
    {
        return std::filesystem::path(xdg) / "wyrmforge";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
    {
        return std::filesystem::path(home) / ".local/share/wyrmforge";
    }
    return std::filesystem::current_path() / "wyrmforge-data";
}

bool WriteAll(int fd, std::string_view bytes)
{
    // One write may take fewer bytes than asked. If 6 of 10 bytes go out, the next round starts at
    // offset 6 and asks for 4. Empty input writes nothing and succeeds.
    std::size_t done = 0;
    while (done < bytes.size())
    {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        // A signal arrived before any byte was written, so the same range is tried again.
        if (n < 0 && errno == EINTR)
        {
            continue;
        }
        if (n <= 0)
        {
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Makes the rename itself durable: the folder's entry is flushed too.
void SyncFolder(const std::filesystem::path& folder)
{
    // A failure here is not reported, because the rename has already happened.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0)
    {
        ::fsync(fd);
        ::close(fd);
    }
}
}  // namespace

bool FileStore::UseDataFolder(const std::filesystem::path& preferred)
{
    std::filesystem::path chosen = preferred;
    if (chosen.empty())
    {
        const char* env = std::getenv("WYRMFORGE_DATA_DIR");
        chosen = env != nullptr && *env != '\0' ? std::filesystem::path(env) : PerUserFolder();
    }
    std::error_code error;
    std::filesystem::create_directories(chosen, error);
    if (error || !std::filesystem::is_directory(chosen))
    {
        Log::Error("Cannot use the data folder " + chosen.string() + ": " + error.message());
        return false;
    }
    // Stored only once the directory exists, so a refused choice keeps the earlier folder.
    Folder() = chosen;
    return true;
}

const std::filesystem::path& FileStore::DataFolder()
{
    return Folder();
}

std::string FileStore::PersistentDataPath()
{
    std::string text = Folder().string();
    // The size test keeps the root "/" whole, while "/data//" becomes "/data".
    while (text.size() > 1 && text.back() == '/')
    {
        text.pop_back();
    }
    return text;
}

bool FileStore::WriteAtomic(const std::filesystem::path& path, std::string_view bytes)
{
    // "save.json" becomes "save.json.tmp" in the same folder, since a rename cannot cross file
    // systems.
    std::filesystem::path temp = path;
    temp += ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
    {
        Log::Error("Cannot write " + path.string() + ": " + std::strerror(errno));
        return false;
    }
    // The flush must come before the rename; otherwise the new name could reach the disk ahead of
    // its contents.
    const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    // Closed on success and failure alike, so the descriptor never leaks.
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || std::rename(temp.c_str(), path.c_str()) != 0)
    {
        Log::Error("Cannot write " + path.string() + ": " + std::strerror(errno));
        std::remove(temp.c_str());
        return false;
    }
    // A bare file name has an empty parent path, which cannot be opened, so "." stands for it.
    SyncFolder(path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path());
    return true;
}

std::optional<std::string> FileStore::ReadAll(const std::filesystem::path& path,
                                              std::size_t maxBytes)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
    {
        return std::nullopt;
    }
    const auto size = std::filesystem::file_size(path, error);
    // Checked before the buffer is allocated, so an oversized file costs no memory.
    if (error || size > maxBytes)
    {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in)
    {
        return std::nullopt;
    }
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(size));
    // A file that shrank after it was measured gives a short count and is refused.
    if (static_cast<std::size_t>(in.gcount()) != size)
    {
        return std::nullopt;
    }
    return bytes;
}

bool FileStore::Exists(const std::filesystem::path& path)
{
    std::error_code error;
    return std::filesystem::exists(path, error);
}

bool FileStore::Remove(const std::filesystem::path& path)
{
    std::error_code error;
    // Also false when there was nothing to remove.
    return std::filesystem::remove(path, error);
}

}  // namespace wyrm
