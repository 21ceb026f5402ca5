#pragma once

#include <cstdint>

namespace wyrm
{

// Item kinds won from crates; lists indexed by item kind use these values. None is no item.
enum class EItemType : std::int32_t
{
    None = 0,
    HealthStone = 1,
    PowerStone = 2,
    MagicStone = 3,
    SpiritStone = 4,
    ArmorStone = 5,
    SpeedStone = 6,
    FireOrb = 7,
    EarthOrb = 8,
    WaterOrb = 9,
    AirOrb = 10,
    LightOrb = 11,
    DarkOrb = 12,
    GoldenCharm = 13,
    LuckyCharm = 14,
    GrowthCharm = 15,
};

inline constexpr EItemType kFirstItemType = EItemType::None;
inline constexpr EItemType kLastItemType = EItemType::GrowthCharm;
inline constexpr int kItemTypeCount = static_cast<int>(kLastItemType) + 1;

// True for every value of EItemType, None included; crates only draw the kinds after None.
constexpr bool IsValidItemType(int value)
{
    return value >= static_cast<int>(kFirstItemType) && value <= static_cast<int>(kLastItemType);
}

}  // namespace wyrm
