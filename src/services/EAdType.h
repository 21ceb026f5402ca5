#pragma once

namespace wyrm
{

// The reward a rewarded ad was watched for; it travels with the ad and comes back with it.
enum class EAdType
{
    None = 0,
    Interstitial = 1,
    Powerup = 2,
    Gold = 3,
    Gem = 4,
    OfflineDoubleGold = 5,
    BattleEnergy = 6,
    Treasure = 7
};

}  // namespace wyrm
