#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/DateTime.h"
#include "platform/Engine.h"

namespace wyrm
{

// Boots the real game headless for a test: a temporary data folder (or a given one, to play a
// second session on the same saves), a fixed seed, a fixed UTC clock that moves with the frames,
// fixed 1/60 s frames and a captured log. Driven by time, by background/foreground/quit, and by
// object paths.
class GameHarness
{
public:
    static constexpr double kFrame = 1.0 / 60.0;

    struct Options
    {
        std::uint64_t m_Seed = 1;
        DateTime m_StartTime = DateTime::FromCivil(2026, 12, 23, 12, 0, 0);
        bool m_DeveloperMode = false;
    };

    // A new, empty data folder of its own, removed when the harness goes.
    static std::filesystem::path MakeTempFolder();

    GameHarness();
    explicit GameHarness(Options options);
    GameHarness(const std::filesystem::path& dataFolder, Options options);
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;
    ~GameHarness();

    // Prepares the run and builds the Start scene (frame 0).
    void Boot();
    void StepFrames(int frames);
    void StepSeconds(double seconds);
    // Steps until the condition holds; false if it did not within `maxFrames`.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames = 60 * 60);
    void GoToBackground();
    void ReturnToForeground();
    void Quit();

    Engine& GetEngine() { return *m_Engine; }
    GameObject* Find(const std::string& path);
    const std::filesystem::path& DataFolder() const { return m_DataFolder; }
    std::filesystem::path MainSavePath() const;
    std::filesystem::path BackupSavePath() const;
    // Seconds of game time since boot.
    double Elapsed() const;

    // Hands the data folder to the caller: it is not removed with this harness.
    std::filesystem::path ReleaseDataFolder();

private:
    Options m_Options;
    std::filesystem::path m_DataFolder;
    bool m_OwnsFolder = false;
    std::unique_ptr<Engine> m_Engine;
};

}  // namespace wyrm
