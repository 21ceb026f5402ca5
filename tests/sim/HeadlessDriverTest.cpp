/*
 * Runs the game as a separate headless process and judges it from outside, by exit code, printed
 * lines and files. Each test has a temporary data folder, and the runs within a test share it, so
 * a later run starts from what an earlier one saved. The order of the runs therefore matters.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "support/GameHarness.h"
#include "support/GameProcess.h"

namespace wyrm
{
namespace
{
class HeadlessDriverTest : public ::testing::Test
{
protected:
    void SetUp() override { m_Folder = GameHarness::MakeTempFolder(); }
    void TearDown() override { std::filesystem::remove_all(m_Folder); }

    GameProcess::Result Play(const std::string& extra = "")
    {
        return GameProcess::Run("--headless --seconds 5 --data-dir " + m_Folder.string() + " " +
                                extra);
    }

    std::filesystem::path m_Folder;
};

TEST_F(HeadlessDriverTest, ASessionSavesOnQuitAndTheNextOneLoadsOrFallsBack)
{
    GameProcess::Result first = Play();
    EXPECT_EQ(first.m_ExitCode, 0) << first.m_Output;
    EXPECT_TRUE(first.HasLine("Create new save data"));
    EXPECT_TRUE(std::filesystem::exists(m_Folder / "savedGames_Debug01.gd"));
    EXPECT_TRUE(std::filesystem::exists(m_Folder / "savedGames_RobotBackupFileQORVEL.gd"));

    EXPECT_TRUE(Play().HasLine("Load save data"));

    // Only the main save is cut off mid-text; the backup from the runs before is left alone. The
    // unnamed stream closes at the end of the statement, so the bytes are written before the game
    // starts.
    std::ofstream(m_Folder / "savedGames_Debug01.gd", std::ios::trunc) << "{\"damaged";
    EXPECT_TRUE(Play().HasLine("Load backup save data"));

    std::ofstream(m_Folder / "savedGames_Debug01.gd", std::ios::trunc) << "x";
    std::ofstream(m_Folder / "savedGames_RobotBackupFileQORVEL.gd", std::ios::trunc) << "x";
    EXPECT_TRUE(Play().HasLine("Create new save data"));
}

TEST_F(HeadlessDriverTest, AwayTimeFollowsTheClockOffset)
{
    // This run leaves the save from which the next one measures the away time.
    ASSERT_EQ(Play().m_ExitCode, 0);
    // The clock moves with the frames: the first run saved at its start + 5 s, so the away time
    // is the offset less those 5 s (and less the instant between the runs).
    const GameProcess::Result later = Play("--clock-offset 7200");
    const std::size_t at = later.m_Output.find("offlineTimePassed ");
    ASSERT_NE(at, std::string::npos) << later.m_Output;
    // 18 is the length of the searched text with its trailing space, so stoi starts at the number.
    const int away = std::stoi(later.m_Output.substr(at + 18));
    EXPECT_GE(away, 7193);
    EXPECT_LE(away, 7195);
}

TEST_F(HeadlessDriverTest, BadOptionsAndBadDataAreRefusedWithAMessage)
{
    const GameProcess::Result bad = GameProcess::Run("--frames ten");
    EXPECT_EQ(bad.m_ExitCode, 2);
    EXPECT_NE(bad.m_Output.find("--frames needs a valid value"), std::string::npos);

    // An empty object is valid JSON, so the complaint is about a missing field. Exit code 1 stands
    // for bad data here, 2 for a bad option above.
    std::filesystem::create_directories(m_Folder / "assets/config");
    std::ofstream(m_Folder / "assets/config/core.json") << "{}";
    const GameProcess::Result invalid =
        GameProcess::Run("--validate-data --assets " + (m_Folder / "assets").string());
    EXPECT_EQ(invalid.m_ExitCode, 1);
    EXPECT_NE(invalid.m_Output.find("core.json: eventManager.limitQueueProcessing: missing"),
              std::string::npos)
        << invalid.m_Output;
}

}  // namespace
}  // namespace wyrm
