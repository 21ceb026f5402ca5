#pragma once

namespace wyrm
{

// The rewards a board pickup can bring. SpeedUpSpawnRate and LevelUpSpawn run for a while; the
// others are paid at once. MAXCOUNT is the number of values, for lists indexed by type.
enum class EPowerupType
{
    None = 0,
    SpeedUpSpawnRate = 1,
    LevelUpSpawn = 2,
    Gold = 3,
    Gem = 4,
    Treasure = 5,
    MAXCOUNT = 6
};

inline constexpr int kPowerupTypeCount = static_cast<int>(EPowerupType::MAXCOUNT);

}  // namespace wyrm
