#pragma once

#include <cstdint>
#include <string>

namespace wyrm
{

// The thousands step of a coin amount: the amount is its mantissa times 1000^step. The steps are
// not capped at U; higher steps are still counted and shown by their number.
enum class ENumberNotation : std::int32_t
{
    None = 0,
    K = 1,
    M = 2,
    B = 3,
    T = 4,
    P = 5,
    E = 6,
    Z = 7,
    Y = 8,
    U = 9,
};

// The text shown after a coin mantissa: the step's name, nothing for None, and the step's number
// for any step without a letter (10 gives "10").
inline std::string GetNotationSuffix(ENumberNotation notation)
{
    static constexpr const char* kNames[] = {"", "K", "M", "B", "T", "P", "E", "Z", "Y", "U"};
    const auto step = static_cast<std::int32_t>(notation);
    if (step >= 0 && step <= static_cast<std::int32_t>(ENumberNotation::U))
    {
        return kNames[step];
    }
    return std::to_string(step);
}

}  // namespace wyrm
