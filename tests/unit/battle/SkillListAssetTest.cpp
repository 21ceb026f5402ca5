/*
 * Tests loading the skill table and the lists of skills that the dragon kinds can learn. The
 * shipped file must load without errors and meet the game's design rules; edited copies in a
 * temporary folder must give exact error lines and lose only their faulty parts.
 * ExpectOnlySoundSkills holds the rules that survive any fault, so it runs on the shipped, the
 * edited and the unreadable files alike. Lookups with values outside the table are tested last.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "battle/SkillListAsset.h"
#include "data/BoardLimits.h"
#include "support/GameHarness.h"

namespace wyrm
{
namespace
{
const std::filesystem::path kShipped = WYRM_SOURCE_ASSETS_DIR;

nlohmann::json ShippedDocument()
{
    // Parsed anew on each call, so a case can edit its document without affecting the next. Broken
    // JSON throws here and fails the test.
    return nlohmann::json::parse(std::ifstream(kShipped / SkillListAsset::kFile));
}

nlohmann::json& FireList(nlohmann::json& document)
{
    // Returns a reference into the document, so changes made through it reach the file written
    // later. Entry 0 is Fire's in the shipped file.
    return document["unlockLists"][0]["skills"];
}

// What every table must hold, however faulty its file: rows in skill order within ESkill, with
// unlock levels a dragon can reach, and lists that name only learnable skills with rows.
void ExpectOnlySoundSkills(const SkillListAsset& table)
{
    for (std::size_t i = 0; i < table.m_SkillListTable.size(); ++i)
    {
        const SkillData& row = table.m_SkillListTable[i];
        EXPECT_TRUE(IsValidSkill(static_cast<int>(row.m_SkillIndex)));
        // Strictly less also rules out two rows for one skill. Gaps are fine, since a faulty row
        // is left out.
        EXPECT_TRUE(i == 0 || table.m_SkillListTable[i - 1].m_SkillIndex < row.m_SkillIndex);
        EXPECT_GE(row.m_UnlockLevel, 1);
        EXPECT_LE(row.m_UnlockLevel, BoardLimits::kMaxLevel);
        // Compares addresses: Find must return the row inside the table, not a copy, and must hit
        // the right one even when rows before it are gone.
        EXPECT_EQ(table.Find(row.m_SkillIndex), &row);
    }
    // The outer list has an entry per kind even after a failed load. ASSERT leaves only this
    // helper, and the calling test goes on.
    ASSERT_EQ(table.m_ElementSortedUnlockableSkillList.size(),
              static_cast<std::size_t>(BoardLimits::kKindCount));
    for (int kind = 0; kind < BoardLimits::kKindCount; ++kind)
    {
        for (ESkill skill : table.UnlockableSkills(kind))
        {
            EXPECT_NE(skill, ESkill::None);
            EXPECT_NE(table.Find(skill), nullptr) << static_cast<int>(skill);
        }
    }
}

// Gives a test its own temporary assets folder, as GoogleTest builds a new fixture object for each
// one. The config folder is made first because std::ofstream creates no folders. TearDown removes
// everything, also after a failed assertion.
class SkillListAssetTest : public ::testing::Test
{
protected:
    void SetUp() override { std::filesystem::create_directories(m_Assets / "config"); }
    void TearDown() override { std::filesystem::remove_all(m_Assets); }

    std::filesystem::path FilePath() const { return m_Assets / SkillListAsset::kFile; }
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before Load reads it. Opening it also drops what the file held before.
    void Write(const std::string& text) const { std::ofstream(FilePath()) << text; }

    std::filesystem::path m_Assets = GameHarness::MakeTempFolder();
};

TEST_F(SkillListAssetTest, TheShippedTableIsCompleteAndEveryKindLearnsInLevelOrder)
{
    std::vector<std::string> errors;
    const SkillListAsset table = SkillListAsset::Load(kShipped, errors);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    // The count includes None, which has row 0; a skill's number is its row in the complete table.
    ASSERT_EQ(table.m_SkillListTable.size(), static_cast<std::size_t>(kSkillCount));
    EXPECT_EQ(table.m_SkillListTable[0].m_SkillIndex, ESkill::None);
    EXPECT_EQ(table.Find(ESkill::Claw)->m_Name, "Claw");
    EXPECT_EQ(table.Find(ESkill::LightPillar)->m_Name, "LightPillar");
    ExpectOnlySoundSkills(table);

    std::set<ESkill> learnable;
    for (int kind = 0; kind < BoardLimits::kKindCount; ++kind)
    {
        SCOPED_TRACE(kind);
        const std::vector<ESkill>& skills = table.UnlockableSkills(kind);
        // Stops here on a short list, because front() below needs at least one skill.
        ASSERT_GE(skills.size(), 8u);
        EXPECT_LE(skills.size(), 12u);
        // A new dragon starts at level 1 and must have a skill to fight with.
        EXPECT_EQ(table.Find(skills.front())->m_UnlockLevel, 1);
        for (std::size_t i = 1; i < skills.size(); ++i)
        {
            // Strictly rising: a new skill every few levels, never two at once.
            EXPECT_LT(table.Find(skills[i - 1])->m_UnlockLevel,
                      table.Find(skills[i])->m_UnlockLevel);
        }
        // A set drops repeats, so equal sizes mean no skill is listed twice for this kind.
        // Different kinds may share one.
        EXPECT_EQ(std::set<ESkill>(skills.begin(), skills.end()).size(), skills.size());
        learnable.insert(skills.begin(), skills.end());
    }
    // Every skill but None is learned by some kind.
    EXPECT_EQ(learnable.size(), static_cast<std::size_t>(kSkillCount - 1));
}

TEST_F(SkillListAssetTest, EachFaultIsNamedAndOnlyTheFaultyPartIsLeftOut)
{
    using Edit = std::function<void(nlohmann::json&)>;
    // One edit to the shipped document, the error lines it must cause in order and without the
    // file path, and a look at what is left of the table.
    struct Case
    {
        std::string name;
        Edit edit;
        std::vector<std::string> expected;
        std::function<void(const SkillListAsset&)> check;
    };
    // One fault can cause several lines, because the lists are checked against the rows that
    // survived. Row 6 renamed to FireWing is dropped, since its position belongs to FireFang; then
    // Fire's list loses its FireFang entry and goes from 11 skills to 10. A level given as text
    // drops TailSwipe, which was first in list 2, so WaterJet moves up and its level 3 is reported
    // too.
    const std::vector<Case> cases = {
        {"a row naming another skill",
         [](nlohmann::json& doc) { doc["skills"][6]["name"] = "FireWing"; },
         {"skills[6].name: expected FireFang, the skill of row 6, found FireWing; the row is left "
          "out",
          "unlockLists[0].skills[1]: FireFang has no sound row in skills; the entry is left out"},
         [](const SkillListAsset& table)
         {
             EXPECT_EQ(table.Find(ESkill::FireFang), nullptr);
             EXPECT_EQ(table.Find(ESkill::FireWing)->m_Name, "FireWing");
             EXPECT_EQ(table.UnlockableSkills(0).size(), 10u);
         }},
        {"an unlock level above 30",
         [](nlohmann::json& doc) { doc["skills"][14]["unlockLevel"] = 31; },
         {"skills[14].unlockLevel: expected a whole number in [1, 30]",
          "unlockLists[0].skills[10]: MegaFlame has no sound row in skills; the entry is left out"},
         [](const SkillListAsset& table) { EXPECT_EQ(table.Find(ESkill::MegaFlame), nullptr); }},
        {"an unlock level as text",
         [](nlohmann::json& doc) { doc["skills"][5]["unlockLevel"] = "1"; },
         {"skills[5].unlockLevel: expected a whole number",
          "unlockLists[2].skills[0]: TailSwipe has no sound row in skills; the entry is left out",
          "unlockLists[2].skills: the first skill, WaterJet, unlocks at level 3; a new dragon "
          "would carry no skill"},
         [](const SkillListAsset& table)
         { EXPECT_EQ(table.UnlockableSkills(2).front(), ESkill::WaterJet); }},
        {"a row too many",
         [](nlohmann::json& doc) {
             // Row 56 lies past the last skill. The wrong count is reported, but the 56 rows
             // before it are kept.
             doc["skills"].push_back({{"name", "Tornado"}, {"unlockLevel", 9}});
         },
         {"skills: expected 56 rows, None to LightPillar; found 57"},
         [](const SkillListAsset& table)
         {
             EXPECT_EQ(table.m_SkillListTable.size(), 56u);
             EXPECT_EQ(table.Find(static_cast<ESkill>(56)), nullptr);
         }},
        {"the last row missing",
         [](nlohmann::json& doc) { doc["skills"].erase(55); },
         {"skills: expected 56 rows, None to LightPillar; found 55",
          "unlockLists[5].skills[9]: LightPillar has no sound row in skills; the entry is left "
          "out"},
         [](const SkillListAsset& table)
         { EXPECT_EQ(table.UnlockableSkills(5).back(), ESkill::RejuvenatingRay); }},
        {"rows that are no list",
         [](nlohmann::json& doc)
         {
             // With both parts unusable there is one line for each and no further errors about
             // single entries.
             doc["skills"] = "all of them";
             doc.erase("unlockLists");
         },
         {"skills: expected a list", "unlockLists: missing"},
         [](const SkillListAsset& table)
         {
             EXPECT_TRUE(table.m_SkillListTable.empty());
             EXPECT_TRUE(table.UnlockableSkills(0).empty());
         }},
        {"an unknown skill, None and a repeat in lists",
         [](nlohmann::json& doc)
         {
             // Fire's list has 11 entries, so the additions land at 11, 12 and 13, and the
             // messages give those positions. The number 7 is refused for its type, although it
             // would be a valid skill number. List 4 has 9 entries and gets its repeat at 9.
             FireList(doc).push_back("Tornado");
             FireList(doc).push_back("None");
             FireList(doc).push_back(7);
             doc["unlockLists"][4]["skills"].push_back("Bite");
         },
         {"unlockLists[0].skills[11]: Tornado names no skill; the entry is left out",
          "unlockLists[0].skills[12]: None marks an empty skill slot and cannot be learned; the "
          "entry is left out",
          "unlockLists[0].skills[13]: expected a text",
          "unlockLists[4].skills[9]: Bite is in the list already; the entry is left out"},
         [](const SkillListAsset& table)
         {
             EXPECT_EQ(table.UnlockableSkills(0).size(), 11u);
             EXPECT_EQ(table.UnlockableSkills(4).size(), 9u);
         }},
        {"a list out of unlock order",
         [](nlohmann::json& doc) { std::swap(FireList(doc)[1], FireList(doc)[2]); },
         {"unlockLists[0].skills[2]: FireFang unlocks at level 3, before FireWing ahead of it; "
          "list the skills in the order they unlock"},
         [](const SkillListAsset& table)
         {
             // A wrong order is reported but not repaired: both skills stay, in the order of the
             // file. That is why ExpectOnlySoundSkills does not check the order of unlock levels.
             EXPECT_EQ(table.UnlockableSkills(0)[1], ESkill::FireWing);
             EXPECT_EQ(table.UnlockableSkills(0)[2], ESkill::FireFang);
         }},
        {"an empty list",
         [](nlohmann::json& doc) { doc["unlockLists"][3]["skills"] = nlohmann::json::array(); },
         {"unlockLists[3].skills: no skill to learn; a dragon of this kind could not fight"},
         [](const SkillListAsset& table) { EXPECT_TRUE(table.UnlockableSkills(3).empty()); }},
        {"a kind's entry without its skills",
         [](nlohmann::json& doc) { doc["unlockLists"][2].erase("skills"); },
         {"unlockLists[2].skills: missing"},
         [](const SkillListAsset& table) { EXPECT_TRUE(table.UnlockableSkills(2).empty()); }},
        {"a kind without a list",
         [](nlohmann::json& doc) { doc["unlockLists"].erase(5); },
         {"unlockLists: no entry for Light"},
         [](const SkillListAsset& table) { EXPECT_TRUE(table.UnlockableSkills(5).empty()); }},
        {"a kind named twice and an unknown kind",
         [](nlohmann::json& doc)
         {
             // Renaming entry 1 leaves Earth without a list. Entry 5 now repeats the kind of entry
             // 4, where the first one wins, and Light is left without a list. Kinds with no entry
             // are reported after the entries themselves.
             doc["unlockLists"][1]["kind"] = "Metal";
             doc["unlockLists"][5]["kind"] = "Dark";
         },
         {"unlockLists[1].kind: unknown kind \"Metal\"; expected Fire, Earth, Water, Air, Dark or "
          "Light",
          "unlockLists[5].kind: Dark has an entry already; this one is left out",
          "unlockLists: no entry for Earth", "unlockLists: no entry for Light"},
         [](const SkillListAsset& table)
         {
             EXPECT_EQ(table.UnlockableSkills(4).front(), ESkill::Bite);
             EXPECT_TRUE(table.UnlockableSkills(1).empty());
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        nlohmann::json document = ShippedDocument();
        c.edit(document);
        Write(document.dump());
        std::vector<std::string> errors;
        const SkillListAsset table = SkillListAsset::Load(m_Assets, errors);
        std::vector<std::string> expected;
        for (const std::string& line : c.expected)
        {
            // Load puts the file's full path before each message. It is added here because the
            // temporary folder is known only at run time.
            expected.push_back(FilePath().string() + ": " + line);
        }
        // Compares the whole list, so an extra, missing or reordered error fails as well.
        EXPECT_EQ(errors, expected);
        ExpectOnlySoundSkills(table);
        // Runs last, once the general rules have been checked, and looks only at what this edit
        // should have changed or spared.
        c.check(table);
    }
}

TEST_F(SkillListAssetTest, AMissingOrBrokenFileGivesAnEmptyTableThatAnswersNothing)
{
    struct Case
    {
        std::string name;
        std::optional<std::string> text;
        std::string expected;
    };
    // No text means that no file is written. The second row breaks off in the middle of a list;
    // the third is valid JSON, but a list at the top level, and gets the same message.
    const std::vector<Case> cases = {
        {"missing", std::nullopt, ": missing, unreadable or larger than 1 MiB"},
        {"not JSON", "{\"skills\": [", ": not a JSON object"},
        {"not an object", "[1, 2]", ": not a JSON object"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Clears the file of the case before, which would otherwise still be there for a case
        // without text. Removing a file that does not exist is no error.
        std::filesystem::remove(FilePath());
        if (c.text)
        {
            Write(*c.text);
        }
        std::vector<std::string> errors;
        const SkillListAsset table = SkillListAsset::Load(m_Assets, errors);
        EXPECT_EQ(errors, std::vector<std::string>{FilePath().string() + c.expected});
        EXPECT_TRUE(table.m_SkillListTable.empty());
        // Even without a file the table must have an empty list per kind, so callers can ask for
        // any kind without checking whether loading worked.
        ExpectOnlySoundSkills(table);
    }
}

TEST(SkillListAssetLookupTest, ValuesOutsideTheTableAnswerNothing)
{
    std::vector<std::string> errors;
    const SkillListAsset shipped = SkillListAsset::Load(kShipped, errors);
    // Built without Load, so the lookups must also cope with a table that was not filled.
    const SkillListAsset empty;
    // Both tables get the values just below and just past the valid range. The answers are a null
    // row or an empty list, so a caller has to check Find before using its result.
    for (const SkillListAsset* table : {&shipped, &empty})
    {
        EXPECT_EQ(table->Find(static_cast<ESkill>(-1)), nullptr);
        EXPECT_EQ(table->Find(static_cast<ESkill>(kSkillCount)), nullptr);
        EXPECT_TRUE(table->UnlockableSkills(-1).empty());
        EXPECT_TRUE(table->UnlockableSkills(BoardLimits::kKindCount).empty());
    }
    EXPECT_EQ(empty.Find(ESkill::Claw), nullptr);
    EXPECT_TRUE(empty.UnlockableSkills(0).empty());
    // Shows that the loaded table does answer for a valid kind, so the empty answers above come
    // from the values asked for and not from a failed load.
    EXPECT_EQ(shipped.UnlockableSkills(0).front(), ESkill::Claw);
}

}  // namespace
}  // namespace wyrm
