#include "app/HeadlessRunner.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include "platform/Application.h"
#include "platform/Engine.h"

namespace wyrm
{
namespace
{
std::atomic<bool> g_Interrupted{false};

void OnInterrupt(int)
{
    g_Interrupted = true;
}
}  // namespace

std::int64_t HeadlessRunner::Run(Engine& engine, std::optional<std::int64_t> frameLimit,
                                 bool realTimePace)
{
    std::signal(SIGINT, OnInterrupt);
    std::signal(SIGTERM, OnInterrupt);
    std::int64_t frames = 0;
    auto nextFrame = std::chrono::steady_clock::now();
    while ((!frameLimit || frames < *frameLimit) && !g_Interrupted && !Application::QuitRequested())
    {
        engine.RunFrame(kFrameSeconds);
        ++frames;
        if (realTimePace)
        {
            nextFrame += std::chrono::microseconds(16667);
            std::this_thread::sleep_until(nextFrame);
        }
    }
    engine.Quit();
    return frames;
}

}  // namespace wyrm
