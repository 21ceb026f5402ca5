/*
 * Runs the built program on small script files and checks that a script has the same effect with
 * and without a window. The first test compares the two screenshots byte for byte; the second
 * shows that a step which cannot find its object ends the run with an exit code of its own and a
 * message naming the script line.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "support/GameHarness.h"
#include "support/GameProcess.h"

namespace wyrm
{
namespace
{
// Binary mode keeps the bytes as they are on each platform. A file that cannot be opened gives an
// empty string, not an error.
std::string ReadBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A written-down session replays the same way headless and in the window (here the window's
// offscreen fallback, as on a machine without a display).
TEST(ScriptReplay, ATappedMenuButtonLooksTheSameHeadlessAndInTheWindow)
{
    const std::filesystem::path folder = GameHarness::MakeTempFolder();
    // The scripts differ only in the name of the picture, so any difference between the pictures
    // comes from the way the program was run.
    auto scriptFor = [&](const std::string& name)
    {
        const std::filesystem::path script = folder / (name + ".txt");
        std::ofstream(script) << "wait 1\n"
                                 "tap IdleScreen/BottomMenu/BattleButton\n"
                                 "wait 10f\n"
                                 "screenshot "
                              << (folder / (name + ".png")).string() << "\nlog \"replayed\"\n";
        return script.string();
    };
    const auto headless = GameProcess::Run("--headless --script " + scriptFor("headless") +
                                           " --data-dir " + (folder / "a").string());
    const auto window = GameProcess::Run("--seconds 2 --script " + scriptFor("window") +
                                         " --data-dir " + (folder / "b").string());
    EXPECT_EQ(headless.m_ExitCode, 0) << headless.m_Output;
    EXPECT_EQ(window.m_ExitCode, 0) << window.m_Output;
    EXPECT_TRUE(headless.HasLine("[Script] replayed"));
    EXPECT_TRUE(window.HasLine("[Script] replayed"));
    const std::string first = ReadBytes(folder / "headless.png");
    // Comes before the comparison because two missing pictures would both read as empty and count
    // as equal.
    EXPECT_GT(first.size(), 4000u);
    EXPECT_EQ(first, ReadBytes(folder / "window.png"));
    std::filesystem::remove_all(folder);
}

TEST(ScriptReplay, AStepNamingAMissingObjectStopsTheRunWithItsLine)
{
    const std::filesystem::path folder = GameHarness::MakeTempFolder();
    // The bad tap is the second line of the script, which is the 2 in the expected "script:2:".
    std::ofstream(folder / "bad.txt") << "wait 2f\ntap IdleScreen/NoSuchButton\n";
    const auto run = GameProcess::Run("--headless --script " + (folder / "bad.txt").string() +
                                      " --data-dir " + (folder / "data").string());
    EXPECT_EQ(run.m_ExitCode, 3) << run.m_Output;
    EXPECT_NE(run.m_Output.find("script:2: no object at path IdleScreen/NoSuchButton"),
              std::string::npos)
        << run.m_Output;
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace wyrm
