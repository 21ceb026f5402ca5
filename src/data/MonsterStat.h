#pragma once

#include <cstdint>

namespace wyrm
{

class ArtifactUpgradeMultiplier;

// A dragon's six battle stats. The board derives them from the dragon's level and its kind's
// growth per level (EvaluateStat), optionally raised by the equipped items; battle formulas and
// stat bars measure each stat against MaxStatAmount().
class MonsterStat
{
public:
    // Stat indices for GetByStatIndex, in field order.
    enum StatIndex : int
    {
        kHP = 0,
        kStr = 1,
        kMagic = 2,
        kDef = 3,
        kMind = 4,
        kSpeed = 5,
    };
    static constexpr int kStatCount = 6;

    // All six stats 0: the stats of an empty slot.
    void SetDefaultStat();

    // Each stat = level x the same stat of increasePerLevel, saturated to the 32-bit range so a
    // corrupt level or growth figure cannot overflow. With useItemUpgrade, every stat but m_HP is
    // then scaled by its item factor from multiplier (float32 product, rounded half to even);
    // m_HP's item factor is applied by GetHPAmount instead.
    void EvaluateStat(int level, const MonsterStat& increasePerLevel, bool useItemUpgrade,
                      const ArtifactUpgradeMultiplier& multiplier);

    // Health shown and used in battle: floor(m_HPUpgrade x 50 + m_HP x 1.5) in float32, kept
    // within 0..999 (a non-number counts as 0).
    int GetHPAmount(const ArtifactUpgradeMultiplier& multiplier) const;

    // The scale against which battle formulas and stat bars measure a stat.
    static constexpr int MaxStatAmount() { return 200; }

    // The stat at a StatIndex; 0 for any other index.
    int GetByStatIndex(int index) const;

    bool operator==(const MonsterStat&) const = default;

    std::int32_t m_HP = 0;
    std::int32_t m_Str = 0;
    std::int32_t m_Magic = 0;
    std::int32_t m_Def = 0;
    std::int32_t m_Mind = 0;
    std::int32_t m_Speed = 0;
};

}  // namespace wyrm
