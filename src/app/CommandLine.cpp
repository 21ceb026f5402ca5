#include "app/CommandLine.h"

#include <charconv>
#include <cmath>

namespace wyrm
{
namespace
{
template <class T>
bool ParseNumber(const std::string& text, T& out)
{
    const auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

bool ParseSeconds(const std::string& text, double& out)
{
    return ParseNumber(text, out) && std::isfinite(out);
}
}  // namespace

const char* CommandLine::Usage()
{
    return "usage: wyrmforge [options]\n"
           "  --headless              run without a window, at fixed 1/60 s frames\n"
           "  --seconds S             headless: stop after S seconds of game time\n"
           "  --frames N              headless: stop after N frames\n"
           "  --data-dir DIR          keep saves, preferences and the log in DIR\n"
           "  --assets DIR            read the game data from DIR (default: found beside the "
           "program)\n"
           "  --seed N                seed of every random stream (default 1)\n"
           "  --clock-offset SECONDS  shift the UTC clock (test away time)\n"
           "  --dev                   developer mode: developer actions on, tutorial skipped\n"
           "  --validate-data         check every file under assets/ and exit\n"
           "  --help                  show this text\n";
}

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& arguments,
                                              std::string& error)
{
    CommandLine line;
    for (std::size_t i = 0; i < arguments.size(); ++i)
    {
        const std::string& option = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        const std::string value = hasValue ? arguments[i + 1] : std::string();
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
        else if (option == "--help" || option == "-h")
        {
            line.m_ShowHelp = true;
        }
        else if (option == "--seconds")
        {
            double seconds = 0;
            ok = needValue([&](const std::string& v)
                           { return ParseSeconds(v, seconds) && seconds >= 0; });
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
        else if (option == "--data-dir" || option == "--assets")
        {
            std::filesystem::path& target =
                option == "--data-dir" ? line.m_DataFolder : line.m_AssetsFolder;
            ok = needValue(
                [&](const std::string& v)
                {
                    target = v;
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
    if (line.m_Seconds && line.m_Frames)
    {
        error = "--seconds and --frames cannot be used together";
        return std::nullopt;
    }
    return line;
}

}  // namespace wyrm
