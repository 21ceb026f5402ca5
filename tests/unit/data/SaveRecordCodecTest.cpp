/*
 * Sends save records through SaveRecordCodec and back, and checks what is refused, what is
 * repaired and what comes through unchanged. Most tests are tables: a row edits a parsed copy of a
 * good document, its raw text or the record itself, and the loop at the end of the test hands the
 * result to Parse. A wrong type, a missing required field or an oversized list makes the whole
 * file fail, while a number of the right type but outside the game's range is replaced and the
 * rest still loads. The last test changes the record before Serialise, so it covers the writer's
 * own repairs. Rows build a fresh document or record, so one row's edit can't leak into the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "data/BigNumberValue.h"
#include "data/SaveRecordCodec.h"
#include "platform/Log.h"
#include "support/SaveRecordFixtures.h"

namespace wyrm
{
namespace
{

using Json = nlohmann::json;

// Builds a new document on every call, so a case may edit it freely. The edits index straight into
// nested lists, which relies on the late-game record having them filled: the non-const operator[]
// of the JSON library pads a short array with nulls instead of failing.
Json FullJson()
{
    return Json::parse(SaveRecordCodec::Serialise(LateGameRecord()));
}

// Goes back through text because Parse takes file bytes, not a JSON tree. An edit therefore meets
// the same syntax, depth and type checks as a file from disk.
std::optional<CGameData> ParseJson(const Json& document)
{
    return SaveRecordCodec::Parse(document.dump());
}

// The parentheses matter: with braces the JSON library would take its initialiser-list constructor
// and wrap the vector in a second array.
Json IntList(std::size_t count, int value = 0)
{
    return Json(std::vector<int>(count, value));
}

// The file text with one top-level field's value replaced by raw text.
std::string WithValue(std::string bytes, const std::string& field, const std::string& raw)
{
    // The quotes and colon keep the field from matching inside a longer name. They also tie the
    // search to compact output, with no blank before or after the colon. The field has to be
    // present at this point.
    const std::string key = "\"" + field + "\":";
    const std::size_t start = bytes.find(key) + key.size();
    // The old value is taken to end at the next comma, so this suits a scalar field with another
    // field after it. Raw text is needed for numbers a Json value can't carry: 1e400 would become
    // infinity before it was ever written.
    bytes.replace(start, bytes.find(',', start) - start, raw);
    return bytes;
}

// An array nested `depth` levels deep.
std::string Nested(std::size_t depth)
{
    // Nested(3) gives "[[[]]]". Inside the top-level object, that text adds three levels to the
    // one already open.
    return std::string(depth, '[') + std::string(depth, ']');
}

// Makes one row from a member name: the stringised name for the failure message, and a lambda
// comparing that member in two records.
#define SAVE_FIELD(f)                                                         \
    {                                                                         \
#f, [](const CGameData& a, const CGameData& b) { return a.f == b.f; } \
    }

TEST(SaveRecordCodecTest, FullRecordReadsBackFieldForField)
{
    // Type-erases the comparison, so members of quite different types can sit in one list and be
    // checked by one loop.
    struct Field
    {
        std::string name;
        std::function<bool(const CGameData&, const CGameData&)> same;
    };
    // A member added to the record should get a row here. Without one, a difference can still show
    // in the whole-record comparison below, but no message would name the field.
    const std::vector<Field> fields = {
        SAVE_FIELD(m_CurrentCoinNotation),
        SAVE_FIELD(m_CurrentCoinValue),
        SAVE_FIELD(m_MonsterSaveData),
        SAVE_FIELD(m_MonsterUnlockedList),
        SAVE_FIELD(m_UpgradeList),
        SAVE_FIELD(m_MonsterSkillSaveData),
        SAVE_FIELD(m_SelectedBattleDragonGroupAndSlotIndex),
        SAVE_FIELD(m_UnlockedDragonElement),
        SAVE_FIELD(m_SpawnIndex),
        SAVE_FIELD(m_UnlockedSubgroupIndex),
        SAVE_FIELD(m_CurrentSubGroupIndex),
        SAVE_FIELD(m_Gem),
        SAVE_FIELD(m_LastLoginDate),
        SAVE_FIELD(m_PlayerName),
        SAVE_FIELD(m_PlayerRank),
        SAVE_FIELD(m_WinAmount),
        SAVE_FIELD(m_TutorialIndex),
        SAVE_FIELD(m_HasFinishedTutorial),
        SAVE_FIELD(m_HasRatedGame),
        SAVE_FIELD(m_MusicVolumeDecrease),
        SAVE_FIELD(m_SoundVolumeDecrease),
        SAVE_FIELD(m_CrateTimePassed),
        SAVE_FIELD(m_BattleEnergyTimePassed),
        SAVE_FIELD(m_FreeCrateTimePassed),
        SAVE_FIELD(m_ShowIntAdTimePassed),
        SAVE_FIELD(m_HasActivatedCrateTimer),
        SAVE_FIELD(m_ActivatedCrateIndex),
        SAVE_FIELD(m_CrateWatchAdAmount),
        SAVE_FIELD(m_CrateIndexList),
        SAVE_FIELD(m_TotalWatchAdCount),
        SAVE_FIELD(m_EnablePushNotification),
        SAVE_FIELD(m_PushNotificationOfflineGold),
        SAVE_FIELD(m_PushNotificationFreeCrateID),
        SAVE_FIELD(m_EnableAutoFight),
        SAVE_FIELD(m_ClaimedNewsletterGemReward),
        SAVE_FIELD(m_SubscribedEmail),
        SAVE_FIELD(m_HighestMergeLevelReached),
        SAVE_FIELD(m_ItemLevelList),
        SAVE_FIELD(m_ItemCountList),
        SAVE_FIELD(m_EquippedItemIndex),
        SAVE_FIELD(m_PermaEarningLevel),
        SAVE_FIELD(m_PermaOfflineMaxHour),
    };
    const CGameData written = LateGameRecord();
    const std::optional<CGameData> read =
        SaveRecordCodec::Parse(SaveRecordCodec::Serialise(written));
    // Stops here when the file is refused, since the loop below dereferences the optional.
    ASSERT_TRUE(read.has_value());
    // EXPECT rather than ASSERT, so one run reports all the fields that differ and not just the
    // first.
    for (const Field& field : fields)
    {
        SCOPED_TRACE(field.name);
        EXPECT_TRUE(field.same(written, *read));
    }
    // Backs up the list above by comparing the records as a whole.
    EXPECT_EQ(written, *read);
}

#undef SAVE_FIELD

TEST(SaveRecordCodecTest, FreshRecordKeepsItsAbsentListsAndTexts)
{
    // The braces pass a default-constructed record, in which the optional lists and texts are
    // unset. They have to come back unset, not as empty lists or empty strings, because the record
    // tells the two apart.
    const std::optional<CGameData> read = SaveRecordCodec::Parse(SaveRecordCodec::Serialise({}));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, CGameData{});
    EXPECT_FALSE(read->m_MonsterSaveData.has_value());
    EXPECT_FALSE(read->m_PlayerName.has_value());
    EXPECT_TRUE(read->m_LastLoginDate.IsZero());
}

TEST(SaveRecordCodecTest, FileIsCompactAndNamesItsFormat)
{
    const std::string bytes = SaveRecordCodec::Serialise(LateGameRecord());
    // 32 KiB is 32768 bytes, measured on the late-game record with its lists filled. A verbose
    // change to the format would show up here.
    EXPECT_LT(bytes.size(), 32u * 1024u);
    EXPECT_EQ(bytes.find('\n'), std::string::npos);
    const Json document = Json::parse(bytes);
    EXPECT_EQ(document["format"], "wyrmforge-save");
    EXPECT_EQ(document["version"], 1);
    EXPECT_EQ(document["m_LastLoginDate"], "2026-12-23T13:11:55.123Z");
    // Widened to a double, 123.456f prints as 123.45600128173828. Getting "123.456" back shows
    // that the writer picks the shortest text that still identifies the float.
    EXPECT_EQ(document["m_CurrentCoinValue"].dump(), "123.456") << "shortest float text";
}

TEST(SaveRecordCodecTest, DamagedOrHostileFilesAreNotLoaded)
{
    // The bytes come from a function, so the text is built inside the loop, with the row's name
    // already in the trace.
    struct Case
    {
        std::string name;
        std::function<std::string()> bytes;
    };
    // Turns an edit into a function that produces file text. The inner lambda copies `change`
    // because it runs long after this call has returned. The output of dump() is well-formed JSON,
    // so a refusal in these rows comes from the codec's rules and not from broken syntax.
    const auto mutated = [](std::function<void(Json&)> change)
    {
        return [change]
        {
            Json document = FullJson();
            change(document);
            return document.dump();
        };
    };
    const auto text = [](std::string bytes) { return [bytes] { return bytes; }; };
    const std::string good = SaveRecordCodec::Serialise(LateGameRecord());
    // Apart from the syntax rows, a row spoils one thing in an otherwise good file, so the refusal
    // can be traced to it. 4294967296 is two to the 32nd, just too wide for a 32-bit field. The
    // rows with an unknown field drop the closing brace, append the field and close again.
    // Nested(8) inside the top-level object makes nine open levels, one more than the eight that
    // the next test shows still load.
    const std::vector<Case> cases = {
        {"empty", text("")},
        {"truncated in the middle", text(good.substr(0, good.size() / 2))},
        {"last byte missing", text(good.substr(0, good.size() - 1))},
        {"not JSON", text("\x01\x02 savegame \xFF")},
        {"top level is a list", text("[1,2,3]")},
        {"top level is a number", text("42")},
        {"format name missing", mutated([](Json& d) { d.erase("format"); })},
        {"wrong format name", mutated([](Json& d) { d["format"] = "otherforge-save"; })},
        {"format name not text", mutated([](Json& d) { d["format"] = 1; })},
        {"version missing", mutated([](Json& d) { d.erase("version"); })},
        {"newer version", mutated([](Json& d) { d["version"] = 2; })},
        {"version as text", mutated([](Json& d) { d["version"] = "1"; })},
        {"version as fraction", mutated([](Json& d) { d["version"] = 1.5; })},
        {"gems as text", mutated([](Json& d) { d["m_Gem"] = "150"; })},
        {"gems as fraction", mutated([](Json& d) { d["m_Gem"] = 1.5; })},
        {"gems beyond 32 bits", mutated([](Json& d) { d["m_Gem"] = 4294967296LL; })},
        {"rank beyond 64 bits", text(WithValue(good, "m_PlayerRank", "99999999999999999999"))},
        {"number beyond the range of a double",
         text(WithValue(good, "m_BattleEnergyTimePassed", "1e400"))},
        {"flag as number", mutated([](Json& d) { d["m_HasRatedGame"] = 1; })},
        {"mantissa as text", mutated([](Json& d) { d["m_CurrentCoinValue"] = "12"; })},
        {"clock as null", mutated([](Json& d) { d["m_CrateTimePassed"] = nullptr; })},
        {"board as object", mutated([](Json& d) { d["m_MonsterSaveData"] = Json::object(); })},
        {"board area as list", mutated([](Json& d) { d["m_MonsterSaveData"][0] = IntList(2); })},
        {"board kind as text", mutated([](Json& d) {
             // Text in a list of numbers refuses the file, whereas a number outside the known
             // kinds only empties its slot.
             d["m_MonsterSaveData"][0]["m_MonsterIndexList"][0] = "Fire";
         })},
        {"board area without levels",
         mutated([](Json& d) { d["m_MonsterSaveData"][0].erase("m_MonsterLevelList"); })},
        {"skill slot without skills", mutated([](Json& d) {
             // An empty object leaves out m_Skill. Members of a list entry are required, even
             // where the list as a whole may be absent.
             d["m_MonsterSkillSaveData"][0]["m_MonsterList"][0] = Json::object();
         })},
        {"team member without slot", mutated([](Json& d) {
             d["m_SelectedBattleDragonGroupAndSlotIndex"][0].erase("slotIndex");
         })},
        {"element flag as number",
         mutated([](Json& d) { d["m_UnlockedDragonElement"][0] = 1; })},
        {"item list missing", mutated([](Json& d) { d.erase("m_ItemLevelList"); })},
        {"item list null", mutated([](Json& d) { d["m_ItemCountList"] = nullptr; })},
        {"scalar field missing", mutated([](Json& d) { d.erase("m_PlayerRank"); })},
        {"name as number", mutated([](Json& d) { d["m_PlayerName"] = 7; })},
        {"date missing", mutated([](Json& d) { d.erase("m_LastLoginDate"); })},
        {"date as number", mutated([](Json& d) { d["m_LastLoginDate"] = 0; })},
        {"month 13", mutated([](Json& d) { d["m_LastLoginDate"] = "2026-13-01T00:00:00Z"; })},
        {"date without zone",
         mutated([](Json& d) { d["m_LastLoginDate"] = "2026-01-01T00:00:00"; })},
        {"deep nesting in an unknown field", text(good.substr(0, good.size() - 1) +
                                                   ",\"x\":" + Nested(100000) + "}")},
        {"unknown field nested one past the depth cap",
         text(good.substr(0, good.size() - 1) + ",\"x\":" + Nested(8) + "}")},
        {"upgrade level nested in lists", mutated([](Json& d) {
             // The braces produce [[1]] where a number belongs. Counting from the top-level object
             // that is eight levels, still within the depth cap, so it is the wrong type that has
             // to be caught here.
             d["m_UpgradeList"][0]["m_AllElementUpgradeList"][0]["m_UpgradeList"][0] = {{1}};
         })},
        {"17 board areas", mutated([](Json& d) {
             // Copies of a valid area are appended through the reference, which leaves the count
             // as the sole thing wrong.
             Json& areas = d["m_MonsterSaveData"];
             while (areas.size() < 17)
             {
                 areas.push_back(areas[0]);
             }
         })},
        {"65 slots in an area", mutated([](Json& d) {
             // Both lists grow together, because lists of unequal length are a separate case that
             // gets padded. -1 marks an empty slot, so the entries themselves are acceptable and
             // the length alone is at fault.
             d["m_MonsterSaveData"][1]["m_MonsterIndexList"] = IntList(65, -1);
             d["m_MonsterSaveData"][1]["m_MonsterLevelList"] = IntList(65, -1);
         })},
        {"9 skills in a slot", mutated([](Json& d) {
             // Aims at slot 19 of area 4, the last place on the board, so the cap has to hold
             // beyond the first entry. Zero is a valid skill value, None.
             d["m_MonsterSkillSaveData"][4]["m_MonsterList"][19]["m_Skill"] = IntList(9);
         })},
        {"65 skill slots in an area", mutated([](Json& d) {
             Json& slots = d["m_MonsterSkillSaveData"][0]["m_MonsterList"];
             while (slots.size() < 65)
             {
                 slots.push_back(slots[0]);
             }
         })},
        {"17 upgrade groups", mutated([](Json& d) {
             while (d["m_UpgradeList"].size() < 17)
             {
                 d["m_UpgradeList"].push_back(d["m_UpgradeList"][0]);
             }
         })},
        {"17 upgrade kinds", mutated([](Json& d) {
             d["m_UpgradeList"][9]["m_AllElementUpgradeList"][9]["m_UpgradeList"] = IntList(17);
         })},
        {"65 discovered levels",
         mutated([](Json& d) {
             // Level 0 is allowed in a discovered list, so nothing but the length of 65 can cause
             // the refusal.
             d["m_MonsterUnlockedList"][0]["m_MonsterLevelList"] = IntList(65);
         })},
        {"65 item levels", mutated([](Json& d) { d["m_ItemLevelList"] = IntList(65); })},
        {"65 equip slots", mutated([](Json& d) { d["m_EquippedItemIndex"] = IntList(65); })},
        {"65 crates", mutated([](Json& d) { d["m_CrateIndexList"] = IntList(65, 1); })},
        {"9 team members", mutated([](Json& d) {
             Json& team = d["m_SelectedBattleDragonGroupAndSlotIndex"];
             while (team.size() < 9)
             {
                 team.push_back(team[0]);
             }
         })},
        {"17 element flags",
         mutated([](Json& d) { d["m_UnlockedDragonElement"] = std::vector<bool>(17, true); })},
        {"17 spawn entries", mutated([](Json& d) { d["m_SpawnIndex"] = IntList(17); })},
        {"name of 257 bytes", mutated([](Json& d) { d["m_PlayerName"] = std::string(257, 'a'); })},
        {"reminder id of 257 bytes", mutated([](Json& d) {
             d["m_PushNotificationFreeCrateID"] = std::string(257, '7');
         })},
        {"file one byte over the size cap", [] {
             std::string bytes = SaveRecordCodec::Serialise(LateGameRecord());
             // Blanks after the closing brace are legal JSON whitespace. The text would parse, so
             // the size check alone can turn it down.
             bytes.resize(SaveRecordCodec::kMaxFileBytes + 1, ' ');
             return bytes;
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Refusal must arrive as an empty optional: an exception leaving Parse would fail the test
        // too.
        EXPECT_FALSE(SaveRecordCodec::Parse(c.bytes()).has_value());
    }
}

// The counterpart of the refusals above, one step inside each limit it covers: 256 bytes against
// 257, 64 entries against 65, 8 against 9. Together they pin the limits exactly, so a changed cap
// breaks one of the two tests.
TEST(SaveRecordCodecTest, LimitsThemselvesStillLoad)
{
    struct Case
    {
        std::string name;
        std::function<void(Json&)> change;
    };
    const std::vector<Case> cases = {
        {"name of 256 bytes", [](Json& d) { d["m_PlayerName"] = std::string(256, 'a'); }},
        {"64 crates", [](Json& d) { d["m_CrateIndexList"] = IntList(64, 1); }},
        {"64 slots in an area",
         [](Json& d)
         {
             d["m_MonsterSaveData"][0]["m_MonsterIndexList"] = IntList(64, -1);
             d["m_MonsterSaveData"][0]["m_MonsterLevelList"] = IntList(64, -1);
         }},
        {"8 skills in a slot", [](Json& d)
         { d["m_MonsterSkillSaveData"][0]["m_MonsterList"][0]["m_Skill"] = IntList(8); }},
        {"8 team members",
         [](Json& d)
         {
             while (d["m_SelectedBattleDragonGroupAndSlotIndex"].size() < 8)
             {
                 d["m_SelectedBattleDragonGroupAndSlotIndex"].push_back(
                     d["m_SelectedBattleDragonGroupAndSlotIndex"][0]);
             }
         }},
        {"unknown extra field",
         [](Json& d) {
             // A field the reader doesn't know is passed over, so extra data doesn't make a file
             // unreadable. Its nesting still counts towards the depth cap, as the next row shows.
             d["m_FutureField"] = Json::array({1, 2});
         }},
        {"unknown field nested to the depth cap",
         [](Json& d) { d["m_FutureField"] = Json::parse(Nested(7)); }},
        {"latest accepted date",
         [](Json& d) { d["m_LastLoginDate"] = "9999-12-31T23:59:59.999Z"; }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Json document = FullJson();
        c.change(document);
        // Checks that the file loads and nothing about its values.
        EXPECT_TRUE(ParseJson(document).has_value());
    }
    std::string padded = SaveRecordCodec::Serialise(LateGameRecord());
    // Pads with blanks up to exactly kMaxFileBytes. This needs a record shorter than the cap,
    // since resize would otherwise cut into the JSON.
    padded.resize(SaveRecordCodec::kMaxFileBytes, ' ');
    EXPECT_TRUE(SaveRecordCodec::Parse(padded).has_value()) << "exactly at the size cap";
}

// These files have the right shape but hold values the game has no meaning for. Every one must
// load, with the bad values replaced. The replacement depends on the field: an empty marker, zero,
// the nearest bound, or removal from the list.
TEST(SaveRecordCodecTest, OutOfRangeEntriesBecomeHarmless)
{
    // Fits a double, whose largest value is about 1.8e308, but not a float, which ends near
    // 3.4e38. One number can so test both kinds of field.
    constexpr double kHuge = 1e300;
    struct Case
    {
        std::string name;
        std::function<void(Json&)> change;
        std::function<void(const CGameData&)> check;
    };
    // Reads kind and level of one slot as a pair. It dereferences the optional list unchecked, so
    // it suits rows that leave the board present.
    const auto slot = [](const CGameData& r, int area, int i)
    {
        const MonsterSaveData& a = (*r.m_MonsterSaveData)[area];
        return std::pair(a.m_MonsterIndexList[i], a.m_MonsterLevelList[i]);
    };
    // Writes kind and level at the same index of the two parallel lists in area 0, which is how a
    // slot is stored.
    const auto setSlot = [](Json& d, int i, int kind, int level)
    {
        d["m_MonsterSaveData"][0]["m_MonsterIndexList"][i] = kind;
        d["m_MonsterSaveData"][0]["m_MonsterLevelList"][i] = level;
    };
    const std::pair<int, int> kEmpty{-1, -1};
    const std::vector<Case> cases = {
        {"board kinds and levels outside the game become empty slots",
         [&](Json& d)
         {
             // Kinds run from 0 to 5 and levels from 1 to 30. Slots 1 to 5 have one bad half each:
             // in slot 2, kind 2 is fine but level 31 is not, and both halves must become -1.
             // Slots 8 and 9 hold the outermost valid pairs and have to survive.
             setSlot(d, 1, 6, 5);
             setSlot(d, 2, 2, 31);
             setSlot(d, 3, 2, 0);
             setSlot(d, 4, -1, 5);
             setSlot(d, 5, 3, -1);
             setSlot(d, 6, -7, -7);
             setSlot(d, 8, 5, 30);
             setSlot(d, 9, 0, 1);
         },
         [&](const CGameData& r)
         {
             for (int i = 1; i <= 6; ++i)
             {
                 EXPECT_EQ(slot(r, 0, i), kEmpty) << "slot " << i;
             }
             EXPECT_EQ(slot(r, 0, 8), std::pair(5, 30));
             EXPECT_EQ(slot(r, 0, 9), std::pair(0, 1));
         }},
        {"board lists of different lengths are padded with empty slots",
         [](Json& d) { d["m_MonsterSaveData"][2]["m_MonsterLevelList"].erase(19); },
         [&](const CGameData& r)
         {
             // Removing the last level leaves 20 kinds and 19 levels. The shorter list is filled
             // up to 20, and the kind in slot 19 is cleared as well because it has no level to go
             // with it.
             EXPECT_EQ((*r.m_MonsterSaveData)[2].m_MonsterLevelList.size(), 20u);
             EXPECT_EQ(slot(r, 2, 19), kEmpty);
         }},
        {"discovered kinds outside the game are dropped",
         [](Json& d)
         {
             // Here bad entries are removed and the others move up, keeping their order: 0, -1, 5,
             // 31, 30 becomes 0, 5, 30. Level 0 and kind -1 are kept, although the board accepts
             // neither in a filled slot.
             d["m_MonsterUnlockedList"][1]["m_MonsterLevelList"] = {0, -1, 5, 31, 30};
             d["m_MonsterUnlockedList"][1]["m_MonsterIndexList"] = {-1, 6, 2};
         },
         [](const CGameData& r)
         {
             EXPECT_EQ((*r.m_MonsterUnlockedList)[1].m_MonsterLevelList,
                       (std::vector<int>{0, 5, 30}));
             EXPECT_EQ((*r.m_MonsterUnlockedList)[1].m_MonsterIndexList, (std::vector<int>{-1, 2}));
         }},
        {"unknown skills become None",
         [](Json& d) {
             // 55 is the highest known skill and 56 the first unknown one. Replaced skills keep
             // their place in the slot, so the list stays four long.
             d["m_MonsterSkillSaveData"][3]["m_MonsterList"][7]["m_Skill"] = {56, -1, 55, 0};
         },
         [](const CGameData& r)
         {
             EXPECT_EQ((*r.m_MonsterSkillSaveData)[3].m_MonsterList[7].m_Skill,
                       (std::vector<ESkill>{ESkill::None, ESkill::None, ESkill::LightPillar,
                                            ESkill::None}));
         }},
        {"unknown or repeated equipped items become empty slots",
         [](Json& d) { d["m_EquippedItemIndex"] = {16, -1, 15, 15, 0, 0}; },
         [](const CGameData& r) {
             // The first 15 stays and the second is cleared, so an item can't be worn twice. Zero
             // means an empty slot and may repeat.
             EXPECT_EQ(r.m_EquippedItemIndex, (std::vector<int>{0, 0, 15, 0, 0, 0}));
         }},
        {"team members off the board become unset",
         [](Json& d)
         {
             d["m_SelectedBattleDragonGroupAndSlotIndex"] = Json::parse(
                 R"([{"subGroupIndex":5,"slotIndex":0},
                     {"subGroupIndex":0,"slotIndex":20},
                     {"subGroupIndex":-1,"slotIndex":3},
                     {"subGroupIndex":4,"slotIndex":19}])");
         },
         [](const CGameData& r)
         {
             // One bad half resets the whole entry to its default, and the team keeps its length.
             // Area 4 with slot 19 is the last position on the board; area 5 and slot 20 lie one
             // past it.
             EXPECT_EQ(*r.m_SelectedBattleDragonGroupAndSlotIndex,
                       (std::vector<SubGroupAndSlotIndex>{{}, {}, {}, {4, 19}}));
         }},
        {"spawn kinds outside the spawnable four become Fire",
         [](Json& d) {
             d["m_SpawnIndex"] = {3, 4, -1, 5};
         },
         [](const CGameData& r) {
             // Kinds 4 and 5 are valid on the board but can't be spawned, so this list has a
             // tighter limit than the board lists.
             EXPECT_EQ(*r.m_SpawnIndex, (std::vector<int>{3, 0, 0, 0}));
         }},
        {"unknown crates become empty",
         [](Json& d) {
             d["m_CrateIndexList"] = {4, 5, -1, 0};
         },
         [](const CGameData& r) {
             EXPECT_EQ(*r.m_CrateIndexList, (std::vector<int>{4, 0, 0, 0}));
         }},
        {"areas outside the board become the first",
         [](Json& d)
         {
             d["m_CurrentSubGroupIndex"] = 5;
             d["m_UnlockedSubgroupIndex"] = -1;
         },
         [](const CGameData& r)
         {
             // Too high and too low both go to area 0; 5 is not pulled back to 4, the last area.
             EXPECT_EQ(r.m_CurrentSubGroupIndex, 0);
             EXPECT_EQ(r.m_UnlockedSubgroupIndex, 0);
         }},
        {"negative item levels and counts become 0",
         [](Json& d)
         {
             d["m_ItemLevelList"][3] = -2;
             // The lowest 32-bit number still fits the field, so it loads and is then raised to 0.
             // A number that doesn't fit refuses the file instead.
             d["m_ItemCountList"][24] = -2147483648LL;
         },
         [](const CGameData& r)
         {
             EXPECT_EQ(r.m_ItemLevelList[3], 0);
             EXPECT_EQ(r.m_ItemCountList[24], 0);
             EXPECT_EQ(r.m_ItemLevelList[4], 4);
         }},
        {"negative counters become 0, gems are capped",
         [](Json& d)
         {
             d["m_PlayerRank"] = -3;
             d["m_TotalWatchAdCount"] = -1;
             d["m_Gem"] = 150000;
             d["m_HighestMergeLevelReached"] = 99;
         },
         [](const CGameData& r)
         {
             EXPECT_EQ(r.m_PlayerRank, 0);
             EXPECT_EQ(r.m_TotalWatchAdCount, 0);
             // Counters go to the nearest bound: 150000 gems become 99999, and merge level 99
             // becomes 30.
             EXPECT_EQ(r.m_Gem, 99999);
             EXPECT_EQ(r.m_HighestMergeLevelReached, 30);
         }},
        {"negative gems become 0", [](Json& d) { d["m_Gem"] = -5; },
         [](const CGameData& r) { EXPECT_EQ(r.m_Gem, 0); }},
        {"numbers too large for a float become 0",
         [&](Json& d)
         {
             d["m_CurrentCoinValue"] = kHuge;
             d["m_MusicVolumeDecrease"] = -kHuge;
             d["m_CrateTimePassed"] = kHuge;
         },
         [&](const CGameData& r)
         {
             EXPECT_EQ(r.m_CurrentCoinValue, 0.0f);
             // The notation was valid and stays; the oversized value alone is zeroed.
             EXPECT_EQ(r.m_CurrentCoinNotation, ENumberNotation::T);
             EXPECT_EQ(r.m_MusicVolumeDecrease, 0.0f);
             EXPECT_EQ(r.m_CrateTimePassed, kHuge) << "a double holds it";
         }},
        {"coin notation outside the cap clears the balance",
         [](Json& d) { d["m_CurrentCoinNotation"] = BigNumberValue::MaxNotation + 1; },
         [](const CGameData& r)
         {
             // A bad notation isn't clamped, as the value would then stand for a different amount.
             // Both halves of the balance are cleared.
             EXPECT_EQ(r.m_CurrentCoinNotation, ENumberNotation::None);
             EXPECT_EQ(r.m_CurrentCoinValue, 0.0f);
         }},
        {"negative coin notation clears the balance",
         [](Json& d) { d["m_CurrentCoinNotation"] = -1; },
         [](const CGameData& r)
         {
             EXPECT_EQ(r.m_CurrentCoinNotation, ENumberNotation::None);
             EXPECT_EQ(r.m_CurrentCoinValue, 0.0f);
         }},
        {"the top coin notation is kept",
         [](Json& d) { d["m_CurrentCoinNotation"] = BigNumberValue::MaxNotation; },
         [](const CGameData& r)
         {
             EXPECT_EQ(static_cast<int>(r.m_CurrentCoinNotation), BigNumberValue::MaxNotation);
             EXPECT_EQ(r.m_CurrentCoinValue, 123.456f);
         }},
        {"null and missing lists read as absent",
         [](Json& d)
         {
             d["m_MonsterSaveData"] = nullptr;
             d.erase("m_CrateIndexList");
             d["m_PlayerName"] = nullptr;
             d.erase("m_PushNotificationOfflineGold");
         },
         [](const CGameData& r)
         {
             EXPECT_FALSE(r.m_MonsterSaveData.has_value());
             EXPECT_FALSE(r.m_CrateIndexList.has_value());
             EXPECT_FALSE(r.m_PlayerName.has_value());
             EXPECT_FALSE(r.m_PushNotificationOfflineGold.has_value());
             // A list the edit didn't touch remains present.
             EXPECT_TRUE(r.m_SpawnIndex.has_value());
         }},
        {"whole numbers are good floats and clocks",
         [](Json& d)
         {
             d["m_CurrentCoinValue"] = 12;
             d["m_FreeCrateTimePassed"] = 999999;
         },
         [](const CGameData& r)
         {
             // A JSON integer is accepted where a fraction is expected. The reverse isn't: 1.5
             // gems refuse the file.
             EXPECT_EQ(r.m_CurrentCoinValue, 12.0f);
             EXPECT_EQ(r.m_FreeCrateTimePassed, 999999.0);
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Json document = FullJson();
        c.change(document);
        const std::optional<CGameData> read = ParseJson(document);
        ASSERT_TRUE(read.has_value());
        c.check(*read);
    }
}

// Damages the record in memory and requires that the written file still loads. A writer that
// passed such values on could leave the player with a save that Parse turns down.
TEST(SaveRecordCodecTest, WriterNeverProducesAFileItCannotRead)
{
    const float kNaN = std::numeric_limits<float>::quiet_NaN();
    const double kInf = std::numeric_limits<double>::infinity();
    struct Case
    {
        std::string name;
        std::function<void(CGameData&)> change;
        std::function<void(const CGameData&)> check;
    };
    const std::vector<Case> cases = {
        {"non-finite numbers are saved as 0",
         [&](CGameData& r)
         {
             // JSON has no spelling for NaN or infinity, and the library writes them as null. A
             // null clock refuses the file, so the writer has to put 0 there first.
             r.m_CurrentCoinValue = kNaN;
             r.m_SoundVolumeDecrease = -std::numeric_limits<float>::infinity();
             r.m_CrateTimePassed = kInf;
             r.m_ShowIntAdTimePassed = std::nan("");
         },
         [](const CGameData& r)
         {
             EXPECT_EQ(r.m_CurrentCoinValue, 0.0f);
             EXPECT_EQ(r.m_SoundVolumeDecrease, 0.0f);
             EXPECT_EQ(r.m_CrateTimePassed, 0.0);
             EXPECT_EQ(r.m_ShowIntAdTimePassed, 0.0);
         }},
        {"an overlong name is cut on a character boundary",
         [](CGameData& r) { r.m_PlayerName = std::string(255, 'a') + "\xC3\xA9\xC3\xA9"; },
         [](const CGameData& r) { EXPECT_EQ(*r.m_PlayerName, std::string(255, 'a')); }},
        {"a name that is not UTF-8 still saves",
         [](CGameData& r) { r.m_PlayerName = "bad\xFF\xFEname"; },
         [](const CGameData& r)
         {
             EXPECT_TRUE(r.m_PlayerName.has_value());
             // rfind from position 0 is a starts-with test. How the invalid bytes are replaced is
             // left open; the readable beginning must survive. In the row before, 255 letters and
             // two two-byte characters make 259 bytes, and cutting at 256 would split the first of
             // these, so 255 remain.
             EXPECT_EQ(r.m_PlayerName->rfind("bad", 0), 0u);
         }},
        {"an overlong list keeps its first entries",
         [](CGameData& r) { r.m_CrateIndexList = std::vector<int>(100, 3); },
         [](const CGameData& r)
         { EXPECT_EQ(r.m_CrateIndexList, std::vector<int>(SaveRecordCodec::kMaxCrates, 3)); }},
        {"a date beyond the readable range is saved as the last readable instant",
         [](CGameData& r) {
             r.m_LastLoginDate =
                 DateTime::FromUnixMilliseconds(std::numeric_limits<std::int64_t>::max());
         },
         [](const CGameData& r)
         { EXPECT_EQ(r.m_LastLoginDate.UnixMilliseconds(), DateTime::kMaxUnixMilliseconds); }},
    };
    // Capture spans all rows because the message checked after the loop comes from the one with
    // 100 crates.
    Log::StartCapture();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CGameData record = LateGameRecord();
        c.change(record);
        const std::optional<CGameData> read =
            SaveRecordCodec::Parse(SaveRecordCodec::Serialise(record));
        ASSERT_TRUE(read.has_value());
        c.check(*read);
    }
    EXPECT_TRUE(Log::HasLineStartingWith("Save record list m_CrateIndexList has 100 entries"));
    Log::StopCapture();
}

}  // namespace
}  // namespace wyrm
