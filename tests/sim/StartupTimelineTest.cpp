/*
 * Boots the game in process and checks the order of its first seconds: which save is loaded, when
 * the data is announced, how time away reaches the clocks and from when on saving is allowed, then
 * scene changes and the full reset. The evidence is the captured log, the static player data, the
 * files on disk and event probes put into the scene. Where a test needs several sessions, they
 * share a folder and each is quit or destroyed before the next begins.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "core/CGameManager.h"
#include "core/GameInstance.h"
#include "core/events/PlayerEvents.h"
#include "data/CPlayerData.h"
#include "online/FabEvents.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "support/EventProbe.h"
#include "support/GameHarness.h"

namespace wyrm
{
namespace
{
// Replaces the whole file by JSON that breaks off after a key: the format and version look right,
// but the text cannot be parsed to its end.
void Damage(const std::filesystem::path& file)
{
    std::ofstream(file, std::ios::trunc)
        << "{\"format\":\"wyrmforge-save\",\"version\":1,\"m_Gem\":";
}

// Plays one session on the folder: boot, play the given seconds, quit (which saves).
void PlaySession(const std::filesystem::path& folder, double seconds,
                 GameHarness::Options options = {})
{
    GameHarness game(folder, options);
    game.Boot();
    game.StepSeconds(seconds);
    game.Quit();
}

TEST(StartupTimeline, FirstStartCreatesANewGameAndAnnouncesTheDataOnce)
{
    GameHarness game;
    game.Boot();
    // The probe can be added only after Boot, when there is a scene. That is early enough, as the
    // announcement comes about 0.1 s into the game.
    auto& probe = game.Find("Managers")
                      ->GetScene()
                      .CreateObject("Probe")
                      .AddComponent<EventProbe<CEventPlayer_GameDataFinishLoaded>>();
    game.StepSeconds(1.0);
    EXPECT_TRUE(Log::HasLine("Create new save data"));
    EXPECT_FALSE(Log::HasLine("Load save data"));
    ASSERT_EQ(probe.Count(), 1u);
    EXPECT_NEAR(probe.m_Arrivals[0].m_GameTime, 0.1, 0.05);
    EXPECT_EQ(CPlayerData::GemAmount(), 150);
    EXPECT_EQ(CPlayerData::PlayerName(), "PlayerName");
    EXPECT_EQ(CPlayerData::BattleEnergyTimePassed() >= 999.0, true);
    EXPECT_GE(CPlayerData::FreeCrateTimePassed(), 999999.0);
    EXPECT_EQ(CPlayerData::m_PlayerRank, 1);
    // The still-empty record is written at once, so the main file exists from the first second.
    EXPECT_TRUE(std::filesystem::exists(game.MainSavePath()));
    EXPECT_FALSE(std::filesystem::exists(game.BackupSavePath()));
}

TEST(StartupTimeline, QuitWritesBothFilesAndTheNextStartLoadsThem)
{
    GameHarness first;
    first.Boot();
    first.StepSeconds(5.0);
    // Differs from the name a new game gets, so the second session can tell a loaded record from a
    // fresh one.
    CPlayerData::SetPlayerName("Ember");
    first.Quit();
    EXPECT_TRUE(std::filesystem::exists(first.MainSavePath()));
    EXPECT_TRUE(std::filesystem::exists(first.BackupSavePath()));
    // The quit logs one line for each of the two files; the empty record written at the first
    // start adds none.
    EXPECT_EQ(Log::CountLines("SaveGameData"), 2u);

    GameHarness second(first.DataFolder(), {});
    second.Boot();
    second.StepSeconds(1.0);
    EXPECT_TRUE(Log::HasLine("Load save data"));
    EXPECT_EQ(CPlayerData::PlayerName(), "Ember");
    EXPECT_EQ(CPlayerData::GemAmount(), 150);
}

TEST(StartupTimeline, DamagedFilesFallBackToTheBackupThenToANewGame)
{
    const std::filesystem::path folder = GameHarness::MakeTempFolder();
    // Ends with a quit, so that a good main file and a good backup exist before either is damaged.
    PlaySession(folder, 5.0);
    const auto main = folder / "savedGames_Debug01.gd";
    const auto backup = folder / "savedGames_RobotBackupFileQORVEL.gd";

    Damage(main);
    {
        GameHarness game(folder, {});
        game.Boot();
        game.StepSeconds(1.0);
        EXPECT_TRUE(Log::HasLine("Load backup save data"));
        EXPECT_EQ(CPlayerData::GemAmount(), 150);
        EXPECT_EQ(CPlayerData::PlayerName(), "PlayerName");
    }
    // The session just played may have written the main file anew, so it is damaged again along
    // with the backup.
    Damage(main);
    Damage(backup);
    {
        GameHarness game(folder, {});
        game.Boot();
        game.StepSeconds(1.0);
        EXPECT_TRUE(Log::HasLine("Create new save data"));
        EXPECT_EQ(CPlayerData::GemAmount(), 150);
        EXPECT_EQ(CPlayerData::PlayerName(), "PlayerName");
        // A new game begins with five monster entries.
        EXPECT_EQ(CPlayerData::m_MonsterSaveData.size(), 5u);
    }
    std::filesystem::remove_all(folder);
}

TEST(StartupTimeline, ARecordWrittenBeforeTheFirstRealSaveCountsAsNotLoaded)
{
    // Killed in the first half second: only the empty record of the new game is on disk.
    const std::filesystem::path folder = GameHarness::MakeTempFolder();
    {
        GameHarness game(folder, {});
        game.Boot();
        // Stops before saving is allowed and without Quit, which would write a full record.
        game.StepSeconds(0.3);
    }
    GameHarness game(folder, {});
    game.Boot();
    game.StepSeconds(1.0);
    EXPECT_TRUE(Log::HasLine("Create new save data"));
    EXPECT_FALSE(Log::HasLineStartingWith("Version : "));
    EXPECT_EQ(CPlayerData::GemAmount(), 150);
    std::filesystem::remove_all(folder);
}

TEST(StartupTimeline, AwayTimeComesFromTheLastMainSaveAndMovesTheClocksOnce)
{
    const std::filesystem::path folder = GameHarness::MakeTempFolder();
    GameHarness::Options options;
    PlaySession(folder, 5.0, options);

    // The first session lasted 5 s, so adding 5 + 3600 puts this start one hour after its last
    // save.
    options.m_StartTime = options.m_StartTime.PlusSeconds(5.0 + 3600.0);
    GameHarness game(folder, options);
    game.Boot();
    game.StepSeconds(0.1);
    // Read after 0.1 s, before the away time is applied. The next 0.2 s contain the jump, and the
    // leeway of one second covers the time played meanwhile.
    const double freeCrateBefore = CPlayerData::FreeCrateTimePassed();
    game.StepSeconds(0.2);
    EXPECT_TRUE(Log::HasLine("offlineTimePassed 3600"));
    EXPECT_NEAR(CPlayerData::FreeCrateTimePassed() - freeCrateBefore, 3600.0, 1.0);

    // The server measures a little more; only the excess reaches the clocks.
    const double beforeServer = CPlayerData::FreeCrateTimePassed();
    // 3600 s are applied already, so 3700 from the server must move the clocks by only 100 more.
    CEventManager::Queue<CFabEvent_EvaluateTimePassed>(3700, true);
    game.StepFrames(1);
    EXPECT_NEAR(CPlayerData::FreeCrateTimePassed() - beforeServer, 100.0, 0.1);
    std::filesystem::remove_all(folder);
}

TEST(StartupTimeline, AGameThatWasNeverSavedHasNoAwayTime)
{
    GameHarness game;
    game.Boot();
    game.StepSeconds(0.5);
    EXPECT_TRUE(Log::HasLine("offlineTimePassed 0"));
    // Before the tutorial is finished every evaluation resets the stored life time.
    EXPECT_EQ(Prefs::GetString(CGameManager::kTotalTimePassedKey), "0");
}

TEST(SaveGuards, NothingIsSavedBeforeTheSignInPhaseEnds)
{
    GameHarness game;
    game.Boot();
    // The sign-in phase ends between 0.45 s and 0.55 s, so the two checks stand just before and
    // just after it.
    game.StepSeconds(0.45);
    EXPECT_FALSE(GameInstance::m_CanStartLoadingScreen);
    // Going to the background saves later in the game; here it must write nothing.
    game.GoToBackground();
    game.ReturnToForeground();
    EXPECT_EQ(Log::CountLines("SaveGameData"), 0u);
    game.StepSeconds(0.1);
    EXPECT_TRUE(GameInstance::m_CanStartLoadingScreen);
    EXPECT_TRUE(
        Log::HasLine("Sign in method is device id previously - signing in through device id"));
}

TEST(SaveGuards, TwoBackgroundCyclesWithinFiveSecondsWriteEachFileOnce)
{
    GameHarness game;
    game.Boot();
    game.StepSeconds(1.0);
    game.GoToBackground();
    game.ReturnToForeground();
    // The cycles start at about 1 s, 3 s and 8 s. The second is 2 s after the first save and
    // writes nothing; the third is 7 s after it and writes both files again.
    game.StepSeconds(2.0);
    game.GoToBackground();
    game.ReturnToForeground();
    EXPECT_EQ(Log::CountLines("SaveGameData"), 2u);  // one main, one backup
    game.StepSeconds(5.0);
    game.GoToBackground();
    EXPECT_EQ(Log::CountLines("SaveGameData"), 4u);
}

TEST(SceneChange, AnEarlyRequestIsIgnoredAndALaterOneLoadsOneSecondLater)
{
    GameHarness game;
    game.Boot();
    game.StepSeconds(0.4);
    CEventManager::Queue<CEventPlayer_ChangeScene>(ELevelName::Start);
    auto& loads = game.Find("Managers")
                      ->GetScene()
                      .CreateObject("Loads")
                      .AddComponent<EventProbe<CEventPlayer_GameDataFinishLoaded>>();
    // Without this the scene change would destroy the probe together with the old scene, before
    // the new announcement arrives.
    loads.Object().DontDestroyOnLoad();
    game.StepSeconds(2.0);
    // The first announcement was over before the probe was added, so a count above zero could only
    // come from a scene load. The early request is dropped, not kept for later.
    EXPECT_EQ(loads.Count(), 0u);

    CEventManager::Queue<CEventPlayer_ChangeScene>(ELevelName::Start);
    const double requested = game.Elapsed();
    ASSERT_TRUE(game.StepUntil([&] { return loads.Count() == 1; }, 300));
    // The load happens 1 s after the request; the data is announced again 0.1 s after that.
    EXPECT_NEAR(loads.m_Arrivals[0].m_GameTime - requested, 1.1, 0.06);
    // The managers must exist again after the load.
    EXPECT_NE(game.Find("Managers/GameManager"), nullptr);
}

TEST(FullReset, DeletesTheMainAndTheBackupFile)
{
    GameHarness game;
    game.Boot();
    game.StepSeconds(1.0);
    // This cycle makes the game write its backup; without that file the check for its deletion
    // would prove nothing.
    game.GoToBackground();
    game.ReturnToForeground();
    ASSERT_TRUE(std::filesystem::exists(game.BackupSavePath()));
    Prefs::SetInt(CGameManager::kResetGameKey, 1);
    CPlayerData::ResetData();
    // The key going back to 0 is the sign that the reset has run, so the files are checked only
    // after it.
    ASSERT_TRUE(
        game.StepUntil([] { return Prefs::GetInt(CGameManager::kResetGameKey) == 0; }, 180));
    EXPECT_FALSE(std::filesystem::exists(game.MainSavePath()));
    EXPECT_FALSE(std::filesystem::exists(game.BackupSavePath()));
}

}  // namespace
}  // namespace wyrm
