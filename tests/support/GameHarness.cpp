/*
 * Runs the game for tests against a clock that moves only when frames are stepped, which makes a
 * run repeatable. Boot has to come first, as it creates the engine; after Quit, stepping does
 * nothing and Find returns null. The destructor quits a running engine, then undoes the log and
 * clock settings and removes the folder if it owns it.
 */
#include "support/GameHarness.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "data/CSaveLoad.h"
#include "platform/Clock.h"
#include "platform/FileStore.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "scene/GameBoot.h"
#include "scene/StartSceneBuilder.h"

namespace wyrm
{

std::filesystem::path GameHarness::MakeTempFolder()
{
    // mkdtemp replaces the six X characters in place, so the string itself holds the created
    // folder's name afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "wyrm-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
    {
        ADD_FAILURE() << "cannot make a temporary folder";
    }
    return pattern;
}

GameHarness::GameHarness() : GameHarness(Options{}) {}

GameHarness::GameHarness(Options options)
    : m_Options(options), m_DataFolder(MakeTempFolder()), m_OwnsFolder(true)
{
}

// Leaves m_OwnsFolder false, so the given folder and its saves outlast this harness.
GameHarness::GameHarness(const std::filesystem::path& dataFolder, Options options)
    : m_Options(options), m_DataFolder(dataFolder)
{
}

GameHarness::~GameHarness()
{
    if (m_Engine)
    {
        Quit();
    }
    Log::StopCapture();
    Log::SetFile({});
    Clock::ResetStatics();
    if (m_OwnsFolder)
    {
        // Passing an error code keeps a failed removal from throwing out of the destructor.
        std::error_code error;
        std::filesystem::remove_all(m_DataFolder, error);
    }
}

void GameHarness::Boot()
{
    Log::StartCapture();
    Clock::ResetStatics();
    Clock::SetFixed(m_Options.m_StartTime);
    BootOptions options;
    options.m_DataFolder = m_DataFolder;
    options.m_AssetsFolder = WYRM_SOURCE_ASSETS_DIR;
    options.m_Seed = m_Options.m_Seed;
    options.m_DeveloperMode = m_Options.m_DeveloperMode;
    options.m_LogToStderr = false;
    SceneConfig config;
    std::vector<std::string> errors;
    // A failure returns before the engine is created. The message takes the first error, so
    // Prepare must report at least one when it fails.
    ASSERT_TRUE(GameBoot::Prepare(options, config, errors)) << errors.front();
    m_Engine = std::make_unique<Engine>();
    GameBoot::RegisterScenes(*m_Engine, config);
    m_Engine->Boot(StartSceneBuilder::kSceneName);
}

void GameHarness::StepFrames(int frames)
{
    for (int i = 0; i < frames && m_Engine; ++i)
    {
        // The clock moves before the frame runs, so the frame already sees its own time.
        Clock::AdvanceFixed(kFrame);
        m_Engine->RunFrame(kFrame);
    }
}

void GameHarness::StepSeconds(double seconds)
{
    // Rounds because the division can land just under a whole number, and cutting it off would
    // lose a frame; 0.5 seconds gives 30.
    StepFrames(static_cast<int>(std::llround(seconds / kFrame)));
}

bool GameHarness::StepUntil(const std::function<bool()>& condition, int maxFrames)
{
    for (int i = 0; i < maxFrames; ++i)
    {
        if (condition())
        {
            return true;
        }
        StepFrames(1);
    }
    // Checks once more after the last step, so a condition met in the final frame still counts.
    return condition();
}

void GameHarness::GoToBackground()
{
    m_Engine->SetPaused(true);
}

void GameHarness::ReturnToForeground()
{
    m_Engine->SetPaused(false);
}

void GameHarness::Quit()
{
    m_Engine->Quit();
    m_Engine.reset();
}

GameObject* GameHarness::Find(const std::string& path)
{
    return m_Engine ? m_Engine->GetScene().Find(path) : nullptr;
}

std::filesystem::path GameHarness::MainSavePath() const
{
    return FileStore::PersistentDataPath() + CSaveLoad::m_FileName;
}

std::filesystem::path GameHarness::BackupSavePath() const
{
    return FileStore::PersistentDataPath() + CSaveLoad::m_BackupFileName;
}

double GameHarness::Elapsed() const
{
    return Time::GameTime();
}

std::filesystem::path GameHarness::ReleaseDataFolder()
{
    m_OwnsFolder = false;
    return m_DataFolder;
}

}  // namespace wyrm
