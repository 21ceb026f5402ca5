#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "support/GameHarness.h"

namespace wyrm
{
namespace
{
struct RunResult
{
    int m_ExitCode;
    std::string m_Output;
};

// Runs the real program and keeps what it printed (stdout and stderr together).
RunResult RunGame(const std::string& arguments)
{
    const std::string command = std::string(WYRM_GAME_EXECUTABLE) + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    char buffer[4096];
    while (pipe != nullptr && fgets(buffer, sizeof buffer, pipe) != nullptr)
    {
        output += buffer;
    }
    const int status = pipe != nullptr ? pclose(pipe) : -1;
    return RunResult{WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

bool HasLine(const std::string& output, const std::string& line)
{
    std::istringstream lines(output);
    for (std::string each; std::getline(lines, each);)
    {
        if (each == line)
        {
            return true;
        }
    }
    return false;
}

class HeadlessDriverTest : public ::testing::Test
{
protected:
    void SetUp() override { m_Folder = GameHarness::MakeTempFolder(); }
    void TearDown() override { std::filesystem::remove_all(m_Folder); }

    RunResult Play(const std::string& extra = "")
    {
        return RunGame("--headless --seconds 5 --data-dir " + m_Folder.string() + " " + extra);
    }

    std::filesystem::path m_Folder;
};

TEST_F(HeadlessDriverTest, ASessionSavesOnQuitAndTheNextOneLoadsOrFallsBack)
{
    RunResult first = Play();
    EXPECT_EQ(first.m_ExitCode, 0) << first.m_Output;
    EXPECT_TRUE(HasLine(first.m_Output, "Create new save data"));
    EXPECT_TRUE(std::filesystem::exists(m_Folder / "savedGames_Debug01.gd"));
    EXPECT_TRUE(std::filesystem::exists(m_Folder / "savedGames_RobotBackupFileQORVEL.gd"));

    EXPECT_TRUE(HasLine(Play().m_Output, "Load save data"));

    std::ofstream(m_Folder / "savedGames_Debug01.gd", std::ios::trunc) << "{\"damaged";
    EXPECT_TRUE(HasLine(Play().m_Output, "Load backup save data"));

    std::ofstream(m_Folder / "savedGames_Debug01.gd", std::ios::trunc) << "x";
    std::ofstream(m_Folder / "savedGames_RobotBackupFileQORVEL.gd", std::ios::trunc) << "x";
    EXPECT_TRUE(HasLine(Play().m_Output, "Create new save data"));
}

TEST_F(HeadlessDriverTest, AwayTimeFollowsTheClockOffset)
{
    ASSERT_EQ(Play().m_ExitCode, 0);
    // The clock moves with the frames: the first run saved at its start + 5 s, so the away time
    // is the offset less those 5 s (and less the instant between the runs).
    const RunResult later = Play("--clock-offset 7200");
    const std::size_t at = later.m_Output.find("offlineTimePassed ");
    ASSERT_NE(at, std::string::npos) << later.m_Output;
    const int away = std::stoi(later.m_Output.substr(at + 18));
    EXPECT_GE(away, 7193);
    EXPECT_LE(away, 7195);
}

TEST_F(HeadlessDriverTest, BadOptionsAndBadDataAreRefusedWithAMessage)
{
    const RunResult bad = RunGame("--frames ten");
    EXPECT_EQ(bad.m_ExitCode, 2);
    EXPECT_NE(bad.m_Output.find("--frames needs a valid value"), std::string::npos);

    std::filesystem::create_directories(m_Folder / "assets/config");
    std::ofstream(m_Folder / "assets/config/core.json") << "{}";
    const RunResult invalid = RunGame("--validate-data --assets " + (m_Folder / "assets").string());
    EXPECT_EQ(invalid.m_ExitCode, 1);
    EXPECT_NE(invalid.m_Output.find("core.json: eventManager.limitQueueProcessing: missing"),
              std::string::npos)
        << invalid.m_Output;
}

}  // namespace
}  // namespace wyrm
