#pragma once

namespace wyrm
{

// The multipliers the equipped items give: dragon stats, element power, earnings, spawn rate and
// the double-spawn bonus. The idle mode holds one, refilled whenever the equipment changes; a
// fresh one (and ResetToDefaultValue) is "no items": every factor 1 and no double-spawn bonus.
class ArtifactUpgradeMultiplier
{
public:
    void ResetToDefaultValue();

    bool operator==(const ArtifactUpgradeMultiplier&) const = default;

    float m_HPUpgrade = 1.0f;
    float m_PowerUpgrade = 1.0f;
    float m_MagicUpgrade = 1.0f;
    float m_DefUpgrade = 1.0f;
    float m_SpiritUpgrade = 1.0f;
    float m_SpeedUpgrade = 1.0f;
    float m_FireUpgrade = 1.0f;
    float m_EarthUpgrade = 1.0f;
    float m_WaterUpgrade = 1.0f;
    float m_AirUpgrade = 1.0f;
    float m_LightUpgrade = 1.0f;
    float m_DarkUpgrade = 1.0f;
    float m_EarningUpgrade = 1.0f;
    float m_SpawnRateUpgrade = 1.0f;
    // Added to the double-spawn chance rather than multiplied, hence 0 without items.
    float m_DoubleSpawnUpgrade = 0.0f;
};

}  // namespace wyrm
