/*
 * Covers the options that shape the visible window: its size, the screenshot file and the overlay.
 * Good input is checked field by field, bad input by its exact message, and the size limits from
 * both sides.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace wyrm
{
namespace
{
TEST(CommandLineWindow, ReadsTheWindowSizeScreenshotAndOverlay)
{
    std::string error;
    const auto line = CommandLine::Parse(
        {"--window", "720x1280", "--screenshot", "/tmp/frame.png", "--overlay", "--seconds", "2"},
        error);
    ASSERT_TRUE(line) << error;
    EXPECT_EQ(line->m_WindowWidth, 720);
    EXPECT_EQ(line->m_WindowHeight, 1280);
    EXPECT_EQ(line->m_ScreenshotFile, "/tmp/frame.png");
    EXPECT_TRUE(line->m_ShowOverlay);
    EXPECT_FALSE(line->m_Headless);

    // No arguments at all is valid input and gives the default 540 by 960 window without a
    // screenshot.
    const auto plain = CommandLine::Parse({}, error);
    ASSERT_TRUE(plain) << error;
    EXPECT_EQ(plain->m_WindowWidth, 540);
    EXPECT_EQ(plain->m_WindowHeight, 960);
    EXPECT_TRUE(plain->m_ScreenshotFile.empty());
}

TEST(CommandLineWindow, RefusesBadSizesAndAScreenshotWithoutAWindow)
{
    struct Case
    {
        std::vector<std::string> arguments;
        const char* message;
    };
    const char* badSize = "--window needs a valid value";
    // The first six sizes are malformed, 63 and 4097 are well formed but one step outside the
    // limits. The last row pairs two options that exclude each other.
    const std::vector<Case> cases = {
        {{"--window"}, badSize},
        {{"--window", "540"}, badSize},
        {{"--window", "540x"}, badSize},
        {{"--window", "x960"}, badSize},
        {{"--window", "540x960x2"}, badSize},
        {{"--window", "-540x960"}, badSize},
        {{"--window", "63x960"}, badSize},
        {{"--window", "540x4097"}, badSize},
        {{"--screenshot", ""}, "--screenshot needs a valid value"},
        {{"--headless", "--screenshot", "a.png"},
         "--screenshot draws the window's frame and cannot be used with --headless"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.message);
        std::string error;
        EXPECT_FALSE(CommandLine::Parse(c.arguments, error));
        EXPECT_EQ(error, c.message);
    }
    std::string error;
    // Both limits themselves are allowed, 64 for the width and 4096 for the height, and a capital
    // X separates them as well as a small one.
    const auto upper = CommandLine::Parse({"--window", "64X4096"}, error);
    ASSERT_TRUE(upper) << error;
    EXPECT_EQ(upper->m_WindowHeight, 4096);
}

}  // namespace
}  // namespace wyrm
