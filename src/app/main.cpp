// wyrmforge: the game. Window mode by default; --headless for tests, simulations and benchmarks;
// --validate-data to check the game data.

#include <cmath>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/HeadlessRunner.h"
#include "app/WindowRunner.h"
#include "platform/Engine.h"
#include "platform/FileStore.h"
#include "platform/Log.h"
#include "platform/input/InputScript.h"
#include "platform/input/ScriptRunner.h"
#include "platform/sdl/OffscreenRenderer.h"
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

// The window (or, without a display, an offscreen frame); nothing after printing why not.
std::unique_ptr<WindowRunner> OpenWindow(const CommandLine& line)
{
    WindowRunner::Settings settings;
    settings.m_Width = line.m_WindowWidth;
    settings.m_Height = line.m_WindowHeight;
    settings.m_ScreenshotFile = line.m_ScreenshotFile;
    settings.m_FrameLimit = FrameLimit(line);
    settings.m_LogFile = FileStore::DataFolder() / GameBoot::kLogFileName;
    settings.m_ShowOverlay = line.m_ShowOverlay;
    // A script is the session's input: it plays at the same fixed frames as headless, so the
    // window shows the same game.
    settings.m_FixedFrames = !line.m_ScriptFile.empty();
    auto window = std::make_unique<WindowRunner>(settings);
    std::string error;
    if (!window->Open(error))
    {
        std::cerr << "wyrmforge: " << error << '\n';
        return nullptr;
    }
    return window;
}

// Paints the current scene into a picture of the window's default size and writes it.
bool PaintOffscreen(Engine& engine, std::unique_ptr<OffscreenRenderer>& renderer,
                    const std::string& file)
{
    if (!renderer)
    {
        std::string error;
        renderer = OffscreenRenderer::Create(540, 960, error);
        if (!renderer)
        {
            Log::Error("Cannot paint a screenshot: " + error);
            return false;
        }
    }
    renderer->RenderFrame(engine.GetScene());
    return renderer->SaveScreenshot(file);
}

int RunGame(const CommandLine& line, const std::filesystem::path& assets)
{
    std::optional<ScriptRunner> script;
    if (!line.m_ScriptFile.empty())
    {
        std::string error;
        auto loaded = InputScript::Load(line.m_ScriptFile, error);
        if (!loaded)
        {
            std::cerr << error << '\n';
            return 2;
        }
        script.emplace(std::move(*loaded));
    }
    BootOptions options;
    options.m_DataFolder = line.m_DataFolder;
    options.m_AssetsFolder = assets;
    options.m_Seed = line.m_Seed;
    options.m_ClockOffsetSeconds = line.m_ClockOffsetSeconds;
    options.m_DeveloperMode = line.m_DeveloperMode;
    options.m_AdFill = line.m_AdFill;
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
    // Opened before the game boots, so the game starts with its sound device in place.
    std::unique_ptr<WindowRunner> window = line.m_Headless ? nullptr : OpenWindow(line);
    if (!line.m_Headless && !window)
    {
        return 1;
    }
    Engine engine;
    // Headless script screenshots are painted offscreen when a step asks for one.
    std::unique_ptr<OffscreenRenderer> offscreen;
    if (script)
    {
        engine.SetInputSource(&*script);
        ScriptRunner::Hooks hooks;
        if (window)
        {
            script->SetUnderlying(&window->DeviceInput());
            hooks.m_Screenshot = [&](const std::string& file)
            { return window->SaveScreenshot(file); };
        }
        else
        {
            hooks.m_Screenshot = [&](const std::string& file)
            { return PaintOffscreen(engine, offscreen, file); };
        }
        script->SetHooks(std::move(hooks));
    }
    GameBoot::RegisterScenes(engine, config);
    engine.Boot(StartSceneBuilder::kSceneName);
    if (window)
    {
        WindowRunner::RunHooks hooks;
        if (script)
        {
            hooks.m_Input = &*script;
            hooks.m_RunWhilePaused = [&] { return script->HoldsBackground(); };
        }
        const int exitCode = window->Run(engine, hooks);
        return script && script->Failed() ? script->ExitCode() : exitCode;
    }
    const auto limit = FrameLimit(line);
    // Without a limit a script sets the length of the run and plays at full speed.
    const auto scriptEnded = [&] { return script && !limit && script->Finished(); };
    HeadlessRunner::Run(engine, limit, !limit && !script, scriptEnded);
    return script ? script->ExitCode() : 0;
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
