#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace wyrm
{

class DrawList;

// The developer overlay that F3 toggles: frames per second, the frame's work time (average and
// worst over the last half second) and the last lines of the game's log, drawn on top of the
// scene. The log lines are read from the end of the log file while the overlay is shown, so the
// overlay costs nothing when hidden and never holds the whole log in memory.
class DebugOverlay
{
public:
    static constexpr std::size_t kLogLines = 8;
    static constexpr double kRefreshSeconds = 0.5;
    static constexpr int kFirstFigureFrames = 10;
    static constexpr std::size_t kMaxLineBytes = 76;

    void Toggle() { SetVisible(!m_Visible); }
    void SetVisible(bool visible);
    bool IsVisible() const { return m_Visible; }
    void SetLogFile(const std::filesystem::path& path) { m_LogFile = path; }

    // One frame ended: `workSeconds` is the time it took (input to render, no waiting), `now`
    // the real clock in seconds.
    void RecordFrame(double workSeconds, double now);
    // Adds the overlay's drawing (in reference units) when it is shown.
    void Draw(DrawList& drawList) const;

    // The last `count` complete lines of a text, each cut to `maxBytes` on a character boundary.
    static std::vector<std::string> LastLines(const std::string& text, std::size_t count,
                                              std::size_t maxBytes, bool startsMidLine);

private:
    void ReadLogTail();

    bool m_Visible = false;
    std::filesystem::path m_LogFile;
    std::string m_StatsLine = "FPS -";
    std::vector<std::string> m_LogLines;
    double m_WindowStart = -1.0;
    int m_Frames = 0;
    double m_WorkSum = 0.0;
    double m_WorkMax = 0.0;
    bool m_HasFigures = false;
};

}  // namespace wyrm
