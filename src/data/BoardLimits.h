#pragma once

namespace wyrm
{

// Fixed sizes of the board, the dragon records and the upgrade tables, shared by every subsystem
// so that lists indexed by area, slot, kind or upgrade agree on their lengths.
struct BoardLimits
{
    static inline constexpr int kAreaCount = 5;
    static inline constexpr int kSlotsPerArea = 20;
    static inline constexpr int kMaxLevel = 30;
    // Fire, Earth, Water, Air, Dark, Light.
    static inline constexpr int kKindCount = 6;
    // Fire, Earth, Water and Air spawn on their own; Dark and Light only come from merges.
    static inline constexpr int kSpawnableKindCount = 4;
    static inline constexpr int kSkillSlotCount = 4;
    static inline constexpr int kTeamSize = 3;
    static inline constexpr int kEquipSlotCount = 3;
    // Upgrade groups held by the player: areas either share a group or own one.
    static inline constexpr int kUpgradeGroupCount = 10;
    // Positions in one upgrade list (spawn level, spawn rate, double spawn, then spares).
    static inline constexpr int kUpgradeKindCount = 10;
    // Entries per upgrade group, indexed by the spawn kind of the area (room to spare beyond
    // the four spawnable kinds).
    static inline constexpr int kUpgradeElementCount = 10;
};

}  // namespace wyrm
