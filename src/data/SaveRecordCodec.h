#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "data/CGameData.h"

namespace wyrm
{

// The byte form of a save record: one compact JSON object headed by "format": "wyrmforge-save"
// and "version": 1, then every CGameData field under its own name (element records with their
// own field names, the last save time as ISO 8601 text, absent lists and texts as null).
//
// The reader is a fixed-schema reader for files that may be damaged or hostile. It answers
// nothing ("not loaded") for: more than kMaxFileBytes, JSON nested deeper than kMaxDepth, a
// wrong format name or version, a missing or mistyped field, an integer outside 32 bits, a list
// longer than its cap, a text longer than kMaxTextBytes or a bad date. So a bad file can never
// crash the game or make it allocate more than the caps allow. A missing or null list or text
// reads as absent; every other field must be there.
//
// Entries that are out of range inside an otherwise good file are made harmless, so nothing
// downstream can index past a table:
//   board slot (kind, level) not a dragon (0..5, 1..30) and not (-1, -1)  -> (-1, -1)
//   board area whose kind and level lists differ in length                 -> padded with (-1, -1)
//   discovered kinds: kinds outside -1..5 and levels outside 0..30        -> dropped
//   skills outside the skill table                                         -> None
//   equipped item outside the item kinds, or a kind already equipped      -> 0 (empty slot)
//   battle team member outside area 0..4 / slot 0..19                      -> (-1, -1)
//   spawn kind outside 0..3, crate outside None..Legendary                 -> 0
//   current / unlocked area outside 0..4                                   -> 0
//   negative item levels and counts, counters, rank or gems                -> 0 (gems cap 99999)
//   highest merge level                                                    -> clamped to 0..30
//   non-finite (or float-overflowing) mantissa, volumes and clocks        -> 0
//   coin notation outside 0..BigNumberValue::MaxNotation                   -> None with value 0
//
// The writer keeps to the same caps (longer lists and texts are cut, with a warning) and writes
// non-finite numbers as 0, so whatever the game saves it can read back.
class SaveRecordCodec
{
public:
    static constexpr std::string_view kFormatName = "wyrmforge-save";
    static constexpr int kVersion = 1;

    static constexpr std::size_t kMaxFileBytes = 256 * 1024;
    // The record's own nesting is 6 levels (record, upgrade groups, group, elements, element,
    // levels); anything deeper is not ours.
    static constexpr std::size_t kMaxDepth = 8;
    static constexpr std::size_t kMaxTextBytes = 256;

    // List caps, generous against the game's own sizes (5 areas of 20 slots, 4 skills, 10 x 10 x
    // 10 upgrades, 25 item kinds, 3 equip slots, 3 team members, 4 elements, 10 spawn entries).
    static constexpr std::size_t kMaxAreas = 16;
    static constexpr std::size_t kMaxSlotsPerArea = 64;
    static constexpr std::size_t kMaxKindLines = 16;
    static constexpr std::size_t kMaxKindLineEntries = 64;
    static constexpr std::size_t kMaxSkillsPerSlot = 8;
    static constexpr std::size_t kMaxUpgradeGroups = 16;
    static constexpr std::size_t kMaxUpgradeElements = 16;
    static constexpr std::size_t kMaxUpgradeKinds = 16;
    static constexpr std::size_t kMaxItemEntries = 64;
    static constexpr std::size_t kMaxCrates = 64;
    static constexpr std::size_t kMaxTeam = 8;
    static constexpr std::size_t kMaxElements = 16;
    static constexpr std::size_t kMaxSpawnEntries = 16;

    static std::string Serialise(const CGameData& record);
    static std::optional<CGameData> Parse(std::string_view bytes);
};

}  // namespace wyrm
