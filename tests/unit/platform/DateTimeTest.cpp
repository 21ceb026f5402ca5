/*
 * Checks the conversion between civil dates, ISO 8601 text and elapsed seconds, including the zero
 * date at the start of year 1.
 */
#include <gtest/gtest.h>

#include "platform/DateTime.h"

namespace wyrm
{
namespace
{
TEST(DateTime, Iso8601RoundTripsAndTheZeroDateIsYearOne)
{
    const DateTime t = DateTime::FromCivil(2026, 12, 23, 13, 11, 55, 123);
    EXPECT_EQ(t.ToIso8601(), "2026-12-23T13:11:55.123Z");
    EXPECT_EQ(DateTime::ParseIso8601(t.ToIso8601()), t);
    EXPECT_EQ(DateTime::Zero().ToIso8601(), "0001-01-01T00:00:00.000Z");
    EXPECT_EQ(DateTime::ParseIso8601("0001-01-01T00:00:00Z"), DateTime::Zero());
    EXPECT_EQ(DateTime::FromCivil(1970, 1, 1, 0, 0, 0).UnixMilliseconds(), 0);
}

// The refused texts include a leap day in a common year, hour 24, year 0 and a fraction of two
// digits; the fraction may be left out, but if present it has three.
TEST(DateTime, TheParserRefusesAnythingButTheExactForm)
{
    for (const char* text :
         {"", "2026-12-23", "2026-12-23T13:11:55", "2026-02-29T00:00:00Z", "2026-13-01T00:00:00Z",
          "2026-12-23T24:00:00Z", "0000-01-01T00:00:00Z", "2026-12-23T13:11:55.12Z",
          "2026-12-23T13:11:55Zjunk", "+026-12-23T13:11:55Z"})
    {
        SCOPED_TRACE(text);
        EXPECT_FALSE(DateTime::ParseIso8601(text).has_value());
    }
    EXPECT_TRUE(DateTime::ParseIso8601("2024-02-29T00:00:00Z").has_value());
}

// The fraction is cut towards zero, so -1.5 gives -1 and not -2. The last span needs 64 bits.
TEST(DateTime, WholeSecondsDropTheFraction)
{
    const DateTime start = DateTime::FromCivil(2026, 1, 1, 0, 0, 0);
    EXPECT_EQ(start.PlusSeconds(3600.9).WholeSecondsSince(start), 3600);
    EXPECT_EQ(start.PlusSeconds(-1.5).WholeSecondsSince(start), -1);
    EXPECT_EQ(DateTime::FromCivil(9999, 1, 1, 0, 0, 0).WholeSecondsSince(DateTime::Zero()),
              315506361600LL);
}

}  // namespace
}  // namespace wyrm
