#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/services/EAdFill.h"
#include "scene/SceneConfig.h"

namespace wyrm
{

class Engine;

// How a run is set up: folders, seed, clock shift, the developer switch and the ads' fill.
struct BootOptions
{
    std::filesystem::path m_DataFolder;
    std::filesystem::path m_AssetsFolder;
    std::uint64_t m_Seed = 1;
    double m_ClockOffsetSeconds = 0.0;
    bool m_DeveloperMode = false;
    bool m_LogToStderr = true;
    // How the local ad stand-in answers loads.
    EAdFill m_AdFill = EAdFill::Fill;
};

// Everything that happens before the first frame, shared by the window, the headless driver,
// the tests and the benchmarks: fresh class-wide state, data folder, preferences, log file,
// randomness, clock and scene values; then the scenes are registered with the engine.
class GameBoot
{
public:
    static constexpr const char* kLogFileName = "wyrmforge.log";

    // False (with the reasons in `errors`) when the run cannot start.
    static bool Prepare(const BootOptions& options, SceneConfig& config,
                        std::vector<std::string>& errors);
    static void RegisterScenes(Engine& engine, const SceneConfig& config);
    // Puts every class-wide field of the game back to its program-start value.
    static void ResetAllStatics();
};

}  // namespace wyrm
