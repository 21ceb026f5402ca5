#include "app/HeadlessRunner.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include "platform/Application.h"
#include "platform/Clock.h"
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
                                 bool realTimePace, const std::function<bool()>& finished)
{
    std::signal(SIGINT, OnInterrupt);
    std::signal(SIGTERM, OnInterrupt);
    // The game's clock moves with the frames from the real time at start, so a run (and a
    // replayed script) is the same whatever the machine's speed.
    Clock::FreezeAtSystemTime();
    std::int64_t frames = 0;
    auto nextFrame = std::chrono::steady_clock::now();
    while ((!frameLimit || frames < *frameLimit) && !g_Interrupted && !Application::QuitRequested())
    {
        Clock::AdvanceFixed(kFrameSeconds);
        engine.RunFrame(kFrameSeconds);
        ++frames;
        if (finished && finished())
        {
            break;
        }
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
