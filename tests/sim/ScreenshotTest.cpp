/*
 * Runs the built game as a separate process, lets it write screenshots and judges them without
 * decoding a pixel: by the size in the PNG header, the length of the file and the colour count the
 * program prints. The picture's path goes into the arguments and is searched for again in the
 * output, so both must be spelled the same way. Each test works in a temporary folder of its own,
 * which also holds the saves of its runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "support/GameHarness.h"
#include "support/GameProcess.h"

namespace wyrm
{
namespace
{
struct PngSize
{
    std::uint32_t m_Width = 0;
    std::uint32_t m_Height = 0;
};

// The size a PNG file declares: the signature, then the IHDR chunk with width and height.
std::optional<PngSize> ReadPngSize(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    // Room for the 8 signature bytes, the 4-byte chunk length, the chunk type at 12, the width at
    // 16 and the height at 20. A shorter or missing file fails the read and gives no size.
    std::array<unsigned char, 24> head{};
    if (!file.read(reinterpret_cast<char*>(head.data()), head.size()))
    {
        return std::nullopt;
    }
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!std::equal(signature, signature + 8, head.begin()) ||
        std::string(head.begin() + 12, head.begin() + 16) != "IHDR")
    {
        return std::nullopt;
    }
    // PNG numbers are stored with the highest byte first: 00 00 02 1C is 2 * 256 + 28 = 540. Each
    // byte is widened to 32 unsigned bits first, so that shifting by 24 cannot run into a sign
    // bit.
    auto word = [&](int at)
    {
        return std::uint32_t{head[at]} << 24 | std::uint32_t{head[at + 1]} << 16 |
               std::uint32_t{head[at + 2]} << 8 | std::uint32_t{head[at + 3]};
    };
    return PngSize{word(16), word(20)};
}

// The colour count of the "Screenshot written: FILE (WxH, N colours)" line, or -1.
int ColoursReported(const std::string& output, const std::filesystem::path& file)
{
    const std::string prefix = "Screenshot written: " + file.string() + " (";
    std::istringstream lines(output);
    for (std::string each; std::getline(lines, each);)
    {
        // With position 0, rfind tests only the start of the line and does not search the rest.
        if (each.rfind(prefix, 0) != 0)
        {
            continue;
        }
        // The search starts behind the prefix, so a comma in the path does no harm. In "540x960,
        // 812 colours)" atoi begins at the 8 and stops at the space, giving 812.
        const std::size_t comma = each.find(", ", prefix.size());
        return comma == std::string::npos ? -1 : std::atoi(each.c_str() + comma + 2);
    }
    // Lies below any real count, so a missing report fails the callers' lower limits.
    return -1;
}

class ScreenshotTest : public ::testing::Test
{
protected:
    void SetUp() override { m_Folder = GameHarness::MakeTempFolder(); }
    void TearDown() override { std::filesystem::remove_all(m_Folder); }

    GameProcess::Result Shoot(const std::filesystem::path& file, const std::string& extra = "")
    {
        // The saves go into a subfolder, apart from the picture.
        return GameProcess::Run("--seconds 1 --screenshot " + file.string() + " --data-dir " +
                                (m_Folder / "data").string() + " " + extra);
    }

    std::filesystem::path m_Folder;
};

TEST_F(ScreenshotTest, WritesTheFrameAsAPngOfTheWindowSizeAndQuitsThroughTheSavePath)
{
    const std::filesystem::path file = m_Folder / "start.png";
    const GameProcess::Result run = Shoot(file);
    ASSERT_EQ(run.m_ExitCode, 0) << run.m_Output;
    const auto size = ReadPngSize(file);
    ASSERT_TRUE(size) << run.m_Output;
    EXPECT_EQ(size->m_Width, 540u);
    EXPECT_EQ(size->m_Height, 960u);
    EXPECT_GE(ColoursReported(run.m_Output, file), 1) << run.m_Output;
    // No partly written file may stay beside the finished picture.
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".part"));
    // The run ended through the quit path, which writes the saves.
    EXPECT_TRUE(std::filesystem::exists(m_Folder / "data" / "savedGames_Debug01.gd"));
}

TEST_F(ScreenshotTest, TheOverlayDrawsTextsOnAFrameOfTheAskedSize)
{
    const std::filesystem::path file = m_Folder / "overlay.png";
    const GameProcess::Result run = Shoot(file, "--window 360x640 --overlay");
    ASSERT_EQ(run.m_ExitCode, 0) << run.m_Output;
    const auto size = ReadPngSize(file);
    ASSERT_TRUE(size) << run.m_Output;
    EXPECT_EQ(size->m_Width, 360u);
    EXPECT_EQ(size->m_Height, 640u);
    // Antialiased text over the panel gives many shades; a blank frame has one or two.
    EXPECT_GT(ColoursReported(run.m_Output, file), 32) << run.m_Output;
    EXPECT_GT(std::filesystem::file_size(file), 4000u);
}

TEST_F(ScreenshotTest, AScreenshotThatCannotBeWrittenFailsTheRunWithAMessage)
{
    // Nothing creates the folder in between, so the file cannot be opened for writing.
    const std::filesystem::path file = m_Folder / "missing-folder" / "shot.png";
    const GameProcess::Result run = Shoot(file);
    EXPECT_EQ(run.m_ExitCode, 1) << run.m_Output;
    EXPECT_NE(run.m_Output.find("Screenshot could not be written to " + file.string()),
              std::string::npos)
        << run.m_Output;
    EXPECT_FALSE(std::filesystem::exists(file));
    // The failed screenshot changes the exit code but does not keep the run from saving.
    EXPECT_TRUE(std::filesystem::exists(m_Folder / "data" / "savedGames_Debug01.gd"));
}

// The developer fill puts dragons of every kind and level on the board; the shot of it is full
// of colour where an empty board is mostly sky and grass.
TEST_F(ScreenshotTest, AFilledBoardShotHeadlessIsFarRicherThanAnEmptyOne)
{
    // Each shot has its own script, picture and data folder, so the second run does not start from
    // the save of the first.
    auto shoot = [&](const std::string& name, const std::string& steps)
    {
        const std::filesystem::path script = m_Folder / (name + ".txt");
        const std::filesystem::path file = m_Folder / (name + ".png");
        std::ofstream(script) << "wait 1\n" << steps << "screenshot " << file.string() << "\n";
        const GameProcess::Result run =
            GameProcess::Run("--dev --headless --script " + script.string() + " --data-dir " +
                             (m_Folder / name).string());
        // An ASSERT cannot stand here, since it returns without a value and this lambda returns a
        // count.
        EXPECT_EQ(run.m_ExitCode, 0) << run.m_Output;
        return ColoursReported(run.m_Output, file);
    };
    const int empty = shoot("empty", "");
    const int filled = shoot("filled", "key g\nwait 1\n");
    // Checked first because a missing report would make the next comparison too easy: -1 * 3 is
    // -3, and any count is above that.
    EXPECT_GT(empty, 0);
    EXPECT_GT(filled, empty * 3) << "empty " << empty << ", filled " << filled;
}

}  // namespace
}  // namespace wyrm
