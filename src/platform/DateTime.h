#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace wyrm
{

// A UTC instant with millisecond precision. The "zero date" is 0001-01-01T00:00:00Z, the value a
// date field has before anything was stored in it (a game that was never saved).
class DateTime
{
public:
    constexpr DateTime() = default;

    static constexpr DateTime Zero() { return DateTime(kZeroUnixMilliseconds); }
    static constexpr DateTime FromUnixMilliseconds(std::int64_t ms) { return DateTime(ms); }
    static DateTime FromUnixSeconds(double seconds);
    static DateTime FromCivil(int year, int month, int day, int hour, int minute, int second,
                              int millisecond = 0);

    constexpr std::int64_t UnixMilliseconds() const { return m_UnixMilliseconds; }
    double UnixSeconds() const { return static_cast<double>(m_UnixMilliseconds) / 1000.0; }
    constexpr bool IsZero() const { return m_UnixMilliseconds == kZeroUnixMilliseconds; }

    // Whole seconds from `earlier` to this instant, fraction dropped (towards zero), in 64 bits.
    std::int64_t WholeSecondsSince(const DateTime& earlier) const;
    DateTime PlusSeconds(double seconds) const;

    // "2026-12-23T13:11:55.123Z". The parser takes exactly this form (milliseconds optional),
    // checks every field's range and refuses anything else.
    std::string ToIso8601() const;
    static std::optional<DateTime> ParseIso8601(std::string_view text);

    constexpr auto operator<=>(const DateTime&) const = default;

    static constexpr std::int64_t kZeroUnixMilliseconds = -62135596800000;
    // Latest instant the parser accepts: 9999-12-31T23:59:59.999Z.
    static constexpr std::int64_t kMaxUnixMilliseconds = 253402300799999;

private:
    explicit constexpr DateTime(std::int64_t ms) : m_UnixMilliseconds(ms) {}

    std::int64_t m_UnixMilliseconds = kZeroUnixMilliseconds;
};

}  // namespace wyrm
