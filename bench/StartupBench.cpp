#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "scene/GameBoot.h"
#include "scene/StartSceneBuilder.h"

namespace wyrm
{
namespace
{
// From a cold program state to the end of the first frame: fresh statics, data folder, prefs,
// config, the Start scene and one frame. The game's own timed waits are not part of it.
void BM_HeadlessStartToFirstFrame(benchmark::State& state)
{
    std::string pattern = (std::filesystem::temp_directory_path() / "wyrm-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
    {
        state.SkipWithError("no temporary folder");
        return;
    }
    BootOptions options;
    options.m_DataFolder = pattern;
    options.m_AssetsFolder = WYRM_SOURCE_ASSETS_DIR;
    options.m_LogToStderr = false;
    for (auto _ : state)
    {
        SceneConfig config;
        std::vector<std::string> errors;
        GameBoot::Prepare(options, config, errors);
        Engine engine;
        GameBoot::RegisterScenes(engine, config);
        engine.Boot(StartSceneBuilder::kSceneName);
        engine.RunFrame(1.0 / 60.0);
        state.PauseTiming();
        engine.Quit();
        Log::SetFile({});
        state.ResumeTiming();
    }
    std::filesystem::remove_all(pattern);
}
BENCHMARK(BM_HeadlessStartToFirstFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wyrm
