/*
 * Checks CommandLine::Parse from both sides: one argument list that must fill the fields, and a
 * table of bad lists that must give no result and an exact message.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace wyrm
{
namespace
{
TEST(CommandLine, ReadsEveryOption)
{
    std::string error;
    // The value -3600 starts with a dash like an option, yet must be read as the offset.
    const auto line = CommandLine::Parse({"--headless", "--seconds", "5", "--data-dir", "/tmp/w",
                                          "--seed", "42", "--clock-offset", "-3600", "--dev"},
                                         error);
    ASSERT_TRUE(line) << error;
    EXPECT_TRUE(line->m_Headless);
    EXPECT_EQ(line->m_Seconds, 5.0);
    EXPECT_EQ(line->m_DataFolder, "/tmp/w");
    EXPECT_EQ(line->m_Seed, 42u);
    EXPECT_EQ(line->m_ClockOffsetSeconds, -3600.0);
    EXPECT_TRUE(line->m_DeveloperMode);
}

TEST(CommandLine, RefusesBadInputWithAMessage)
{
    struct Case
    {
        std::vector<std::string> arguments;
        const char* message;
    };
    // "nan" and "1e999" have the form of numbers but are not finite doubles. In the --frames and
    // --seconds row both values are fine alone; only the pair is refused.
    const std::vector<Case> cases = {
        {{"--frames"}, "--frames needs a valid value"},
        {{"--frames", "-3"}, "--frames needs a valid value"},
        {{"--seconds", "nan"}, "--seconds needs a valid value"},
        {{"--seed", "twelve"}, "--seed needs a valid value"},
        {{"--clock-offset", "1e999"}, "--clock-offset needs a valid value"},
        {{"--frames", "10", "--seconds", "1"}, "--seconds and --frames cannot be used together"},
        {{"--fly"}, "unknown option --fly"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.message);
        std::string error;
        EXPECT_FALSE(CommandLine::Parse(c.arguments, error));
        EXPECT_EQ(error, c.message);
    }
}

}  // namespace
}  // namespace wyrm
