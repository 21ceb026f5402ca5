/*
 * Sums up frame timings over short windows and paints the figures with the tail of the log file on
 * a panel. RecordFrame adds each frame and, when a window ends, formats the stats line, resets the
 * sums and rereads the log if the overlay is visible. SetVisible(true) reads the log as well, so
 * the panel has lines at once. Draw uses only the stored strings and never touches the file.
 */
#include "platform/sdl/DebugOverlay.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "platform/render/DrawList.h"

namespace wyrm
{
namespace
{
// Bounds what one refresh reads; when this many bytes hold fewer than kLogLines full lines, fewer
// are shown.
constexpr std::streamoff kTailBytes = 8192;
constexpr float kMargin = 16.0f;
constexpr float kPadding = 18.0f;
constexpr float kTitleHeight = 44.0f;
constexpr float kLineHeight = 34.0f;
constexpr Color kPanelColor = Color::Rgb(0x000000, 190);
constexpr Color kStatsColor = Color::Rgb(0xffe066);
constexpr Color kInfoColor = Color::Rgb(0xe6e6ea);
constexpr Color kWarningColor = Color::Rgb(0xffb347);
constexpr Color kErrorColor = Color::Rgb(0xff6b6b);

// Cuts a line to at most `maxBytes` without splitting a UTF-8 character.
std::string Shortened(std::string line, std::size_t maxBytes)
{
    if (line.size() <= maxBytes)
    {
        return line;
    }
    std::size_t end = maxBytes;
    // UTF-8 continuation bytes have the form 10xxxxxx. While the first byte to be cut is one, the
    // cut would split a character, so it moves back: with a limit of 76 and a two-byte character
    // at 75 and 76, it ends at 75.
    while (end > 0 && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80)
    {
        --end;
    }
    line.resize(end);
    // The dots come on top of the limit, so a shortened line can be `maxBytes` + 3 long.
    return line + "...";
}

Color LineColor(const std::string& line)
{
    // Looks only at the start of the line, which shortening to kMaxLineBytes leaves in place.
    if (line.starts_with("Error: "))
    {
        return kErrorColor;
    }
    return line.starts_with("Warning: ") ? kWarningColor : kInfoColor;
}
}  // namespace

void DebugOverlay::SetVisible(bool visible)
{
    m_Visible = visible;
    if (visible)
    {
        ReadLogTail();
    }
}

void DebugOverlay::RecordFrame(double workSeconds, double now)
{
    // A negative start means no window is open yet; the first frame opens it and sees an elapsed
    // time of 0.
    if (m_WindowStart < 0.0)
    {
        m_WindowStart = now;
    }
    ++m_Frames;
    m_WorkSum += workSeconds;
    m_WorkMax = std::max(m_WorkMax, workSeconds);
    const double elapsed = now - m_WindowStart;
    // The first figures come after a few frames, so even a short run shows some.
    const bool firstFigures = !m_HasFigures && m_Frames >= kFirstFigureFrames && elapsed > 0.0;
    if (elapsed < kRefreshSeconds && !firstFigures)
    {
        return;
    }
    m_HasFigures = true;
    char line[96];
    // For 30 frames in 0.5 s with 0.15 s of work this shows 60 FPS and 5.00 ms. Elapsed time can't
    // be 0 here, since either the refresh interval has passed or firstFigures required it to be
    // positive.
    std::snprintf(line, sizeof line, "FPS %.0f   frame %.2f ms (worst %.2f ms)", m_Frames / elapsed,
                  1000.0 * m_WorkSum / m_Frames, 1000.0 * m_WorkMax);
    m_StatsLine = line;
    m_WindowStart = now;
    m_Frames = 0;
    m_WorkSum = 0.0;
    m_WorkMax = 0.0;
    if (m_Visible)
    {
        ReadLogTail();
    }
}

std::vector<std::string> DebugOverlay::LastLines(const std::string& text, std::size_t count,
                                                 std::size_t maxBytes, bool startsMidLine)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    if (startsMidLine)
    {
        const std::size_t firstBreak = text.find('\n');
        // The first piece may be the end of a cut line, so reading starts after the first break;
        // with no break at all nothing is kept.
        start = firstBreak == std::string::npos ? text.size() : firstBreak + 1;
    }
    while (start < text.size())
    {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
        {
            end = text.size();
        }
        std::string line = text.substr(start, end - start);
        // Removes the carriage return of a CRLF ending, so that a line holding nothing else counts
        // as empty.
        if (!line.empty() && line.back() == '\r')
        {
            line.pop_back();
        }
        if (!line.empty())
        {
            lines.push_back(Shortened(std::move(line), maxBytes));
        }
        start = end + 1;
    }
    if (lines.size() > count)
    {
        lines.erase(lines.begin(), lines.end() - static_cast<std::ptrdiff_t>(count));
    }
    return lines;
}

void DebugOverlay::ReadLogTail()
{
    // Opening at the end makes tellg give the file's size, and binary mode keeps offsets equal to
    // byte counts.
    std::ifstream file(m_LogFile, std::ios::binary | std::ios::ate);
    if (m_LogFile.empty() || !file)
    {
        m_LogLines = {"(no log file)"};
        return;
    }
    const std::streamoff size = file.tellg();
    // A file of 10000 bytes is read from 1808. Any start above 0 may fall inside a line, which the
    // last argument of LastLines passes on.
    const std::streamoff from = std::max<std::streamoff>(0, size - kTailBytes);
    std::string tail(static_cast<std::size_t>(size - from), '\0');
    file.seekg(from);
    file.read(tail.data(), static_cast<std::streamsize>(tail.size()));
    // Keeps only the bytes that were really read, in case the file shrank after its size was
    // taken.
    tail.resize(static_cast<std::size_t>(std::max<std::streamsize>(0, file.gcount())));
    m_LogLines = LastLines(tail, kLogLines, kMaxLineBytes, from > 0);
}

void DebugOverlay::Draw(DrawList& drawList) const
{
    if (!m_Visible)
    {
        return;
    }
    const float width = DrawList::kReferenceRect.w - 2.0f * kMargin;
    // Leaves room for the full number of log lines, 36 + 44 + 272 = 352 units, so the panel keeps
    // its size when fewer are available.
    const float height =
        2.0f * kPadding + kTitleHeight + kLineHeight * static_cast<float>(kLogLines);
    drawList.FillRoundedRect({kMargin, kMargin, width, height}, 18.0f, kPanelColor);
    const float left = kMargin + kPadding;
    const float textWidth = width - 2.0f * kPadding;
    float y = kMargin + kPadding;
    drawList.AddText({m_StatsLine,
                      {left, y, textWidth, kTitleHeight},
                      30.0f,
                      kStatsColor,
                      ETextAlign::Left,
                      true,
                      "DebugOverlay"});
    y += kTitleHeight;
    for (const std::string& line : m_LogLines)
    {
        drawList.AddText({line,
                          {left, y, textWidth, kLineHeight},
                          22.0f,
                          LineColor(line),
                          ETextAlign::Left,
                          false,
                          "DebugOverlay"});
        y += kLineHeight;
    }
}

}  // namespace wyrm
