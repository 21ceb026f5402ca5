#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/EAdFill.h"

namespace wyrm
{

// The program's options. Unknown options and bad values are refused with a message.
struct CommandLine
{
    bool m_Headless = false;
    bool m_ValidateData = false;
    bool m_ShowHelp = false;
    bool m_DeveloperMode = false;
    std::optional<double> m_Seconds;
    std::optional<std::int64_t> m_Frames;
    std::filesystem::path m_DataFolder;
    std::filesystem::path m_AssetsFolder;
    // An input script to play (the README's "Input scripts"); empty for none.
    std::filesystem::path m_ScriptFile;
    // The window's size in screen points (--window WxH), also the screenshot's size in pixels.
    int m_WindowWidth = 540;
    int m_WindowHeight = 960;
    // Write the run's last frame to this PNG (offscreen) and quit; empty for a normal run.
    std::filesystem::path m_ScreenshotFile;
    // Start with the debug overlay (F3) shown.
    bool m_ShowOverlay = false;
    std::uint64_t m_Seed = 1;
    double m_ClockOffsetSeconds = 0.0;
    // How the local ad stand-in answers (--ads fill|none|fail).
    EAdFill m_AdFill = EAdFill::Fill;

    // Nothing (and the message in `error`) when the arguments do not make sense.
    static std::optional<CommandLine> Parse(const std::vector<std::string>& arguments,
                                            std::string& error);
    static const char* Usage();

    static constexpr int kMinWindowSide = 64;
    static constexpr int kMaxWindowSide = 4096;
};

}  // namespace wyrm
