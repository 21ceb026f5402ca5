/*
 * Computes a dragon's stats from level and growth, and its health from the result. EvaluateStat
 * overwrites all six fields, so it has to run before GetHPAmount or GetByStatIndex give figures
 * for the current level. Integer products and item scaling both saturate, and item factors reach
 * m_HP only in GetHPAmount.
 */
#include "data/MonsterStat.h"

#include <cmath>
#include <limits>

#include "data/ArtifactUpgradeMultiplier.h"

namespace wyrm
{

namespace
{

constexpr float kHPUpgradeWeight = 50.0f;
constexpr float kHPStatWeight = 1.5f;
constexpr float kMaxHPAmount = 999.0f;

std::int32_t SaturatedProduct(std::int32_t a, std::int32_t b)
{
    // Two 32-bit factors fit in 64 bits, so clamping happens on the exact product: 30 x
    // 100,000,000 gives 3,000,000,000, stored as 2,147,483,647.
    const std::int64_t product = static_cast<std::int64_t>(a) * b;
    constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(product < kMin ? kMin : (product > kMax ? kMax : product));
}

// Round half to even without depending on the floating-point environment's rounding mode.
float RoundHalfToEven(float value)
{
    // 2.5 gives 2, 3.5 gives 4 and -2.5 (floor -3, odd) gives -2. NaN and infinity fail both
    // comparisons and leave through the last line unchanged, for ToSaturatedInt to handle.
    const float below = std::floor(value);
    const float fraction = value - below;
    if (fraction > 0.5f)
    {
        return below + 1.0f;
    }
    if (fraction < 0.5f)
    {
        return below;
    }
    return std::fmod(below, 2.0f) == 0.0f ? below : below + 1.0f;
}

// An item factor is editor data: a non-number or an out-of-range product must not reach an
// undefined float-to-int conversion.
std::int32_t ToSaturatedInt(float integral)
{
    if (std::isnan(integral))
    {
        return 0;
    }
    constexpr float kLimit = 2147483648.0f;  // 2^31, exactly representable
    if (integral >= kLimit)
    {
        return std::numeric_limits<std::int32_t>::max();
    }
    // Strictly less, because -2^31 itself fits, while +2^31 above does not.
    if (integral < -kLimit)
    {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(integral);
}

std::int32_t ScaleByItem(std::int32_t stat, float factor)
{
    const float product = factor * static_cast<float>(stat);
    return ToSaturatedInt(RoundHalfToEven(product));
}

}  // namespace

void MonsterStat::SetDefaultStat()
{
    *this = MonsterStat{};
}

void MonsterStat::EvaluateStat(int level, const MonsterStat& increasePerLevel, bool useItemUpgrade,
                               const ArtifactUpgradeMultiplier& multiplier)
{
    m_HP = SaturatedProduct(level, increasePerLevel.m_HP);
    m_Str = SaturatedProduct(level, increasePerLevel.m_Str);
    m_Magic = SaturatedProduct(level, increasePerLevel.m_Magic);
    m_Def = SaturatedProduct(level, increasePerLevel.m_Def);
    m_Mind = SaturatedProduct(level, increasePerLevel.m_Mind);
    m_Speed = SaturatedProduct(level, increasePerLevel.m_Speed);
    if (!useItemUpgrade)
    {
        return;
    }
    // Level 10 with growth 7 gives 70; a factor of 1.25 makes it 87.5, stored as 88.
    m_Str = ScaleByItem(m_Str, multiplier.m_PowerUpgrade);
    m_Magic = ScaleByItem(m_Magic, multiplier.m_MagicUpgrade);
    m_Def = ScaleByItem(m_Def, multiplier.m_DefUpgrade);
    m_Mind = ScaleByItem(m_Mind, multiplier.m_SpiritUpgrade);
    m_Speed = ScaleByItem(m_Speed, multiplier.m_SpeedUpgrade);
}

int MonsterStat::GetHPAmount(const ArtifactUpgradeMultiplier& multiplier) const
{
    // With m_HPUpgrade 1.5 and m_HP 41 this is 75 + 61.5 = 136.5, floored to 136.
    const float fromItems = multiplier.m_HPUpgrade * kHPUpgradeWeight;
    const float fromStat = static_cast<float>(m_HP) * kHPStatWeight;
    const float amount = std::floor(fromItems + fromStat);
    // NaN needs its own test, since it compares false with both limits and would reach the int
    // conversion.
    if (std::isnan(amount) || amount < 0.0f)
    {
        return 0;
    }
    return amount >= kMaxHPAmount ? static_cast<int>(kMaxHPAmount) : static_cast<int>(amount);
}

int MonsterStat::GetByStatIndex(int index) const
{
    switch (index)
    {
        case kHP:
            return m_HP;
        case kStr:
            return m_Str;
        case kMagic:
            return m_Magic;
        case kDef:
            return m_Def;
        case kMind:
            return m_Mind;
        case kSpeed:
            return m_Speed;
        default:
            return 0;
    }
}

}  // namespace wyrm
