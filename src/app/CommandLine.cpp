/*
 * Turns the program's arguments into a filled options struct, or into nothing plus a message. One
 * pass over the arguments matches each option and hands its value to a strict parser, and the
 * first bad one ends the parse. Conflicts between options are checked after the pass, so the order
 * in which they were given makes no difference.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>

namespace wyrm
{
namespace
{
// Accepts the text only if the number uses up all of it: "12" passes, while "12x", an empty text,
// a leading space or plus sign, and a value too large for T fail. For an unsigned T a minus sign
// fails too.
template <class T>
bool ParseNumber(const std::string& text, T& out)
{
    const auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

// from_chars also reads "inf" and "nan" as doubles, so the finite check is what keeps them out.
// Negative values pass; a caller that cannot use them must check for itself.
bool ParseSeconds(const std::string& text, double& out)
{
    return ParseNumber(text, out) && std::isfinite(out);
}

// "WxH", each side a whole number of points within the allowed range.
bool ParseWindowSize(const std::string& text, int& width, int& height)
{
    // For "540x960" the split is at index 3, giving "540" and "960". A second x, as in
    // "540x960x2", stays in the height part and makes it fail.
    const std::size_t x = text.find_first_of("xX");
    int w = 0;
    int h = 0;
    if (x == std::string::npos || !ParseNumber(text.substr(0, x), w) ||
        !ParseNumber(text.substr(x + 1), h))
    {
        return false;
    }
    auto fits = [](int side)
    { return side >= CommandLine::kMinWindowSide && side <= CommandLine::kMaxWindowSide; };
    if (!fits(w) || !fits(h))
    {
        return false;
    }
    // The outputs are written only once both sides have passed, so a refused size leaves the
    // caller's values alone.
    width = w;
    height = h;
    return true;
}
}  // namespace

const char* CommandLine::Usage()
{
    return "usage: wyrmforge [options]\n"
           "  --headless              run without a window, at fixed 1/60 s frames\n"
           "  --seconds S             stop after S seconds of 1/60 s frames\n"
           "  --frames N              stop after N frames\n"
           "  --window WxH            window size in points (default 540x960)\n"
           "  --screenshot FILE       draw offscreen, write the last frame as PNG, quit\n"
           "  --overlay               show the debug overlay (F3) from the start\n"
           "  --data-dir DIR          keep saves, preferences and the log in DIR\n"
           "  --assets DIR            read the game data from DIR (default: found beside the "
           "program)\n"
           "  --script FILE           play an input script (headless: quit when it ends)\n"
           "  --seed N                seed of every random stream (default 1)\n"
           "  --clock-offset SECONDS  shift the UTC clock (test away time)\n"
           "  --ads fill|none|fail    rewarded ads: play (default), never load, or fail to load\n"
           "  --dev                   developer mode: developer actions on, tutorial skipped\n"
           "  --validate-data         check every file under assets/ and exit\n"
           "  --help                  show this text\n";
}

// When an option is repeated, the later value replaces the earlier one. Asking for help does not
// end the parse, so a bad argument after it is still refused. The error text is written only on
// failure.
std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& arguments,
                                              std::string& error)
{
    CommandLine line;
    for (std::size_t i = 0; i < arguments.size(); ++i)
    {
        const std::string& option = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        const std::string value = hasValue ? arguments[i + 1] : std::string();
        // Shared by the options that take a value. The parameter is generic because each caller
        // passes its own lambda, which both stores and checks the value. The index moves on only
        // after success, so that the loop does not read the value as an option next.
        auto needValue = [&](auto parse)
        {
            if (!hasValue || !parse(value))
            {
                error = option + " needs a valid value";
                return false;
            }
            ++i;
            return true;
        };
        bool ok = true;
        if (option == "--headless")
        {
            line.m_Headless = true;
        }
        else if (option == "--validate-data")
        {
            line.m_ValidateData = true;
        }
        else if (option == "--dev")
        {
            line.m_DeveloperMode = true;
        }
        else if (option == "--overlay")
        {
            line.m_ShowOverlay = true;
        }
        else if (option == "--help" || option == "-h")
        {
            line.m_ShowHelp = true;
        }
        else if (option == "--seconds")
        {
            double seconds = 0;
            ok = needValue([&](const std::string& v)
                           { return ParseSeconds(v, seconds) && seconds >= 0; });
            // After a failed parse this still stores a number, but the whole struct is dropped
            // below. A value of 0 counts as given, since the optional is then set.
            line.m_Seconds = seconds;
        }
        else if (option == "--frames")
        {
            std::int64_t frames = 0;
            ok = needValue([&](const std::string& v)
                           { return ParseNumber(v, frames) && frames >= 0; });
            line.m_Frames = frames;
        }
        else if (option == "--seed")
        {
            ok = needValue([&](const std::string& v) { return ParseNumber(v, line.m_Seed); });
        }
        else if (option == "--clock-offset")
        {
            ok = needValue([&](const std::string& v)
                           { return ParseSeconds(v, line.m_ClockOffsetSeconds); });
        }
        else if (option == "--ads")
        {
            ok = needValue(
                [&](const std::string& v)
                {
                    const std::optional<EAdFill> fill = ParseAdFill(v);
                    // The fallback only gives the field something to hold when the word is
                    // unknown; the next line then refuses the option.
                    line.m_AdFill = fill.value_or(EAdFill::Fill);
                    return fill.has_value();
                });
        }
        else if (option == "--data-dir" || option == "--assets" || option == "--script")
        {
            // The reference picks the field to fill, so the three path options share one parser.
            // The enclosing condition leaves only the script option for the last branch. Only
            // emptiness is checked, not whether the path exists.
            std::filesystem::path& target = option == "--data-dir" ? line.m_DataFolder
                                            : option == "--assets" ? line.m_AssetsFolder
                                                                   : line.m_ScriptFile;
            ok = needValue(
                [&](const std::string& v)
                {
                    target = v;
                    return !v.empty();
                });
        }
        else if (option == "--window")
        {
            ok = needValue([&](const std::string& v)
                           { return ParseWindowSize(v, line.m_WindowWidth, line.m_WindowHeight); });
        }
        else if (option == "--screenshot")
        {
            ok = needValue(
                [&](const std::string& v)
                {
                    line.m_ScreenshotFile = v;
                    return !v.empty();
                });
        }
        else
        {
            error = "unknown option " + option;
            ok = false;
        }
        if (!ok)
        {
            return std::nullopt;
        }
    }
    // Both set the length of the run, so only one may be given. The test is for presence, not
    // value: "--seconds 0 --frames 5" is refused as well.
    if (line.m_Seconds && line.m_Frames)
    {
        error = "--seconds and --frames cannot be used together";
        return std::nullopt;
    }
    if (line.m_Headless && !line.m_ScreenshotFile.empty())
    {
        error = "--screenshot draws the window's frame and cannot be used with --headless";
        return std::nullopt;
    }
    return line;
}

}  // namespace wyrm
