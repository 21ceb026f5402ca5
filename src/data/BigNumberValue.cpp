#include "data/BigNumberValue.h"

#include <charconv>
#include <cmath>

#include "platform/Log.h"

namespace wyrm
{
namespace
{
constexpr float kStepFactor = 1000.0f;
constexpr std::string_view kDefaultDecimalSeparator = ".";

std::string& DecimalSeparator()
{
    static std::string separator(kDefaultDecimalSeparator);
    return separator;
}

std::int32_t StepOf(ENumberNotation notation)
{
    return static_cast<std::int32_t>(notation);
}

ENumberNotation NotationOf(std::int32_t step)
{
    return static_cast<ENumberNotation>(step);
}

// The exact decimal digits of an integer-valued double (or "nan"/"inf"), independent of the
// C locale.
std::string IntegerDigits(double integral)
{
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof(buffer), integral, std::chars_format::fixed, 0);
    return std::string(buffer, result.ptr);
}

// Divides by 1000 once per step, as the rules do. A mantissa that has reached zero stays zero
// (sign included) however many steps remain, so they are skipped; any other finite mantissa
// reaches zero within about thirty steps.
float DivideBySteps(float value, std::int64_t steps)
{
    for (; steps > 0 && value != 0.0f; --steps)
    {
        value /= kStepFactor;
    }
    return value;
}

// Brings the lower-notation amount up to the other's notation.
void RaiseToNotation(BigNumberValue& amount, ENumberNotation notation)
{
    if (amount.notation < notation)
    {
        amount.value =
            DivideBySteps(amount.value, std::int64_t{StepOf(notation)} - StepOf(amount.notation));
        amount.notation = notation;
    }
}

// While the mantissa is at least 1000: divide by 1000 and raise the notation. An overflowed
// (infinite) mantissa is left for the caller to refuse instead of looping forever.
void NormaliseUp(BigNumberValue& amount)
{
    while (std::isfinite(amount.value) && amount.value >= kStepFactor)
    {
        amount.value /= kStepFactor;
        amount.notation = NotationOf(StepOf(amount.notation) + 1);
    }
}

// While the mantissa is below 1 above None: multiply by 1000 and lower the notation. Zero stays
// zero all the way down, so it goes straight to None; a negative mantissa overflows within about
// thirty steps and is left for the caller to refuse.
void NormaliseDown(BigNumberValue& amount)
{
    while (std::isfinite(amount.value) && amount.value < 1.0f &&
           amount.notation > ENumberNotation::None)
    {
        if (amount.value == 0.0f)
        {
            amount.notation = ENumberNotation::None;
            return;
        }
        amount.value *= kStepFactor;
        amount.notation = NotationOf(StepOf(amount.notation) - 1);
    }
}

std::string Describe(const BigNumberValue& amount)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), amount.value);
    return "(notation " + std::to_string(StepOf(amount.notation)) + ", value " +
           std::string(buffer, result.ptr) + ")";
}

void LogRefusal(std::string_view operation, std::string_view reason)
{
    Log::Warning("Coin amount refused in " + std::string(operation) + ": " + std::string(reason));
}

bool CheckOperand(std::string_view operation, std::string_view role, const BigNumberValue& amount)
{
    if (BigNumberValue::IsValid(amount))
    {
        return true;
    }
    LogRefusal(operation, std::string(role) + " is not a valid amount " + Describe(amount));
    return false;
}

bool CheckOperands(std::string_view operation, const BigNumberValue& target,
                   const BigNumberValue& amount)
{
    return CheckOperand(operation, "the balance", target) &&
           CheckOperand(operation, "the amount", amount);
}

// Stores result into target unless the result left the valid range.
bool Commit(std::string_view operation, BigNumberValue& target, const BigNumberValue& result)
{
    if (!BigNumberValue::IsValid(result))
    {
        LogRefusal(operation, "the result is out of range");
        return false;
    }
    target = result;
    return true;
}

// Rounds to the nearest integer, halves to the even neighbour (the default IEEE rounding).
float RoundHalfToEven(float value)
{
    return std::nearbyint(value);
}

std::string ComposeText(ENumberNotation notation, float value, bool hasDecimal,
                        std::string_view suffix, std::string_view prefix)
{
    std::string text(prefix);
    if (notation == ENumberNotation::None)
    {
        text += IntegerDigits(static_cast<double>(RoundHalfToEven(value) + 0.0f));
    }
    else
    {
        text += BigNumberValue::FormatFixed(value, hasDecimal ? 1 : 0);
        text += GetNotationSuffix(notation);
    }
    text += suffix;
    return text;
}
}  // namespace

// Promoted to double, the 24-bit mantissa times 10 fits the 53-bit significand, so the scaling
// is exact and std::round sees the true tie.
std::string BigNumberValue::FormatFixed(float value, int decimals)
{
    const double scaled = static_cast<double>(value) * (decimals == 1 ? 10.0 : 1.0);
    // Adding +0.0 turns a rounded -0 into 0, so -0.04 shows "0.0" rather than "-0.0".
    const std::string digits = IntegerDigits(std::round(scaled) + 0.0);
    if (decimals == 0 || !std::isfinite(value))
    {
        return digits;
    }
    const bool negative = digits.front() == '-';
    const std::string_view magnitude = std::string_view(digits).substr(negative ? 1 : 0);
    std::string text(negative ? "-" : "");
    text +=
        magnitude.size() < 2 ? std::string_view("0") : magnitude.substr(0, magnitude.size() - 1);
    text += DecimalSeparator();
    text += magnitude.back();
    return text;
}

bool BigNumberValue::IsValid(const BigNumberValue& amount)
{
    return std::isfinite(amount.value) && StepOf(amount.notation) >= 0 &&
           StepOf(amount.notation) <= MaxNotation;
}

bool BigNumberValue::Add(BigNumberValue& total, BigNumberValue amount)
{
    if (!CheckOperands("add", total, amount))
    {
        return false;
    }
    BigNumberValue result = total;
    RaiseToNotation(result, amount.notation);
    RaiseToNotation(amount, result.notation);
    result.value += amount.value;
    NormaliseUp(result);
    return Commit("add", total, result);
}

bool BigNumberValue::Reduce(BigNumberValue& balance, BigNumberValue amount)
{
    if (!CheckOperands("reduce", balance, amount))
    {
        return false;
    }
    RaiseToNotation(amount, balance.notation);
    if (balance.notation < amount.notation)
    {
        balance = BigNumberValue{};
        Log::Warning(
            "Reduce amount overflow, setting it to 0, please check the error in deduction, maybe "
            "need HasEnoughCoin() check");
        return false;
    }
    BigNumberValue result = balance;
    result.value -= amount.value;
    NormaliseDown(result);
    return Commit("reduce", balance, result);
}

bool BigNumberValue::HasEnough(const BigNumberValue& balance, BigNumberValue amount)
{
    if (!CheckOperands("compare", balance, amount))
    {
        return false;
    }
    if (balance.notation < amount.notation)
    {
        Log::Info("Not EnoughCoin");
        return false;
    }
    RaiseToNotation(amount, balance.notation);
    return amount.value <= balance.value;
}

bool BigNumberValue::Scale(BigNumberValue& amount, float factor)
{
    if (!CheckOperand("scale", "the amount", amount))
    {
        return false;
    }
    if (!std::isfinite(factor))
    {
        LogRefusal("scale", "the factor is not a finite number");
        return false;
    }
    BigNumberValue result{amount.notation, amount.value * factor};
    NormaliseUp(result);
    return Commit("scale", amount, result);
}

std::string BigNumberValue::GetCoinValueString(const BigNumberValue& coinNumber, bool hasDecimal,
                                               std::string_view suffix, std::string_view prefix)
{
    return ComposeText(coinNumber.notation, coinNumber.value, hasDecimal, suffix, prefix);
}

std::string BigNumberValue::GetCoinValueString(ENumberNotation notation, float value,
                                               bool /*hasDecimal*/, std::string_view suffix,
                                               std::string_view prefix)
{
    return ComposeText(notation, value, true, suffix, prefix);
}

void BigNumberValue::SetDecimalSeparator(std::string_view separator)
{
    if (separator.empty())
    {
        Log::Warning("Empty decimal separator refused, keeping \"" + DecimalSeparator() + "\"");
        return;
    }
    DecimalSeparator() = std::string(separator);
}

const std::string& BigNumberValue::GetDecimalSeparator()
{
    return DecimalSeparator();
}

void BigNumberValue::ResetStatics()
{
    DecimalSeparator() = std::string(kDefaultDecimalSeparator);
}

}  // namespace wyrm
