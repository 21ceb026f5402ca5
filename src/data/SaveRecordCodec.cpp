/*
 * Turns a CGameData into compact JSON text and back. Writing appends each field straight to a
 * JsonText buffer; reading parses the text into a tree and walks it with small Read functions that
 * mirror the Write ones. Both sides share key names and the SaveRecordCodec caps, so a changed
 * key, shape or cap has to be changed on both. A structural fault such as a missing required key,
 * a wrong type or an over-long list rejects the whole record, while a well-formed value outside
 * its game range is replaced or dropped where a reader has a rule for it.
 */
#include "data/SaveRecordCodec.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "data/BigNumberValue.h"
#include "data/BoardLimits.h"
#include "data/CPlayerData.h"
#include "data/EItemType.h"
#include "platform/JsonLimits.h"
#include "platform/Log.h"
#include "treasure/ECrateType.h"

namespace wyrm
{
namespace
{

using In = nlohmann::json;

// The keys in this block are used by both the writer and the reader. Renaming one makes existing
// saves that carry the old name fail to load, because each is looked up as a required member.
constexpr const char* kFormatKey = "format";
constexpr const char* kVersionKey = "version";
constexpr const char* kIndexListKey = "m_MonsterIndexList";
constexpr const char* kLevelListKey = "m_MonsterLevelList";
constexpr const char* kElementListKey = "m_AllElementUpgradeList";
constexpr const char* kUpgradeLevelsKey = "m_UpgradeList";
constexpr const char* kSlotListKey = "m_MonsterList";
constexpr const char* kSkillKey = "m_Skill";
constexpr const char* kAreaKey = "subGroupIndex";
constexpr const char* kSlotKey = "slotIndex";

// Marks an empty board slot, in the kind list and the level list alike.
constexpr int kNone = -1;
// The kLast limits are inclusive, to match InRange, which accepts both of its ends; hence the
// minus one on each count.
constexpr int kLastKind = BoardLimits::kKindCount - 1;
constexpr int kLastSpawnKind = BoardLimits::kSpawnableKindCount - 1;
constexpr int kLastArea = BoardLimits::kAreaCount - 1;
constexpr int kLastSlot = BoardLimits::kSlotsPerArea - 1;
constexpr int kMaxLevel = BoardLimits::kMaxLevel;
constexpr int kLastItem = static_cast<int>(kLastItemType);
constexpr int kLastCrate = static_cast<int>(ECrateType::Legendary);

bool InRange(int value, int lo, int hi)
{
    return value >= lo && value <= hi;
}

// ---------------------------------------------------------------------------------------------
// Writing. The text is built directly rather than through a JSON tree: a full board is about a
// thousand small values, and a tree would cost an allocation for each of them on every save.

// Appends compact JSON; commas are placed by the writer, so callers only say what comes next.
class JsonText
{
public:
    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }

    void Key(const char* key)
    {
        // The key is written without escaping, so it must not contain quotes, backslashes or
        // control characters. The separator belongs in front of the key; m_AfterKey then stops the
        // value from adding a second one.
        Separate();
        m_Text += '"';
        m_Text += key;
        m_Text += "\":";
        m_AfterKey = true;
    }

    void Int(int value) { Number(value); }
    // Shortest text that reads back to the same value; non-finite values are written as 0.
    void Float(float value) { Number(std::isfinite(value) ? value : 0.0f); }
    // JSON has no notation for NaN or infinity, so writing one as it is would make the whole file
    // unparsable.
    void Double(double value) { Number(std::isfinite(value) ? value : 0.0); }

    void Bool(bool value)
    {
        Separate();
        m_Text += value ? "true" : "false";
    }

    void Null()
    {
        Separate();
        m_Text += "null";
    }

    // Escaped by the JSON library; bytes that are not UTF-8 become replacement characters
    // instead of failing the whole save.
    void Text(const std::string& text)
    {
        Separate();
        m_Text += In(text).dump(-1, ' ', false, In::error_handler_t::replace);
    }

    // Moves the buffer out, so this must be the last call on the writer.
    std::string Take() { return std::move(m_Text); }

private:
    // Runs before every key, value and opening bracket. For {"a":1,"b":[2,3]} the key a follows an
    // opening bracket and 1 follows a key, so neither gets a comma; b follows a finished value and
    // does; 2 is first in its array and 3 is not.
    void Separate()
    {
        if (!m_First && !m_AfterKey)
        {
            m_Text += ',';
        }
        m_First = false;
        m_AfterKey = false;
    }

    void Open(char bracket)
    {
        Separate();
        m_Text += bracket;
        // Set after Separate, which has just cleared it, so that the first item inside the new
        // container gets no comma.
        m_First = true;
    }

    void Close(char bracket)
    {
        m_Text += bracket;
        // A closed container counts as a finished item of its parent, so the next sibling needs a
        // comma. This also covers an empty container, where m_First is still true, and it is why
        // no stack of nesting levels is needed.
        m_First = false;
    }

    // T stays the caller's own type, which matters for float: 0.1f is written as 0.1, whereas
    // widened to double it would become 0.10000000149011612.
    template <class T>
    void Number(T value)
    {
        Separate();
        // Room for the longest shortest-form double, 24 characters, and for any 32-bit integer, so
        // the conversion cannot run out of space and the error code needs no check. The output
        // does not depend on the locale.
        char buffer[32];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        m_Text.append(buffer, result.ptr);
    }

    std::string m_Text;
    bool m_First = true;
    bool m_AfterKey = false;
};

// The leading entries that fit the reader's cap; cutting is logged because it loses progress.
template <class List, class Write>
void WriteList(JsonText& out, const List& list, std::size_t cap, const char* field, Write write)
{
    // ReadList rejects a list longer than its cap, and with it the whole record. Cutting here
    // gives up the tail to keep the rest of the save loadable.
    if (list.size() > cap)
    {
        Log::Warning(std::string("Save record list ") + field + " has " +
                     std::to_string(list.size()) + " entries; only the first " +
                     std::to_string(cap) + " are saved");
    }
    out.BeginArray();
    const std::size_t count = std::min(list.size(), cap);
    for (std::size_t i = 0; i < count; ++i)
    {
        write(out, list[i]);
    }
    out.EndArray();
}

// An absent list is written as null and an empty one as [], so the two stay distinct after
// reading: OptionalMember turns null back into an absent value.
template <class List, class Write>
void WriteOptionalList(JsonText& out, const std::optional<List>& list, std::size_t cap,
                       const char* field, Write write)
{
    if (list.has_value())
    {
        WriteList(out, *list, cap, field, write);
    }
    else
    {
        out.Null();
    }
}

void WriteIntEntry(JsonText& out, int value)
{
    out.Int(value);
}

void WriteInts(JsonText& out, const std::vector<int>& list, std::size_t cap, const char* field)
{
    WriteList(out, list, cap, field, WriteIntEntry);
}

// A text cut to the reader's cap without splitting a UTF-8 sequence.
void WriteText(JsonText& out, const std::optional<std::string>& text, const char* field)
{
    if (!text.has_value())
    {
        out.Null();
        return;
    }
    if (text->size() <= SaveRecordCodec::kMaxTextBytes)
    {
        out.Text(*text);
        return;
    }
    // ReadText refuses a longer text and would fail the whole load, so the text is shortened now.
    Log::Warning(std::string("Save record text ") + field + " is too long; it is cut");
    std::size_t end = SaveRecordCodec::kMaxTextBytes;
    // Looks at the first byte that would be dropped. If it is a continuation byte (binary
    // 10xxxxxx), the cut falls inside a character, so it moves back to that character's lead byte.
    // With a two-byte character on the last kept and first dropped positions, end steps back by
    // one and the character is left out whole.
    while (end > 0 && (static_cast<unsigned char>((*text)[end]) & 0xC0) == 0x80)
    {
        --end;
    }
    out.Text(text->substr(0, end));
}

void WriteDate(JsonText& out, const DateTime& date)
{
    // A time outside the range is moved to the nearer limit before formatting. The date is a
    // required field, and ReadProgress rejects the entire record if its text does not parse.
    const std::int64_t ms = std::clamp(date.UnixMilliseconds(), DateTime::kZeroUnixMilliseconds,
                                       DateTime::kMaxUnixMilliseconds);
    out.Text(DateTime::FromUnixMilliseconds(ms).ToIso8601());
}

// Shared shape for board areas and kind lines: two lists in one object, paired by position. The
// cap applies to each list separately, and the field name is used only in the log message.
void WriteKindLevels(JsonText& out, const MonsterSaveData& line, std::size_t cap, const char* field)
{
    out.BeginObject();
    out.Key(kIndexListKey);
    WriteInts(out, line.m_MonsterIndexList, cap, field);
    out.Key(kLevelListKey);
    WriteInts(out, line.m_MonsterLevelList, cap, field);
    out.EndObject();
}

// Fixes the cap and log name so that the function has the two-parameter form WriteList calls for
// each entry; WriteKindLine does the same with its own cap.
void WriteBoardArea(JsonText& out, const MonsterSaveData& area)
{
    WriteKindLevels(out, area, SaveRecordCodec::kMaxSlotsPerArea, "m_MonsterSaveData");
}

void WriteKindLine(JsonText& out, const MonsterSaveData& line)
{
    WriteKindLevels(out, line, SaveRecordCodec::kMaxKindLineEntries, "m_MonsterUnlockedList");
}

// An object holding one list under one key: the shape of the record's nested list types.
template <class List, class Write>
void WriteListObject(JsonText& out, const char* key, const List& list, std::size_t cap,
                     const char* field, Write write)
{
    out.BeginObject();
    out.Key(key);
    WriteList(out, list, cap, field, write);
    out.EndObject();
}

// Innermost level of the upgrade data. Its key, m_UpgradeList, is also the name of the record's
// outer list, so the nesting reads m_UpgradeList, m_AllElementUpgradeList, m_UpgradeList.
void WriteUpgradeLevels(JsonText& out, const UpgradeDataList& element)
{
    WriteListObject(out, kUpgradeLevelsKey, element.m_UpgradeList,
                    SaveRecordCodec::kMaxUpgradeKinds, "m_UpgradeList", WriteIntEntry);
}

void WriteUpgradeGroup(JsonText& out, const SubgroupDataList& group)
{
    WriteListObject(out, kElementListKey, group.m_AllElementUpgradeList,
                    SaveRecordCodec::kMaxUpgradeElements, "m_UpgradeList", WriteUpgradeLevels);
}

// Skills are stored by enum number, so renumbering ESkill would change the meaning of existing
// saves.
void WriteSkill(JsonText& out, ESkill skill)
{
    out.Int(static_cast<int>(skill));
}

void WriteSkillSlot(JsonText& out, const MonsterSkillList& slot)
{
    WriteListObject(out, kSkillKey, slot.m_Skill, SaveRecordCodec::kMaxSkillsPerSlot,
                    "m_MonsterSkillSaveData", WriteSkill);
}

void WriteSkillArea(JsonText& out, const MonsterSkillSaveData& area)
{
    // One area comes out as {"m_MonsterList":[{"m_Skill":[...]},...]}, with one inner object per
    // board slot.
    WriteListObject(out, kSlotListKey, area.m_MonsterList, SaveRecordCodec::kMaxSlotsPerArea,
                    "m_MonsterSkillSaveData", WriteSkillSlot);
}

void WriteTeamMember(JsonText& out, const SubGroupAndSlotIndex& member)
{
    out.BeginObject();
    out.Key(kAreaKey);
    out.Int(member.subGroupIndex);
    out.Key(kSlotKey);
    out.Int(member.slotIndex);
    out.EndObject();
}

void WriteFlag(JsonText& out, bool flag)
{
    out.Bool(flag);
}

// Writes lists that may be absent from the record. The key is always emitted, with null standing
// for absence, so Key is always followed by exactly one value, as JsonText needs.
void WriteLists(JsonText& out, const CGameData& r)
{
    using C = SaveRecordCodec;
    out.Key("m_MonsterSaveData");
    WriteOptionalList(out, r.m_MonsterSaveData, C::kMaxAreas, "m_MonsterSaveData", WriteBoardArea);
    out.Key("m_MonsterUnlockedList");
    WriteOptionalList(out, r.m_MonsterUnlockedList, C::kMaxKindLines, "m_MonsterUnlockedList",
                      WriteKindLine);
    out.Key("m_UpgradeList");
    WriteOptionalList(out, r.m_UpgradeList, C::kMaxUpgradeGroups, "m_UpgradeList",
                      WriteUpgradeGroup);
    out.Key("m_MonsterSkillSaveData");
    WriteOptionalList(out, r.m_MonsterSkillSaveData, C::kMaxAreas, "m_MonsterSkillSaveData",
                      WriteSkillArea);
    out.Key("m_SelectedBattleDragonGroupAndSlotIndex");
    WriteOptionalList(out, r.m_SelectedBattleDragonGroupAndSlotIndex, C::kMaxTeam,
                      "m_SelectedBattleDragonGroupAndSlotIndex", WriteTeamMember);
    out.Key("m_UnlockedDragonElement");
    WriteOptionalList(out, r.m_UnlockedDragonElement, C::kMaxElements, "m_UnlockedDragonElement",
                      WriteFlag);
    out.Key("m_SpawnIndex");
    WriteOptionalList(out, r.m_SpawnIndex, C::kMaxSpawnEntries, "m_SpawnIndex", WriteIntEntry);
}

// The key strings here must match those in the Read functions letter for letter. Their order is
// free, since the reader finds fields by name. If a new field is read as a required member, saves
// written before it existed will no longer load; OptionalMember avoids that.
void WriteRecord(JsonText& out, const CGameData& r)
{
    using C = SaveRecordCodec;
    out.BeginObject();
    out.Key(kFormatKey);
    // ReadHeader checks this name and the version for equality before it reads anything else, so
    // raising kVersion makes every earlier save unloadable unless the reader is extended too.
    out.Text(std::string(C::kFormatName));
    out.Key(kVersionKey);
    out.Int(C::kVersion);
    out.Key("m_CurrentCoinNotation");
    out.Int(static_cast<std::int32_t>(r.m_CurrentCoinNotation));
    out.Key("m_CurrentCoinValue");
    out.Float(r.m_CurrentCoinValue);
    WriteLists(out, r);
    out.Key("m_UnlockedSubgroupIndex");
    out.Int(r.m_UnlockedSubgroupIndex);
    out.Key("m_CurrentSubGroupIndex");
    out.Int(r.m_CurrentSubGroupIndex);
    out.Key("m_Gem");
    out.Int(r.m_Gem);
    out.Key("m_LastLoginDate");
    WriteDate(out, r.m_LastLoginDate);
    out.Key("m_PlayerName");
    WriteText(out, r.m_PlayerName, "m_PlayerName");
    out.Key("m_PlayerRank");
    out.Int(r.m_PlayerRank);
    out.Key("m_WinAmount");
    out.Int(r.m_WinAmount);
    out.Key("m_TutorialIndex");
    out.Int(r.m_TutorialIndex);
    out.Key("m_HasFinishedTutorial");
    out.Bool(r.m_HasFinishedTutorial);
    out.Key("m_HasRatedGame");
    out.Bool(r.m_HasRatedGame);
    out.Key("m_MusicVolumeDecrease");
    out.Float(r.m_MusicVolumeDecrease);
    out.Key("m_SoundVolumeDecrease");
    out.Float(r.m_SoundVolumeDecrease);
    out.Key("m_CrateTimePassed");
    out.Double(r.m_CrateTimePassed);
    out.Key("m_BattleEnergyTimePassed");
    out.Double(r.m_BattleEnergyTimePassed);
    out.Key("m_FreeCrateTimePassed");
    out.Double(r.m_FreeCrateTimePassed);
    out.Key("m_ShowIntAdTimePassed");
    out.Double(r.m_ShowIntAdTimePassed);
    out.Key("m_HasActivatedCrateTimer");
    out.Bool(r.m_HasActivatedCrateTimer);
    out.Key("m_ActivatedCrateIndex");
    out.Int(r.m_ActivatedCrateIndex);
    out.Key("m_CrateWatchAdAmount");
    out.Int(r.m_CrateWatchAdAmount);
    out.Key("m_CrateIndexList");
    WriteOptionalList(out, r.m_CrateIndexList, C::kMaxCrates, "m_CrateIndexList", WriteIntEntry);
    out.Key("m_TotalWatchAdCount");
    out.Int(r.m_TotalWatchAdCount);
    out.Key("m_EnablePushNotification");
    out.Bool(r.m_EnablePushNotification);
    out.Key("m_PushNotificationOfflineGold");
    WriteText(out, r.m_PushNotificationOfflineGold, "m_PushNotificationOfflineGold");
    out.Key("m_PushNotificationFreeCrateID");
    WriteText(out, r.m_PushNotificationFreeCrateID, "m_PushNotificationFreeCrateID");
    out.Key("m_EnableAutoFight");
    out.Bool(r.m_EnableAutoFight);
    out.Key("m_ClaimedNewsletterGemReward");
    out.Bool(r.m_ClaimedNewsletterGemReward);
    out.Key("m_SubscribedEmail");
    out.Bool(r.m_SubscribedEmail);
    out.Key("m_HighestMergeLevelReached");
    out.Int(r.m_HighestMergeLevelReached);
    out.Key("m_ItemLevelList");
    // The three item lists are not optional in the record: an empty one is written as [], and the
    // reader does not accept null for them.
    WriteInts(out, r.m_ItemLevelList, C::kMaxItemEntries, "m_ItemLevelList");
    out.Key("m_ItemCountList");
    WriteInts(out, r.m_ItemCountList, C::kMaxItemEntries, "m_ItemCountList");
    out.Key("m_EquippedItemIndex");
    WriteInts(out, r.m_EquippedItemIndex, C::kMaxItemEntries, "m_EquippedItemIndex");
    out.Key("m_PermaEarningLevel");
    out.Int(r.m_PermaEarningLevel);
    out.Key("m_PermaOfflineMaxHour");
    out.Int(r.m_PermaOfflineMaxHour);
    out.EndObject();
}

// ---------------------------------------------------------------------------------------------
// Reading. Any structural fault throws NotLoaded, which Parse turns into "not loaded"; it never
// leaves this file.

struct NotLoaded
{
};

// The single place that raises NotLoaded. It unwinds through all nested Read functions, so none of
// them has to pass an error back.
void Require(bool condition)
{
    if (!condition)
    {
        throw NotLoaded{};
    }
}

// Returns a reference into the parsed document, valid only while that document lives. A value that
// is not an object has no members to find, so it fails here as well.
const In& Member(const In& object, const char* key)
{
    const auto found = object.find(key);
    Require(found != object.end());
    return *found;
}

// Missing and null both mean the value is absent.
const In* OptionalMember(const In& object, const char* key)
{
    // A value that is not an object also yields end() and would look like an absent member, so the
    // caller has to pass a checked object. RecordReader does this for the root.
    const auto found = object.find(key);
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

const In& Object(const In& value)
{
    Require(value.is_object());
    return value;
}

int ReadInt(const In& value)
{
    constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    // The unsigned case comes first because the parser stores non-negative integers as unsigned
    // 64-bit. Read as signed, 18446744073709551615 would turn into -1 and pass the range check
    // below.
    if (value.is_number_unsigned())
    {
        const auto number = value.get<std::uint64_t>();
        Require(number <= static_cast<std::uint64_t>(kMax));
        return static_cast<int>(number);
    }
    // A number with a fraction or exponent, such as 1.0, is a float to the library and is refused,
    // not rounded.
    Require(value.is_number_integer());
    const auto number = value.get<std::int64_t>();
    Require(number >= kMin && number <= kMax);
    return static_cast<int>(number);
}

double ReadDouble(const In& value)
{
    // Accepts integers too: JsonText writes 1.0 as 1, which the parser stores as an integer.
    Require(value.is_number());
    const auto number = value.get<double>();
    return std::isfinite(number) ? number : 0.0;
}

float ReadFloat(const In& value)
{
    const double number = ReadDouble(value);
    // Converting a double beyond float's range is undefined, so 1e39, above the float maximum of
    // about 3.4e38, becomes 0 instead.
    return std::fabs(number) <= std::numeric_limits<float>::max() ? static_cast<float>(number)
                                                                  : 0.0f;
}

bool ReadBool(const In& value)
{
    // Only true and false count; 0 or 1 in place of a flag rejects the record.
    Require(value.is_boolean());
    return value.get<bool>();
}

std::string ReadText(const In& value)
{
    Require(value.is_string());
    const auto& text = value.get_ref<const In::string_t&>();
    // The cap counts bytes of the decoded string, not characters or escaped length, which is the
    // same measure WriteText uses.
    Require(text.size() <= SaveRecordCodec::kMaxTextBytes);
    return text;
}

template <class T, class Read>
std::vector<T> ReadList(const In& value, std::size_t cap, Read read)
{
    // The size is checked before reserve, so the cap also bounds the memory a file can request
    // here.
    Require(value.is_array() && value.size() <= cap);
    std::vector<T> list;
    list.reserve(value.size());
    for (const In& entry : value)
    {
        // A single entry with a structural fault throws and abandons the whole record, not just
        // this list. Entries that are merely out of range are up to the read function to replace.
        list.push_back(read(entry));
    }
    return list;
}

std::vector<int> ReadInts(const In& value, std::size_t cap)
{
    return ReadList<int>(value, cap, ReadInt);
}

template <class T, class Read>
std::optional<std::vector<T>> ReadOptionalList(const In& object, const char* key, std::size_t cap,
                                               Read read)
{
    // Only a missing or null member gives an absent list. Anything else under the key must be a
    // proper array, or the load fails.
    const In* value = OptionalMember(object, key);
    if (value == nullptr)
    {
        return std::nullopt;
    }
    return ReadList<T>(*value, cap, read);
}

std::optional<std::string> ReadOptionalText(const In& object, const char* key)
{
    const In* value = OptionalMember(object, key);
    return value == nullptr ? std::nullopt : std::optional<std::string>(ReadText(*value));
}

// A slot either holds a dragon (kind 0..5, level 1..30) or is empty (-1, -1). Missing entries of
// the shorter list count as empty, so the two lists always come back the same length.
MonsterSaveData ReadBoardArea(const In& value)
{
    const In& area = Object(value);
    MonsterSaveData slots;
    slots.m_MonsterIndexList =
        ReadInts(Member(area, kIndexListKey), SaveRecordCodec::kMaxSlotsPerArea);
    slots.m_MonsterLevelList =
        ReadInts(Member(area, kLevelListKey), SaveRecordCodec::kMaxSlotsPerArea);
    // Kinds [2, 7, 4] with levels [5, 3] are padded to levels [5, 3, -1]. Kind 7 is unknown and
    // the third slot has no level, so the result is kinds [2, -1, -1] and levels [5, -1, -1].
    const std::size_t count =
        std::max(slots.m_MonsterIndexList.size(), slots.m_MonsterLevelList.size());
    slots.m_MonsterIndexList.resize(count, kNone);
    slots.m_MonsterLevelList.resize(count, kNone);
    for (std::size_t i = 0; i < count; ++i)
    {
        // References, so that the reset below changes both lists together and a slot never keeps a
        // kind without a level or the reverse.
        int& kind = slots.m_MonsterIndexList[i];
        int& level = slots.m_MonsterLevelList[i];
        if (!InRange(kind, 0, kLastKind) || !InRange(level, 1, kMaxLevel))
        {
            kind = kNone;
            level = kNone;
        }
    }
    return slots;
}

// Removes the offending entries instead of replacing them, so later ones move up: [0, 9, 3]
// limited to -1..5 becomes [0, 3]. Use it only where an entry's position carries no meaning.
std::vector<int> KeepInRange(std::vector<int> list, int lo, int hi)
{
    std::erase_if(list, [lo, hi](int value) { return !InRange(value, lo, hi); });
    return list;
}

MonsterSaveData ReadKindLine(const In& value)
{
    const In& line = Object(value);
    MonsterSaveData kinds;
    // Each list is filtered by itself, and unlike a board area the two are not padded to a common
    // length. Here -1 is an accepted kind and 0 an accepted level.
    kinds.m_MonsterIndexList =
        KeepInRange(ReadInts(Member(line, kIndexListKey), SaveRecordCodec::kMaxKindLineEntries),
                    kNone, kLastKind);
    kinds.m_MonsterLevelList = KeepInRange(
        ReadInts(Member(line, kLevelListKey), SaveRecordCodec::kMaxKindLineEntries), 0, kMaxLevel);
    return kinds;
}

UpgradeDataList ReadUpgradeLevels(const In& value)
{
    UpgradeDataList levels;
    levels.m_UpgradeList =
        ReadInts(Member(Object(value), kUpgradeLevelsKey), SaveRecordCodec::kMaxUpgradeKinds);
    return levels;
}

SubgroupDataList ReadUpgradeGroup(const In& value)
{
    SubgroupDataList group;
    group.m_AllElementUpgradeList =
        ReadList<UpgradeDataList>(Member(Object(value), kElementListKey),
                                  SaveRecordCodec::kMaxUpgradeElements, ReadUpgradeLevels);
    return group;
}

ESkill ReadSkill(const In& value)
{
    const int skill = ReadInt(value);
    // The number is checked before the cast, so an unknown skill turns into None and the slot
    // keeps its place in the list.
    return IsValidSkill(skill) ? static_cast<ESkill>(skill) : ESkill::None;
}

MonsterSkillList ReadSkillSlot(const In& value)
{
    MonsterSkillList slot;
    // Replaces the default empty slots with as many entries as the file holds, which may be fewer
    // than four. SetSkillList restores the full count the next time it is given skills for such a
    // slot.
    slot.m_Skill = ReadList<ESkill>(Member(Object(value), kSkillKey),
                                    SaveRecordCodec::kMaxSkillsPerSlot, ReadSkill);
    return slot;
}

MonsterSkillSaveData ReadSkillArea(const In& value)
{
    MonsterSkillSaveData area;
    area.m_MonsterList = ReadList<MonsterSkillList>(
        Member(Object(value), kSlotListKey), SaveRecordCodec::kMaxSlotsPerArea, ReadSkillSlot);
    return area;
}

SubGroupAndSlotIndex ReadTeamMember(const In& value)
{
    const In& member = Object(value);
    const int area = ReadInt(Member(member, kAreaKey));
    const int slot = ReadInt(Member(member, kSlotKey));
    // Area and slot only make sense as a pair, so one bad half replaces both with the default
    // value. The entry itself stays, which keeps the other team members in their positions.
    if (!InRange(area, 0, kLastArea) || !InRange(slot, 0, kLastSlot))
    {
        return SubGroupAndSlotIndex{};
    }
    return SubGroupAndSlotIndex(area, slot);
}

int ReadSpawnKind(const In& value)
{
    const int kind = ReadInt(value);
    // An unknown kind becomes 0, itself a real kind, so the list keeps its length. The upper limit
    // is the last spawnable kind, which is set apart from the last kind allowed on the board.
    return InRange(kind, 0, kLastSpawnKind) ? kind : 0;
}

int ReadCrate(const In& value)
{
    const int crate = ReadInt(value);
    return InRange(crate, 0, kLastCrate) ? crate : 0;
}

// Raises negative entries to 0 without removing them, so each figure stays at its index: [4, -3,
// 2] becomes [4, 0, 2].
std::vector<int> NonNegative(std::vector<int> list)
{
    for (int& value : list)
    {
        value = std::max(value, 0);
    }
    return list;
}

// Unknown kinds become empty slots, and so does a kind already held by an earlier slot.
std::vector<int> ReadEquipment(const In& value)
{
    std::vector<int> slots = ReadInts(value, SaveRecordCodec::kMaxItemEntries);
    for (std::size_t i = 0; i < slots.size(); ++i)
    {
        // Searches only the slots before i, which this loop has already corrected. The first
        // holder of a kind therefore keeps it, and later ones lose it.
        const bool repeated =
            std::find(slots.begin(), slots.begin() + i, slots[i]) != slots.begin() + i;
        // 0 means an empty slot and is exempt from the duplicate rule, as several slots may be
        // empty. With 3 a known kind, [3, 0, -1, 3] becomes [3, 0, 0, 0].
        if (!InRange(slots[i], 0, kLastItem) || (slots[i] != 0 && repeated))
        {
            slots[i] = 0;
        }
    }
    return slots;
}

// Reads the record's own fields of one document.
class RecordReader
{
public:
    // Rejects a root that is not an object, so the accessors can rely on one. Only a reference is
    // kept, so the document has to outlive the reader.
    explicit RecordReader(const In& root) : m_Root(Object(root)) {}

    int Int(const char* key) const { return ReadInt(Member(m_Root, key)); }
    // For amounts that cannot be negative: -5 is read as 0, while a missing or non-integer value
    // still fails the load.
    int Count(const char* key) const { return std::max(Int(key), 0); }
    int Area(const char* key) const
    {
        // An area index past the board falls back to area 0 instead of rejecting the save.
        const int area = Int(key);
        return InRange(area, 0, kLastArea) ? area : 0;
    }
    bool Bool(const char* key) const { return ReadBool(Member(m_Root, key)); }
    float Float(const char* key) const { return ReadFloat(Member(m_Root, key)); }
    double Double(const char* key) const { return ReadDouble(Member(m_Root, key)); }
    const In& Value(const char* key) const { return Member(m_Root, key); }
    const In& Root() const { return m_Root; }

private:
    // Refers to the document owned by Parse, which stays alive until ReadRecord has returned.
    const In& m_Root;
};

void ReadHeader(const RecordReader& in)
{
    const In& format = in.Value(kFormatKey);
    // The type test must come first, since get_ref throws a library exception when the value is
    // not a string.
    Require(format.is_string() &&
            format.get_ref<const In::string_t&>() == SaveRecordCodec::kFormatName);
    Require(in.Int(kVersionKey) == SaveRecordCodec::kVersion);
}

void ReadCoins(const RecordReader& in, CGameData& r)
{
    const int notation = in.Int("m_CurrentCoinNotation");
    // Read before the notation is judged, so a missing coin value fails the load whatever the
    // notation is.
    r.m_CurrentCoinValue = in.Float("m_CurrentCoinValue");
    if (InRange(notation, 0, BigNumberValue::MaxNotation))
    {
        r.m_CurrentCoinNotation = static_cast<ENumberNotation>(notation);
    }
    else
    {
        // Value and notation together form one amount. Without a known notation the value has no
        // scale, so both are reset rather than keeping a figure of the wrong size.
        r.m_CurrentCoinNotation = ENumberNotation::None;
        r.m_CurrentCoinValue = 0.0f;
    }
}

// The optional lists may be missing or null and then stay absent in the record. The three item
// lists at the end go through Value, so for them a missing key rejects the save.
void ReadLists(const RecordReader& in, CGameData& r)
{
    using C = SaveRecordCodec;
    const In& root = in.Root();
    r.m_MonsterSaveData =
        ReadOptionalList<MonsterSaveData>(root, "m_MonsterSaveData", C::kMaxAreas, ReadBoardArea);
    r.m_MonsterUnlockedList = ReadOptionalList<MonsterSaveData>(root, "m_MonsterUnlockedList",
                                                                C::kMaxKindLines, ReadKindLine);
    r.m_UpgradeList = ReadOptionalList<SubgroupDataList>(root, "m_UpgradeList",
                                                         C::kMaxUpgradeGroups, ReadUpgradeGroup);
    r.m_MonsterSkillSaveData = ReadOptionalList<MonsterSkillSaveData>(
        root, "m_MonsterSkillSaveData", C::kMaxAreas, ReadSkillArea);
    r.m_SelectedBattleDragonGroupAndSlotIndex = ReadOptionalList<SubGroupAndSlotIndex>(
        root, "m_SelectedBattleDragonGroupAndSlotIndex", C::kMaxTeam, ReadTeamMember);
    r.m_UnlockedDragonElement =
        ReadOptionalList<bool>(root, "m_UnlockedDragonElement", C::kMaxElements, ReadBool);
    r.m_SpawnIndex =
        ReadOptionalList<int>(root, "m_SpawnIndex", C::kMaxSpawnEntries, ReadSpawnKind);
    r.m_CrateIndexList = ReadOptionalList<int>(root, "m_CrateIndexList", C::kMaxCrates, ReadCrate);
    r.m_ItemLevelList = NonNegative(ReadInts(in.Value("m_ItemLevelList"), C::kMaxItemEntries));
    r.m_ItemCountList = NonNegative(ReadInts(in.Value("m_ItemCountList"), C::kMaxItemEntries));
    r.m_EquippedItemIndex = ReadEquipment(in.Value("m_EquippedItemIndex"));
}

void ReadProgress(const RecordReader& in, CGameData& r)
{
    r.m_UnlockedSubgroupIndex = in.Area("m_UnlockedSubgroupIndex");
    r.m_CurrentSubGroupIndex = in.Area("m_CurrentSubGroupIndex");
    // Limited at both ends: Count lifts negatives to 0, and min caps the top at kMaxGems.
    r.m_Gem = std::min(in.Count("m_Gem"), CPlayerData::kMaxGems);
    const std::optional<DateTime> date =
        DateTime::ParseIso8601(ReadText(in.Value("m_LastLoginDate")));
    // An unreadable date is treated as a structural fault with no fallback value, so it rejects
    // the whole save.
    Require(date.has_value());
    r.m_LastLoginDate = *date;
    // A missing or null name stays absent, which is not the same as an empty string.
    r.m_PlayerName = ReadOptionalText(in.Root(), "m_PlayerName");
    r.m_PlayerRank = in.Count("m_PlayerRank");
    r.m_WinAmount = in.Count("m_WinAmount");
    r.m_TutorialIndex = in.Count("m_TutorialIndex");
    r.m_HasFinishedTutorial = in.Bool("m_HasFinishedTutorial");
    r.m_HasRatedGame = in.Bool("m_HasRatedGame");
    r.m_HighestMergeLevelReached = std::min(in.Count("m_HighestMergeLevelReached"), kMaxLevel);
    r.m_PermaEarningLevel = in.Count("m_PermaEarningLevel");
    r.m_PermaOfflineMaxHour = in.Count("m_PermaOfflineMaxHour");
}

// Durations and volumes are checked only for being numbers, with non-finite or, for float,
// oversized ones read as 0. No upper or lower limit is applied here, so users of these fields see
// the stored figure.
void ReadTimersAndSettings(const RecordReader& in, CGameData& r)
{
    r.m_MusicVolumeDecrease = in.Float("m_MusicVolumeDecrease");
    r.m_SoundVolumeDecrease = in.Float("m_SoundVolumeDecrease");
    r.m_CrateTimePassed = in.Double("m_CrateTimePassed");
    r.m_BattleEnergyTimePassed = in.Double("m_BattleEnergyTimePassed");
    r.m_FreeCrateTimePassed = in.Double("m_FreeCrateTimePassed");
    r.m_ShowIntAdTimePassed = in.Double("m_ShowIntAdTimePassed");
    r.m_HasActivatedCrateTimer = in.Bool("m_HasActivatedCrateTimer");
    r.m_ActivatedCrateIndex = in.Count("m_ActivatedCrateIndex");
    r.m_CrateWatchAdAmount = in.Count("m_CrateWatchAdAmount");
    r.m_TotalWatchAdCount = in.Count("m_TotalWatchAdCount");
    r.m_EnablePushNotification = in.Bool("m_EnablePushNotification");
    r.m_PushNotificationOfflineGold = ReadOptionalText(in.Root(), "m_PushNotificationOfflineGold");
    r.m_PushNotificationFreeCrateID = ReadOptionalText(in.Root(), "m_PushNotificationFreeCrateID");
    r.m_EnableAutoFight = in.Bool("m_EnableAutoFight");
    r.m_ClaimedNewsletterGemReward = in.Bool("m_ClaimedNewsletterGemReward");
    r.m_SubscribedEmail = in.Bool("m_SubscribedEmail");
}

// Fills a fresh record, and any throw on the way discards it. A caller therefore gets a complete
// record or none, never a half-read one. The header comes first so that a foreign document or
// another version is turned away before its fields are interpreted.
CGameData ReadRecord(const In& document)
{
    const RecordReader in(document);
    ReadHeader(in);
    CGameData record;
    ReadCoins(in, record);
    ReadLists(in, record);
    ReadProgress(in, record);
    ReadTimersAndSettings(in, record);
    return record;
}

}  // namespace

std::string SaveRecordCodec::Serialise(const CGameData& record)
{
    JsonText out;
    WriteRecord(out, record);
    return out.Take();
}

std::optional<CGameData> SaveRecordCodec::Parse(std::string_view bytes)
{
    // The size limit applies before parsing, so an oversized file costs no parsing work or memory
    // for a tree.
    if (bytes.empty() || bytes.size() > kMaxFileBytes)
    {
        return std::nullopt;
    }
    // kMaxDepth has to leave room for the deepest data, which is six containers: the root, the
    // m_MonsterSkillSaveData array, an area object, its m_MonsterList array, a slot object and its
    // m_Skill array. Upgrade data nests equally deep.
    const std::optional<In> document = JsonLimits::ParseShallow(bytes, kMaxDepth);
    if (!document.has_value())
    {
        return std::nullopt;
    }
    try
    {
        return ReadRecord(*document);
    }
    catch (const NotLoaded&)
    {
        return std::nullopt;
    }
    catch (const In::exception&)
    {
        return std::nullopt;
    }
}

}  // namespace wyrm
