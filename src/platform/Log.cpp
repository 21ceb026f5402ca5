/*
 * Sends each log line to up to three places: stderr, an append-mode file and an in-memory list.
 * The level helpers go through Write, which checks one shared state object for the destinations
 * that are switched on. The query methods read the captured list, so they find only lines written
 * while capture was on.
 */
#include "platform/Log.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>

namespace wyrm
{
namespace
{
struct LogState
{
    bool m_Echo = true;
    bool m_Capturing = false;
    std::vector<Log::Line> m_Captured;
    std::ofstream m_File;
};

LogState& State()
{
    static LogState state;
    return state;
}

std::string_view Prefix(Log::ELevel level)
{
    switch (level)
    {
        case Log::ELevel::Warning:
            return "Warning: ";
        case Log::ELevel::Error:
            return "Error: ";
        default:
            return "";
    }
}
}  // namespace

void Log::Info(std::string_view text)
{
    Write(ELevel::Info, text);
}
void Log::Warning(std::string_view text)
{
    Write(ELevel::Warning, text);
}
void Log::Error(std::string_view text)
{
    Write(ELevel::Error, text);
}

void Log::Write(ELevel level, std::string_view text)
{
    LogState& state = State();
    if (state.m_Echo)
    {
        std::cerr << Prefix(level) << text << '\n';
    }
    if (state.m_File.is_open())
    {
        state.m_File << Prefix(level) << text << '\n';
        // Flushing after each line hands it to the system at once, so the last lines before a
        // crash are not lost in the stream's buffer.
        state.m_File.flush();
    }
    if (state.m_Capturing)
    {
        // The level is kept apart and the prefix left out, so after Error("x") the queries match
        // "x", not "Error: x".
        state.m_Captured.push_back(Line{level, std::string(text)});
    }
}

void Log::SetFile(const std::filesystem::path& path)
{
    LogState& state = State();
    // Opening a stream that already has a file fails, so the old one is closed first.
    state.m_File.close();
    if (!path.empty())
    {
        state.m_File.open(path, std::ios::app);
    }
}

void Log::SetEchoToStderr(bool echo)
{
    State().m_Echo = echo;
}

void Log::StartCapture()
{
    State().m_Capturing = true;
    State().m_Captured.clear();
}

void Log::StopCapture()
{
    State().m_Capturing = false;
}

const std::vector<Log::Line>& Log::Captured()
{
    return State().m_Captured;
}

bool Log::HasLine(std::string_view text)
{
    return CountLines(text) > 0;
}

std::size_t Log::CountLines(std::string_view text)
{
    const auto& lines = State().m_Captured;
    return static_cast<std::size_t>(
        std::count_if(lines.begin(), lines.end(), [&](const Line& l) { return l.m_Text == text; }));
}

bool Log::HasLineStartingWith(std::string_view prefix)
{
    const auto& lines = State().m_Captured;
    return std::any_of(lines.begin(), lines.end(),
                       [&](const Line& l) { return l.m_Text.starts_with(prefix); });
}

void Log::ResetStatics()
{
    LogState& state = State();
    // Only the captured lines go; echo, capture flag and open file stay as they are.
    state.m_Captured.clear();
}

}  // namespace wyrm
