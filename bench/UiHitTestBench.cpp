#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/input/EventSystem.h"
#include "scene/GameBoot.h"
#include "scene/StartSceneBuilder.h"

namespace wyrm
{
namespace
{
// Finding the element under a pointer on the real idle screen (managers, landscape, top bar,
// bottom menu): what every press, move and release of a finger costs the event system.
void BM_UiHitTest(benchmark::State& state)
{
    std::string folder = (std::filesystem::temp_directory_path() / "wyrm-bench-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr)
    {
        state.SkipWithError("no temporary folder");
        return;
    }
    BootOptions options;
    options.m_DataFolder = folder;
    options.m_AssetsFolder = WYRM_SOURCE_ASSETS_DIR;
    options.m_LogToStderr = false;
    SceneConfig config;
    std::vector<std::string> errors;
    GameBoot::Prepare(options, config, errors);
    {
        Engine engine;
        GameBoot::RegisterScenes(engine, config);
        engine.Boot(StartSceneBuilder::kSceneName);
        engine.RunFrame(1.0 / 60.0);
        // A menu button near the bottom: the search passes over most of the screen first.
        const Vector2 point{540.0f, 1800.0f};
        for (auto _ : state)
        {
            benchmark::DoNotOptimize(EventSystem::HitObject(engine.GetScene(), point));
        }
        engine.Quit();
    }
    Log::SetFile({});
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_UiHitTest)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wyrm
