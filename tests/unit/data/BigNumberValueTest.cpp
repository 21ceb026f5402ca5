/*
 * Checks the arithmetic and the text forms of BigNumberValue, an amount held as a float mantissa
 * and a notation that counts steps of a thousand, so {K, 1.5} stands for 1500. Add, Reduce and
 * Scale change their first argument in place and answer whether they did so, while HasEnough only
 * compares. Input that makes no sense is refused: the answer is false, the balance stays as it was
 * and a log line gives the reason. Most tests run a table of cases and compare floats exactly, so
 * the expected numbers include the rounding of the calculation.
 */
#include <gtest/gtest.h>

#include <bit>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "data/BigNumberValue.h"
#include "platform/Log.h"

namespace wyrm
{
namespace
{
using N = ENumberNotation;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
// The highest notation an amount may have; going one step beyond it is refused.
constexpr N kMaxNotation = static_cast<N>(BigNumberValue::MaxNotation);
constexpr const char* kOverflowLine =
    "Reduce amount overflow, setting it to 0, please check the error in deduction, maybe need "
    "HasEnoughCoin() check";
constexpr const char* kRefusalPrefix = "Coin amount refused in ";

// Builds notations that have no enumerator. U is step 9, so Step(10) is the first one above it and
// Step(-1) lies below None.
N Step(std::int32_t step)
{
    return static_cast<N>(step);
}

// The notation is cast so that a failure prints it as a number. Values must be equal to the last
// bit of rounding, and a NaN would never match.
void ExpectAmount(const BigNumberValue& actual, const BigNumberValue& expected)
{
    EXPECT_EQ(static_cast<std::int32_t>(actual.notation),
              static_cast<std::int32_t>(expected.notation));
    EXPECT_EQ(actual.value, expected.value);
}

class BigNumberValueTest : public ::testing::Test
{
protected:
    void SetUp() override { Log::StartCapture(); }
    // The decimal separator is static as well, so the reset keeps a test that changes it from
    // affecting the next one.
    void TearDown() override
    {
        Log::StopCapture();
        Log::ResetStatics();
        BigNumberValue::ResetStatics();
    }
};

// Add brings the side with the lower notation up to the higher one, then moves the sum up while it
// reaches 1000. It does not move down: 1.5 K plus -1 K stays 0.5 K and does not become 500.
TEST_F(BigNumberValueTest, AddAlignsNotationsAndNormalisesUp)
{
    struct Case
    {
        const char* name;
        BigNumberValue total;
        BigNumberValue amount;
        BigNumberValue expected;
    };
    // For 999.9 K + 200, the 200 become 0.2 K and the sum of 1000.1 K is divided once more to
    // 1.0001 M. Near 900, neighbouring floats are about 0.000061 apart. 50 coins are 0.00005 M,
    // more than half of that, and round to a whole step; 20 coins are 0.00002 M, less than half,
    // and are lost. 5e9 is divided three times, ending at 5 B.
    const std::vector<Case> cases = {
        {"999 + 1 becomes 1 K", {N::None, 999.0f}, {N::None, 1.0f}, {N::K, 1.0f}},
        {"999.9 K + 200 becomes about 1.0001 M",
         {N::K, 999.9f},
         {N::None, 200.0f},
         {N::M, 1.00010001659393310546875f}},
        {"50 coins on 900 M round to one float step",
         {N::M, 900.0f},
         {N::None, 50.0f},
         {N::M, 900.00006103515625f}},
        {"20 coins on 900 M are below float precision",
         {N::M, 900.0f},
         {N::None, 20.0f},
         {N::M, 900.0f}},
        {"lower balance is raised to the amount's notation",
         {N::K, 500.0f},
         {N::M, 1.5f},
         {N::M, 2.0f}},
        {"empty balance takes a big amount", {N::None, 0.0f}, {N::B, 3.0f}, {N::B, 3.0f}},
        {"a large mantissa normalises up several steps",
         {N::None, 0.0f},
         {N::None, 5e9f},
         {N::B, 5.0f}},
        {"past U the notation keeps counting", {N::U, 999.0f}, {N::U, 1.0f}, {Step(10), 1.0f}},
        {"negative per-second amount leaves a mantissa below 1",
         {N::K, 1.5f},
         {N::K, -1.0f},
         {N::K, 0.5f}},
        {"negative lower amount is divided up first",
         {N::K, 2.0f},
         {N::None, -1500.0f},
         {N::K, 0.5f}},
        {"tiny amount at the top notation changes nothing",
         {kMaxNotation, 5.0f},
         {N::None, 1.0f},
         {kMaxNotation, 5.0f}},
        {"tiny balance vanishes below a top-notation amount",
         {N::None, 3.0f},
         {kMaxNotation, 7.0f},
         {kMaxNotation, 7.0f}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        BigNumberValue total = c.total;
        EXPECT_TRUE(BigNumberValue::Add(total, c.amount));
        ExpectAmount(total, c.expected);
    }
    // One capture runs over the whole table, so this covers all cases at once.
    EXPECT_FALSE(Log::HasLineStartingWith(kRefusalPrefix));
}

TEST_F(BigNumberValueTest, ReduceNormalisesDownOrClearsOnOverflow)
{
    struct Case
    {
        const char* name;
        BigNumberValue balance;
        BigNumberValue amount;
        BigNumberValue expected;
        bool deducted;
    };
    // A result below 1 is multiplied by 1000 per step down until it reaches 1 or arrives at None:
    // 1 M - 500 K is 0.5 M and becomes 500 K. Zero and negative results are below 1 at every step,
    // so they end at None, as with 1 K - 2 K = -1000. Only an amount whose notation is above that
    // of the balance counts as overflow, which clears the balance to 0.
    const std::vector<Case> cases = {
        {"1.5 K - 1 K leaves 500", {N::K, 1.5f}, {N::K, 1.0f}, {N::None, 500.0f}, true},
        {"1 K - 1 K leaves 0 at None", {N::K, 1.0f}, {N::K, 1.0f}, {N::None, 0.0f}, true},
        {"2 M - 500 K", {N::M, 2.0f}, {N::K, 500.0f}, {N::M, 1.5f}, true},
        {"1 M - 500 K steps down once", {N::M, 1.0f}, {N::K, 500.0f}, {N::K, 500.0f}, true},
        {"more than the balance at the same notation goes negative",
         {N::K, 1.0f},
         {N::K, 2.0f},
         {N::None, -1000.0f},
         true},
        {"emptying a top-notation balance lands at None",
         {kMaxNotation, 1.0f},
         {kMaxNotation, 1.0f},
         {N::None, 0.0f},
         true},
        {"1 M from 900 K clears the balance", {N::K, 900.0f}, {N::M, 1.0f}, {N::None, 0.0f}, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new capture for each case, or the overflow line of one case would still be found in
        // another.
        Log::StartCapture();
        BigNumberValue balance = c.balance;
        EXPECT_EQ(BigNumberValue::Reduce(balance, c.amount), c.deducted);
        ExpectAmount(balance, c.expected);
        EXPECT_EQ(Log::HasLine(kOverflowLine), !c.deducted);
    }
}

TEST_F(BigNumberValueTest, HasEnoughComparesAtTheBalanceNotation)
{
    struct Case
    {
        const char* name;
        BigNumberValue balance;
        BigNumberValue amount;
        bool enough;
        bool logsNotEnough;
    };
    // The price is converted to the notation of the balance: 999 K against 2 M is 0.999, and 600
    // against 0.5 K is 0.6, which is too much. A price with a higher notation than the balance,
    // such as 1 K against 999, is turned down with the log line; the 0.5 K case is turned down by
    // value and logs nothing.
    const std::vector<Case> cases = {
        {"999 cannot pay 1 K", {N::None, 999.0f}, {N::K, 1.0f}, false, true},
        {"equal is enough", {N::K, 1.0f}, {N::K, 1.0f}, true, false},
        {"2 M pays 999 K", {N::M, 2.0f}, {N::K, 999.0f}, true, false},
        {"0.5 K cannot pay 600", {N::K, 0.5f}, {N::None, 600.0f}, false, false},
        {"top-notation balance pays a small price",
         {kMaxNotation, 1.0f},
         {N::None, 5.0f},
         true,
         false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Log::StartCapture();
        EXPECT_EQ(BigNumberValue::HasEnough(c.balance, c.amount), c.enough);
        EXPECT_EQ(Log::HasLine("Not EnoughCoin"), c.logsNotEnough);
    }
}

TEST_F(BigNumberValueTest, ScaleMultipliesAndNormalisesUp)
{
    struct Case
    {
        const char* name;
        BigNumberValue amount;
        float factor;
        BigNumberValue expected;
    };
    // 999 x 1000000 is 9.99e8, divided twice to reach 999 M. Like Add, Scale does not step down,
    // so 0.25 M stays at M and a zero keeps its K.
    const std::vector<Case> cases = {
        {"500 K x 4 becomes 2 M", {N::K, 500.0f}, 4.0f, {N::M, 2.0f}},
        {"999 x 1000000 becomes 999 M", {N::None, 999.0f}, 1e6f, {N::M, 999.0f}},
        {"a fraction stays at its notation", {N::M, 0.5f}, 0.5f, {N::M, 0.25f}},
        {"zero factor", {N::K, 2.0f}, 0.0f, {N::K, 0.0f}},
        {"negative factor is not normalised", {N::K, 3.0f}, -2.0f, {N::K, -6.0f}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        BigNumberValue amount = c.amount;
        EXPECT_TRUE(BigNumberValue::Scale(amount, c.factor));
        ExpectAmount(amount, c.expected);
    }
}

// Every refused operation answers false, leaves the balance as it was and says why.
TEST_F(BigNumberValueTest, AbsurdInputIsRefusedAndLogged)
{
    struct Case
    {
        const char* name;
        BigNumberValue balance;
        // Runs one operation on the balance and passes on its answer, so that calls with different
        // arguments can share the same checks.
        std::function<bool(BigNumberValue&)> operation;
    };
    // A valid balance, so that the refusal in these cases comes from the other operand.
    const BigNumberValue one{N::K, 1.0f};
    // A float ends at about 3.4e38, so 3e38 + 3e38 and 3e38 x 10 become infinite. In the negative
    // overflow, 1 - 1.5 leaves -0.5 at step 20, and moving down to None multiplies it by 1000
    // twenty times, far outside the range. At the top notation, 999 + 1 would need one step more
    // than the cap allows. Each result is refused although both operands are valid.
    const std::vector<Case> cases = {
        {"add a NaN amount", one,
         [](BigNumberValue& b) {
             return BigNumberValue::Add(b, {N::None, kNaN});
         }},
        {"add to an infinite balance",
         {N::K, kInf},
         [](BigNumberValue& b) {
             return BigNumberValue::Add(b, {N::None, 1.0f});
         }},
        {"add a negative notation", one,
         [](BigNumberValue& b) {
             return BigNumberValue::Add(b, {Step(-1), 1.0f});
         }},
        {"add a notation past the cap", one,
         [](BigNumberValue& b) {
             return BigNumberValue::Add(b, {Step(BigNumberValue::MaxNotation + 1), 1.0f});
         }},
        {"add overflowing the float",
         {N::None, 3e38f},
         [](BigNumberValue& b) {
             return BigNumberValue::Add(b, {N::None, 3e38f});
         }},
        {"add pushing the notation past the cap",
         {kMaxNotation, 999.0f},
         [](BigNumberValue& b) {
             return BigNumberValue::Add(b, {kMaxNotation, 1.0f});
         }},
        {"reduce a NaN amount", one,
         [](BigNumberValue& b) {
             return BigNumberValue::Reduce(b, {N::None, kNaN});
         }},
        {"reduce into a negative overflow",
         {Step(20), 1.0f},
         [](BigNumberValue& b) {
             return BigNumberValue::Reduce(b, {Step(20), 1.5f});
         }},
        {"reduce into a positive overflow",
         {N::None, 3e38f},
         [](BigNumberValue& b) {
             return BigNumberValue::Reduce(b, {N::None, -3e38f});
         }},
        {"compare an infinite price", one,
         [](BigNumberValue& b) {
             return BigNumberValue::HasEnough(b, {N::None, kInf});
         }},
        {"compare a NaN balance",
         {N::K, kNaN},
         [](BigNumberValue& b) {
             return BigNumberValue::HasEnough(b, {N::None, 1.0f});
         }},
        {"scale by NaN", one, [](BigNumberValue& b) { return BigNumberValue::Scale(b, kNaN); }},
        {"scale by infinity", one,
         [](BigNumberValue& b) { return BigNumberValue::Scale(b, kInf); }},
        {"scale overflowing the float",
         {N::None, 3e38f},
         [](BigNumberValue& b) { return BigNumberValue::Scale(b, 10.0f); }},
        {"scale a negative notation",
         {Step(-5), 1.0f},
         [](BigNumberValue& b) { return BigNumberValue::Scale(b, 2.0f); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Log::StartCapture();
        BigNumberValue balance = c.balance;
        EXPECT_FALSE(c.operation(balance));
        EXPECT_EQ(static_cast<std::int32_t>(balance.notation),
                  static_cast<std::int32_t>(c.balance.notation));
        // Compared as bits, because a NaN balance is not equal to itself and would fail an
        // ordinary comparison even when untouched.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(balance.value),
                  std::bit_cast<std::uint32_t>(c.balance.value));
        EXPECT_TRUE(Log::HasLineStartingWith(kRefusalPrefix));
        // A refusal is not the overflow of Reduce, which clears the balance; here the balance has
        // to survive.
        EXPECT_FALSE(Log::HasLine(kOverflowLine));
    }
}

TEST_F(BigNumberValueTest, RefusalLineNamesTheOperandAndValue)
{
    BigNumberValue balance{N::K, 1.0f};
    BigNumberValue::Add(balance, {N::M, kInf});
    // The line gives the operation, which operand was at fault, and its notation as a number: M is
    // step 2.
    EXPECT_TRUE(Log::HasLine(
        "Coin amount refused in add: the amount is not a valid amount (notation 2, value inf)"));
}

TEST_F(BigNumberValueTest, CoinTextForms)
{
    // Selects which of the two overloads of GetCoinValueString a case calls. They differ in that
    // the one taking notation and value separately shows a decimal even when hasDecimal is false.
    enum class Form
    {
        Amount,
        NotationAndValue
    };
    struct Case
    {
        const char* name;
        Form form;
        N notation;
        float value;
        bool hasDecimal;
        // The suffix stands before the prefix here, as in the parameters of GetCoinValueString,
        // although the prefix comes first in the text.
        const char* suffix;
        const char* prefix;
        const char* expected;
    };
    // At None there are no decimals and ties go to the even number: 2.5 gives 2 and 3.5 gives 4.
    // At the other notations ties go away from zero: 0.25 gives 0.3 and -1.25 gives -1.3. The tie
    // is judged on the stored float, and 0.35f is slightly less than 0.35, so it gives 0.3. Above
    // U the step number follows the value directly, so 1.5 at step 10 reads 1.510. The long digit
    // rows are the exact value of the float nearest to 3e38.
    const std::vector<Case> cases = {
        {"one decimal with suffix", Form::NotationAndValue, N::K, 12.34f, true, "/s", "",
         "12.3K/s"},
        {"2.5 at None rounds to even", Form::Amount, N::None, 2.5f, true, "", "", "2"},
        {"3.5 at None rounds to even", Form::Amount, N::None, 3.5f, true, "", "", "4"},
        {"no decimals", Form::Amount, N::M, 7.0f, false, "", "", "7M"},
        {"second form always shows a decimal", Form::NotationAndValue, N::M, 7.0f, false, "", "",
         "7.0M"},
        {"prefix and suffix", Form::Amount, N::B, 1.5f, true, "/s", "+", "+1.5B/s"},
        {"above U shows the step number", Form::Amount, Step(10), 1.5f, true, "", "", "1.510"},
        {"exact tie at one decimal rounds away from zero", Form::Amount, N::K, 0.25f, true, "", "",
         "0.3K"},
        {"exact tie without decimals rounds away from zero", Form::Amount, N::K, 2.5f, false, "",
         "", "3K"},
        {"negative tie rounds away from zero", Form::Amount, N::K, -1.25f, true, "", "", "-1.3K"},
        {"0.35f lies below the tie", Form::Amount, N::K, 0.35f, true, "", "", "0.3K"},
        {"rounding to zero drops the sign", Form::Amount, N::K, -0.04f, true, "", "", "0.0K"},
        {"below 1 above None keeps a leading zero", Form::Amount, N::M, 0.5f, true, "", "", "0.5M"},
        {"negative at None", Form::Amount, N::None, -2.5f, true, "", "", "-2"},
        {"negative zero at None", Form::Amount, N::None, -0.3f, true, "", "", "0"},
        {"huge mantissa at None prints every digit", Form::Amount, N::None, 3e38f, true, "", "",
         "300000000549775575777803994281145270272"},
        {"huge mantissa with a decimal", Form::Amount, N::K, 3e38f, true, "", "",
         "300000000549775575777803994281145270272.0K"},
        {"non-finite mantissa", Form::Amount, N::K, kInf, true, "", "", "infK"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string text =
            c.form == Form::Amount
                ? BigNumberValue::GetCoinValueString(BigNumberValue{c.notation, c.value},
                                                     c.hasDecimal, c.suffix, c.prefix)
                : BigNumberValue::GetCoinValueString(c.notation, c.value, c.hasDecimal, c.suffix,
                                                     c.prefix);
        EXPECT_EQ(text, c.expected);
    }
}

TEST_F(BigNumberValueTest, DecimalSeparatorFollowsTheDeviceSetting)
{
    BigNumberValue::SetDecimalSeparator(",");
    EXPECT_EQ(BigNumberValue::GetCoinValueString(N::K, 12.34f, true, "/s", ""), "12,3K/s");
    // A refused separator leaves the comma in place and does not bring back the default point;
    // only ResetStatics does that.
    BigNumberValue::SetDecimalSeparator("");
    EXPECT_EQ(BigNumberValue::GetDecimalSeparator(), ",");
    EXPECT_TRUE(Log::HasLine("Empty decimal separator refused, keeping \",\""));
    BigNumberValue::ResetStatics();
    EXPECT_EQ(BigNumberValue::GetCoinValueString(N::K, 12.34f, true, "", ""), "12.3K");
}

TEST_F(BigNumberValueTest, NotationSuffixes)
{
    // Steps without a letter are written as their number. That includes -1, which Add refuses as a
    // notation but which still gets a text here.
    const std::vector<std::pair<N, std::string>> cases = {
        {N::None, ""},    {N::K, "K"},        {N::M, "M"},      {N::B, "B"}, {N::T, "T"},
        {N::P, "P"},      {N::E, "E"},        {N::Z, "Z"},      {N::Y, "Y"}, {N::U, "U"},
        {Step(10), "10"}, {Step(123), "123"}, {Step(-1), "-1"},
    };
    for (const auto& [notation, expected] : cases)
    {
        SCOPED_TRACE(expected);
        EXPECT_EQ(GetNotationSuffix(notation), expected);
    }
}

}  // namespace
}  // namespace wyrm
