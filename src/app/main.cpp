// wyrmforge: the game. Window mode by default; --headless for tests, simulations and benchmarks;
// --validate-data to check the game data.

#include <cmath>
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/HeadlessRunner.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "scene/AssetFolder.h"
#include "scene/AssetValidator.h"
#include "scene/GameBoot.h"
#include "scene/StartSceneBuilder.h"

namespace
{
using namespace wyrm;

int ValidateData(const std::filesystem::path& assets)
{
    const std::vector<std::string> errors = AssetValidator::Validate(assets);
    for (const std::string& line : errors)
    {
        std::cerr << line << '\n';
    }
    std::cout << (errors.empty() ? "Game data is valid: " : "Game data has faults: ")
              << assets.string() << '\n';
    return errors.empty() ? 0 : 1;
}

std::optional<std::int64_t> FrameLimit(const CommandLine& line)
{
    if (line.m_Frames)
    {
        return line.m_Frames;
    }
    if (line.m_Seconds)
    {
        return static_cast<std::int64_t>(
            std::llround(*line.m_Seconds / HeadlessRunner::kFrameSeconds));
    }
    return std::nullopt;
}

int RunGame(const CommandLine& line, const std::filesystem::path& assets)
{
    BootOptions options;
    options.m_DataFolder = line.m_DataFolder;
    options.m_AssetsFolder = assets;
    options.m_Seed = line.m_Seed;
    options.m_ClockOffsetSeconds = line.m_ClockOffsetSeconds;
    options.m_DeveloperMode = line.m_DeveloperMode;
    SceneConfig config;
    std::vector<std::string> errors;
    if (!GameBoot::Prepare(options, config, errors))
    {
        for (const std::string& error : errors)
        {
            std::cerr << error << '\n';
        }
        return 1;
    }
    Engine engine;
    GameBoot::RegisterScenes(engine, config);
    engine.Boot(StartSceneBuilder::kSceneName);
    if (!line.m_Headless)
    {
        Log::Info("This build has no window yet; running headless in real time until Ctrl-C");
    }
    const auto limit = FrameLimit(line);
    HeadlessRunner::Run(engine, limit, !limit.has_value());
    return 0;
}
}  // namespace

int main(int argc, char** argv)
{
    std::string error;
    const auto line = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!line)
    {
        std::cerr << "wyrmforge: " << error << "\n" << CommandLine::Usage();
        return 2;
    }
    if (line->m_ShowHelp)
    {
        std::cout << CommandLine::Usage();
        return 0;
    }
    const std::filesystem::path assets = AssetFolder::Resolve(line->m_AssetsFolder, argv[0]);
    return line->m_ValidateData ? ValidateData(assets) : RunGame(*line, assets);
}
