#pragma once

#include <cstdint>

namespace wyrm
{

// Skill identifiers; the value is the row of the skill table. None marks an empty skill slot.
enum class ESkill : std::int32_t
{
    None = 0,
    Claw = 1,
    Bite = 2,
    HornAtk = 3,
    Fly = 4,
    TailSwipe = 5,
    FireFang = 6,
    FireWing = 7,
    BlazingCrush = 8,
    SpitFire = 9,
    Fireball = 10,
    PyroBlast = 11,
    FireWall = 12,
    CannonballStrike = 13,
    MegaFlame = 14,
    DoubleFlame = 15,
    WaterJet = 16,
    GesyerBlast = 17,
    IcicleBlast = 18,
    HealBubble = 19,
    HealingRay = 20,
    CleansingMist = 21,
    RejuvenatingRay = 22,
    DrainingBlast = 23,
    MeteorRain = 24,
    Snowball = 25,
    Wall = 26,
    SuperWall = 27,
    GigaWall = 28,
    AtkUp = 29,
    DefUp = 30,
    RockBlast = 31,
    FuryStrike = 32,
    Earthquake = 33,
    Guard = 34,
    Grow = 35,
    PowerTrip = 36,
    AirBlast = 37,
    SonicBoom = 38,
    SandBlast = 39,
    SlimeBlast = 40,
    PoisonMist = 41,
    VenomBlast = 42,
    DeadlyWound = 43,
    Hurricane = 44,
    CriticalCut = 45,
    Osmosis = 46,
    DarkBlast = 47,
    BlackHole = 48,
    ShadowClaw = 49,
    DarkRain = 50,
    BlindingLight = 51,
    LightBarrier = 52,
    HealingLight = 53,
    HeavenStrike = 54,
    LightPillar = 55,
};

inline constexpr ESkill kFirstSkill = ESkill::None;
inline constexpr ESkill kLastSkill = ESkill::LightPillar;
inline constexpr int kSkillCount = static_cast<int>(kLastSkill) + 1;

// True for every identifier the skill table has a row for, None included.
constexpr bool IsValidSkill(int value)
{
    return value >= static_cast<int>(kFirstSkill) && value <= static_cast<int>(kLastSkill);
}

}  // namespace wyrm
