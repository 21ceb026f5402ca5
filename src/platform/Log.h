#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace wyrm
{

// The game's log: one plain text line per call, the game's own texts exactly as they stand.
// Lines go to stderr (unless silenced) and to a log file in the data folder; tests capture them
// in memory and assert on the texts. Secrets never reach the log: callers pass only what may be
// shown. Main thread only, like the rest of the game.
class Log
{
public:
    enum class ELevel
    {
        Info,
        Warning,
        Error
    };

    struct Line
    {
        ELevel m_Level;
        std::string m_Text;
    };

    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(ELevel level, std::string_view text);

    // Appends every later line to this file (created if missing); an empty path closes it.
    static void SetFile(const std::filesystem::path& path);
    static void SetEchoToStderr(bool echo);

    // Capture keeps lines in memory from now on, for tests and the headless driver's summary.
    static void StartCapture();
    static void StopCapture();
    static const std::vector<Line>& Captured();
    static bool HasLine(std::string_view text);
    static std::size_t CountLines(std::string_view text);
    static bool HasLineStartingWith(std::string_view prefix);

    static void ResetStatics();
};

}  // namespace wyrm
