#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/ENumberNotation.h"

namespace wyrm
{

// A coin amount: a float32 mantissa times 1000^notation. Every coin figure of the idle economy
// (balance, coins per second, prices, rewards, offline income) is one of these, because the
// amounts outgrow any integer. The operations below change a balance or total passed by
// reference, rounding to float32 after every step exactly as the game's rules do; the player
// state and the idle mode wrap them.
//
// Absurd input never hangs or corrupts a balance: an amount whose mantissa is not finite or
// whose notation lies outside 0..MaxNotation, a factor that is not finite, or a result that
// would leave that range (float overflow, notation past the cap) is refused with a logged line,
// the balance is left unchanged and the operation answers false. The per-step divide and
// multiply loops stop as soon as further steps cannot change the mantissa (it has reached 0),
// so a huge notation gap costs O(1) while every result stays bit-identical to the step-by-step
// rule.
struct BigNumberValue
{
    // 10^3000000 coins: far beyond any reachable amount, small enough that notation arithmetic
    // never overflows.
    static constexpr std::int32_t MaxNotation = 1'000'000;

    ENumberNotation notation = ENumberNotation::None;
    float value = 0.0f;

    // True when the mantissa is finite and the notation lies within 0..MaxNotation.
    static bool IsValid(const BigNumberValue& amount);

    // Adds amount to total: the lower of the two is divided by 1000 per step up to the higher
    // notation, the mantissas are added and the sum is normalised up (at least 1000 divides).
    // Never normalises down, so a negative amount can leave a mantissa below 1 above None. This
    // is the rule of both the coin balance (AddCoin) and the coins-per-second total
    // (UpdateCoinPerSecond). False when refused.
    static bool Add(BigNumberValue& total, BigNumberValue amount);

    // Deducts amount from balance: the amount is divided up to the balance's notation, the
    // mantissas are subtracted and the result is normalised down (while below 1 above None,
    // multiply by 1000 and lower the notation). An amount at a higher notation than the balance
    // sets the balance to 0 at None and logs the overflow line. An amount larger than the
    // balance at the same notation is not refused (callers check HasEnough first) and leaves a
    // negative balance. True when the deduction happened and the coin text needs refreshing.
    static bool Reduce(BigNumberValue& balance, BigNumberValue amount);

    // Whether balance covers amount (equal is enough). A balance at a lower notation than the
    // amount is never enough and logs "Not EnoughCoin"; otherwise the amount is divided down to
    // the balance's notation and the mantissas are compared. False when refused.
    static bool HasEnough(const BigNumberValue& balance, BigNumberValue amount);

    // Multiplies the mantissa by factor and normalises up. False when refused.
    static bool Scale(BigNumberValue& amount, float factor);

    // The text of an amount: prefix + mantissa + notation suffix + suffix. Above None the
    // mantissa is fixed-point with one decimal when hasDecimal, otherwise none; at None it is
    // rounded to the nearest integer, halves to the even neighbour (2.5 gives "2").
    //
    // Fixed-point digits come from the float's exact binary value, and an exact tie rounds away
    // from zero, as the usual "F1"/"F0" number format does: 0.25 gives "0.3", 2.5 gives "3",
    // while 0.35f (really 0.3499999940...) gives "0.3". Huge mantissas print all their digits. A
    // figure that rounds to zero shows no minus sign; a non-finite mantissa shows "nan" or "inf".
    static std::string GetCoinValueString(const BigNumberValue& coinNumber, bool hasDecimal,
                                          std::string_view suffix, std::string_view prefix);

    // The same text, except that above None it always shows one decimal; hasDecimal is kept for
    // the callers' signature and has no effect.
    static std::string GetCoinValueString(ENumberNotation notation, float value, bool hasDecimal,
                                          std::string_view suffix, std::string_view prefix);

    // Fixed-point text of a plain figure with 0 or 1 decimals, digits and ties as above (the
    // device's decimal separator; no minus sign for a figure that rounds to zero).
    static std::string FormatFixed(float value, int decimals);

    // The decimal separator of fixed-point texts follows the device's number format; "." until
    // set. An empty separator is refused with a logged line.
    static void SetDecimalSeparator(std::string_view separator);
    static const std::string& GetDecimalSeparator();

    static void ResetStatics();
};

}  // namespace wyrm
