#pragma once

namespace wyrm
{

// What reaching a rank brings, as the rank screens and the rank road map show it.
enum class ERankUpRewardType
{
    None = 0,
    UnlockNewElement = 1,
    UnlockNewArea = 2,
    Gold = 3,
    Gem = 4,
    Treasure = 5,
    RareTreasure = 6
};

inline constexpr int kRankUpRewardTypeCount = static_cast<int>(ERankUpRewardType::RareTreasure) + 1;

}  // namespace wyrm
