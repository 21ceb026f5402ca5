/*
 * Converts between a count of milliseconds since 1970 and calendar fields, ISO 8601 text and
 * seconds. Calendar work goes through a whole day number: DaysFromCivil produces it, CivilFromDays
 * undoes it, and the time of day is handled separately as milliseconds within the day. Arithmetic
 * on double seconds passes through ClampMs, which keeps results between the zero date and the
 * latest instant. Text is checked field by field before FromCivil, which does no checking itself.
 */
#include "platform/DateTime.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace wyrm
{
namespace
{
constexpr std::int64_t kMsPerDay = 86400000;

// Days from 1970-01-01 to the given proleptic Gregorian date (H. Hinnant's algorithm).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d)
{
    // Years are counted from March, so that a leap day falls at the end of its year; January and
    // February belong to the year before.
    y -= m <= 2 ? 1 : 0;
    // An era is 400 years, or 146097 days. The adjustment for negative years makes the division
    // round down, which keeps yoe within 0..399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01, y becomes 1969, era 4, yoe 369, doy 306 and doe 135080, so 4 * 146097 +
    // 135080 - 719468 = 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, std::int64_t& y, unsigned& m, unsigned& d)
{
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days before dividing by 365. For day 0, doe is 135080 and yoe is (135080
    // - 92 + 3 - 0) / 365 = 369.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months count from March = 0 here. A doy of 306 gives mp 10, which becomes January, and the
    // year then goes up by one.
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y += m <= 2 ? 1 : 0;
}

bool IsLeapYear(int y)
{
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int DaysInMonth(int y, int m)
{
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeapYear(y) ? 29 : kDays[m - 1];
}

// Reads exactly `count` decimal digits at `pos`; false on anything else.
bool ReadDigits(std::string_view text, std::size_t pos, std::size_t count, int& out)
{
    if (pos + count > text.size())
    {
        return false;
    }
    out = 0;
    for (std::size_t i = pos; i < pos + count; ++i)
    {
        if (text[i] < '0' || text[i] > '9')
        {
            return false;
        }
        out = out * 10 + (text[i] - '0');
    }
    return true;
}

std::int64_t ClampMs(double ms)
{
    // NaN is the one value unequal to itself. It has to be caught here because clamping would let
    // it through to the integer cast; it yields 1970-01-01, not the zero date.
    if (!(ms == ms))
    {
        return 0;
    }
    // Clamping comes before the cast, since converting a double outside the integer's range is
    // undefined. Both limits are small enough for a double to hold exactly.
    return static_cast<std::int64_t>(
        std::clamp(ms, static_cast<double>(DateTime::kZeroUnixMilliseconds),
                   static_cast<double>(DateTime::kMaxUnixMilliseconds)));
}
}  // namespace

DateTime DateTime::FromUnixSeconds(double seconds)
{
    return DateTime(ClampMs(seconds * 1000.0));
}

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second,
                             int millisecond)
{
    // The fields must already be in range: a negative month or day would wrap in the unsigned
    // casts.
    const std::int64_t days =
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    return DateTime(days * kMsPerDay + ((hour * 60 + minute) * 60 + second) * 1000LL + millisecond);
}

std::int64_t DateTime::WholeSecondsSince(const DateTime& earlier) const
{
    // Integer division drops the fraction on both sides of zero: 1999 ms gives 1 and -1999 ms
    // gives -1.
    return (m_UnixMilliseconds - earlier.m_UnixMilliseconds) / 1000;
}

DateTime DateTime::PlusSeconds(double seconds) const
{
    return DateTime(ClampMs(static_cast<double>(m_UnixMilliseconds) + seconds * 1000.0));
}

std::string DateTime::ToIso8601() const
{
    std::int64_t days = m_UnixMilliseconds / kMsPerDay;
    std::int64_t msOfDay = m_UnixMilliseconds % kMsPerDay;
    // Before 1970 the remainder is negative, so a day is borrowed: -1 ms becomes day -1 with
    // 86399999 ms, printed as 1969-12-31T23:59:59.999Z.
    if (msOfDay < 0)
    {
        msOfDay += kMsPerDay;
        --days;
    }
    std::int64_t y = 0;
    unsigned m = 0;
    unsigned d = 0;
    CivilFromDays(days, y, m, d);
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%04lld-%02u-%02uT%02lld:%02lld:%02lld.%03lldZ",
                  static_cast<long long>(y), m, d, static_cast<long long>(msOfDay / 3600000),
                  static_cast<long long>(msOfDay / 60000 % 60),
                  static_cast<long long>(msOfDay / 1000 % 60),
                  static_cast<long long>(msOfDay % 1000));
    return buffer;
}

std::optional<DateTime> DateTime::ParseIso8601(std::string_view text)
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, ms = 0;
    // The order matters: each length test guards the character read after it, and the && chain
    // stops at the first mismatch.
    const bool datePart = ReadDigits(text, 0, 4, year) && text.size() > 4 && text[4] == '-' &&
                          ReadDigits(text, 5, 2, month) && text.size() > 7 && text[7] == '-' &&
                          ReadDigits(text, 8, 2, day) && text.size() > 10 && text[10] == 'T';
    const bool timePart = datePart && ReadDigits(text, 11, 2, hour) && text.size() > 13 &&
                          text[13] == ':' && ReadDigits(text, 14, 2, minute) && text.size() > 16 &&
                          text[16] == ':' && ReadDigits(text, 17, 2, second);
    if (!timePart)
    {
        return std::nullopt;
    }
    std::size_t pos = 19;
    if (pos < text.size() && text[pos] == '.')
    {
        // A fraction must have exactly three digits, so ".5Z" is refused.
        if (!ReadDigits(text, pos + 1, 3, ms))
        {
            return std::nullopt;
        }
        pos += 4;
    }
    // The Z has to be the last character; trailing text is refused.
    if (pos + 1 != text.size() || text[pos] != 'Z')
    {
        return std::nullopt;
    }
    // The month is checked before DaysInMonth uses it as a table index. 2024-02-29 passes,
    // 2023-02-29 does not, and a leap second of 60 is refused.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour > 23 || minute > 59 || second > 59)
    {
        return std::nullopt;
    }
    return FromCivil(year, month, day, hour, minute, second, ms);
}

}  // namespace wyrm
