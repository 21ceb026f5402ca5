/*
 * Loads the configuration from the shipped assets or from a temporary copy with one file damaged,
 * and checks the reported errors together with the values that result. The fixture makes a fresh
 * copy for each test and deletes it afterwards, so edits never reach the source assets. Most
 * faults are put to both the loader and the validator. The errors are compared as whole lists, so
 * an extra, missing or reordered message fails too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <functional>

#include "scene/AssetValidator.h"
#include "scene/ConfigFile.h"
#include "scene/SceneConfig.h"
#include "support/GameHarness.h"

namespace wyrm
{
namespace
{
// Takes the stats in the order hp, str, magic, def, mind, speed, the order in which the JSON
// entries below list them.
MonsterStat Growth(int hp, int str, int magic, int def, int mind, int speed)
{
    return {
        .m_HP = hp, .m_Str = str, .m_Magic = magic, .m_Def = def, .m_Mind = mind, .m_Speed = speed};
}

class SceneConfigTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_Assets = GameHarness::MakeTempFolder();
        // Each test varies one file; the others stay the shipped ones.
        for (const char* folder : {"config", "i18n"})
        {
            // Without a recursive option this copies the files directly inside each folder but not
            // those in subfolders.
            std::filesystem::copy(std::filesystem::path(WYRM_SOURCE_ASSETS_DIR) / folder,
                                  m_Assets / folder);
        }
    }
    void TearDown() override { std::filesystem::remove_all(m_Assets); }

    void WriteCore(const std::string& text)
    {
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before a load reads it. Truncating drops the shipped content or that of the previous
        // case.
        std::ofstream(m_Assets / SceneConfig::kCoreFile, std::ios::trunc) << text;
    }
    void WriteBoard(const std::string& text)
    {
        std::ofstream(m_Assets / SceneConfig::kBoardFile, std::ios::trunc) << text;
    }

    std::filesystem::path m_Assets;
};

TEST_F(SceneConfigTest, TheShippedDataIsValidAndKeepsTheSwitchesOffUnlessDeveloping)
{
    EXPECT_TRUE(AssetValidator::Validate(WYRM_SOURCE_ASSETS_DIR).empty());
    // Both loads append to the same list, so one check afterwards covers them both.
    std::vector<std::string> errors;
    const SceneConfig normal = SceneConfig::Load(WYRM_SOURCE_ASSETS_DIR, false, errors);
    // The same files are read; only the developer argument differs, and it alone must turn the
    // switches on.
    const SceneConfig developer = SceneConfig::Load(WYRM_SOURCE_ASSETS_DIR, true, errors);
    EXPECT_TRUE(errors.empty());
    EXPECT_FALSE(normal.m_EventManager.m_LimitQueueProcessing);
    EXPECT_FALSE(normal.m_GameManager.m_DeveloperModeEnabled);
    EXPECT_FALSE(normal.m_GameManager.m_ForceFinishTutorial);
    EXPECT_TRUE(developer.m_GameManager.m_DeveloperModeEnabled);
    EXPECT_TRUE(developer.m_GameManager.m_ForceFinishTutorial);
}

TEST_F(SceneConfigTest, EachFaultNamesTheFileAndTheField)
{
    struct Case
    {
        const char* name;
        const char* text;
        const char* expected;
    };
    // The sound remainder of the core file. A case's text opens the JSON object, holds the faulty
    // section and ends in a comma, so joining the two and adding a closing brace gives a complete
    // object with a single fault.
    const std::string valid =
        R"("gameManager": {"developerModeEnabled": false, "forceFinishTutorial": false, "forceNotFinishTutorial": false},
        "developerOverrides": {"gameManager": {"developerModeEnabled": true, "forceFinishTutorial": true, "forceNotFinishTutorial": false}})";
    const std::vector<Case> cases = {
        {"wrong type",
         R"({"eventManager": {"limitQueueProcessing": "no", "queueProcessTime": 0.1}, )",
         "eventManager.limitQueueProcessing: expected true or false"},
        {"out of range",
         R"({"eventManager": {"limitQueueProcessing": false, "queueProcessTime": -1}, )",
         "eventManager.queueProcessTime: expected a number in [0.0, 1.0]"},
        {"missing", R"({"eventManager": {"limitQueueProcessing": false}, )",
         "eventManager.queueProcessTime: missing"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        WriteCore(std::string(c.text) + valid + "}");
        const auto errors = AssetValidator::Validate(m_Assets);
        // Stops the test here if the count is wrong, since the next line reads the first error.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0], (m_Assets / SceneConfig::kCoreFile).string() + ": " + c.expected);
    }
}

TEST_F(SceneConfigTest, AFileThatIsNotJsonIsReportedOnceAndTheDefaultsStay)
{
    // Parsing fails as a whole, so one error is expected rather than one for each field that could
    // not be read.
    WriteCore("{ not json");
    std::vector<std::string> errors;
    const SceneConfig config = SceneConfig::Load(m_Assets, false, errors);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("core.json: not a JSON object"), std::string::npos);
    EXPECT_FALSE(config.m_GameManager.m_DeveloperModeEnabled);
    EXPECT_FALSE(AssetValidator::Validate(m_Assets).empty());
}

TEST_F(SceneConfigTest, TheShippedGrowthGivesEachKindItsOwnCharacterWithinTheStatScale)
{
    std::vector<std::string> errors;
    const std::vector<MonsterStat> growth =
        SceneConfig::Load(WYRM_SOURCE_ASSETS_DIR, false, errors).m_StatIncreasePerLevelData;
    EXPECT_TRUE(errors.empty());
    // The cases below index this list by kind, so its size has to be certain first.
    ASSERT_EQ(growth.size(), static_cast<std::size_t>(BoardLimits::kKindCount));
    for (const MonsterStat& kind : growth)
    {
        for (int stat = 0; stat < MonsterStat::kStatCount; ++stat)
        {
            EXPECT_GE(kind.GetByStatIndex(stat), 0);
            // Growth over the highest level must still fit the stat scale, so a larger step per
            // level or a higher level cap can break this check.
            EXPECT_LE(kind.GetByStatIndex(stat) * BoardLimits::kMaxLevel,
                      MonsterStat::MaxStatAmount());
        }
        // A count of 1 means that the kind matches only itself, so no two kinds share the same
        // growth.
        EXPECT_EQ(std::count(growth.begin(), growth.end(), kind), 1);
    }
    // The stat each kind is known for is its best.
    struct Case
    {
        const char* name;
        int kind;
        int stat;
    };
    const std::vector<Case> cases = {
        {"Fire hits hard", 0, MonsterStat::kStr},    {"Earth is sturdy", 1, MonsterStat::kDef},
        {"Water is wise", 2, MonsterStat::kMind},    {"Air is fast", 3, MonsterStat::kSpeed},
        {"Dark is magical", 4, MonsterStat::kMagic}, {"Light is wise", 5, MonsterStat::kMind},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const MonsterStat& kind = growth[c.kind];
        for (int stat = 0; stat < MonsterStat::kStatCount; ++stat)
        {
            // A tie with another stat is allowed; the named stat just may not be beaten.
            EXPECT_LE(kind.GetByStatIndex(stat), kind.GetByStatIndex(c.stat));
        }
    }
    EXPECT_LT(growth[4].m_Def, growth[4].m_Magic);
}

TEST_F(SceneConfigTest, AFaultyGrowthEntryIsNamedAndThatKindGrowsFlat)
{
    // Builds one JSON entry from a kind name and a ready-made list of stats.
    const auto entry = [](const char* kind, const char* stats)
    { return std::string(R"({"kind": ")") + kind + "\", " + stats + "}"; };
    const char* sound = R"("hp": 1, "str": 2, "magic": 3, "def": 4, "mind": 5, "speed": 6)";
    struct Case
    {
        std::string name;
        // Changes the six sound entries before they are written. An entry's index is that of its
        // kind, as long as the edit leaves its name alone.
        std::function<void(std::vector<std::string>&)> edit;
        std::vector<std::string> expected;
        // The kinds expected to fall back to 3 in each stat. One bad stat costs the kind its whole
        // entry, not just that stat.
        std::vector<int> flatKinds;
    };
    const std::vector<Case> cases = {
        {"a stat above 6",
         [&](auto& entries)
         {
             // 7 is the first whole number above the allowed range of 0 to 6.
             entries[0] =
                 entry("Fire", R"("hp": 1, "str": 7, "magic": 3, "def": 4, "mind": 5, "speed": 6)");
         },
         {"statIncreasePerLevel[0].str: expected a whole number in [0, 6]"},
         {0}},
        {"a negative stat and a fraction",
         [&](auto& entries)
         {
             entries[1] = entry(
                 "Earth", R"("hp": 1, "str": 2, "magic": 3, "def": -1, "mind": 5, "speed": 6)");
             // A fraction fails for not being whole, so its message carries no range although 2.5
             // lies between 0 and 6.
             entries[2] = entry(
                 "Water", R"("hp": 1, "str": 2, "magic": 2.5, "def": 4, "mind": 5, "speed": 6)");
         },
         {"statIncreasePerLevel[1].def: expected a whole number in [0, 6]",
          "statIncreasePerLevel[2].magic: expected a whole number"},
         {1, 2}},
        {"a stat missing",
         [&](auto& entries)
         { entries[3] = entry("Air", R"("hp": 1, "str": 2, "magic": 3, "def": 4, "mind": 5)"); },
         {"statIncreasePerLevel[3].speed: missing"},
         {3}},
        {"a kind missing",
         [](auto& entries) { entries.pop_back(); },
         {"statIncreasePerLevel: no entry for Light"},
         {5}},
        {"a kind twice and an unknown kind",
         [&](auto& entries)
         {
             // Neither replacement counts: the name Metal is unknown and Fire already has entry 0.
             // Dark and Light thus lose their entries and grow flat, while Fire keeps its first
             // one. The second Fire entry is all sixes, so it would show if it overwrote the
             // first. Faults of entries are reported before kinds without an entry.
             entries[4] = entry("Metal", sound);
             entries[5] =
                 entry("Fire", R"("hp": 6, "str": 6, "magic": 6, "def": 6, "mind": 6, "speed": 6)");
         },
         {"statIncreasePerLevel[4].kind: unknown kind \"Metal\"; expected Fire, Earth, Water, Air, "
          "Dark or Light",
          "statIncreasePerLevel[5].kind: Fire has an entry already; this one is left out",
          "statIncreasePerLevel: no entry for Dark", "statIncreasePerLevel: no entry for Light"},
         {4, 5}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::vector<std::string> entries;
        for (std::string_view kind : ConfigFile::kKindNames)
        {
            // A string view need not end in a null character, so it passes through a string to
            // give the helper a C string.
            entries.push_back(entry(std::string(kind).c_str(), sound));
        }
        c.edit(entries);
        std::string text = R"({"statIncreasePerLevel": [)";
        for (std::size_t i = 0; i < entries.size(); ++i)
        {
            // The comma goes before each entry but the first, so the list stays valid JSON when an
            // edit has removed an entry.
            text += (i == 0 ? "" : ", ") + entries[i];
        }
        WriteBoard(text + "]}");
        std::vector<std::string> expected;
        for (const std::string& line : c.expected)
        {
            expected.push_back((m_Assets / SceneConfig::kBoardFile).string() + ": " + line);
        }
        std::vector<std::string> errors;
        const SceneConfig config = SceneConfig::Load(m_Assets, false, errors);
        EXPECT_EQ(errors, expected);
        // The data check fails on the same faults.
        EXPECT_EQ(AssetValidator::Validate(m_Assets), expected);
        // A faulty entry must not shorten the table, because it is indexed by kind.
        ASSERT_EQ(config.m_StatIncreasePerLevelData.size(),
                  static_cast<std::size_t>(BoardLimits::kKindCount));
        for (int kind = 0; kind < BoardLimits::kKindCount; ++kind)
        {
            const bool flat =
                std::find(c.flatKinds.begin(), c.flatKinds.end(), kind) != c.flatKinds.end();
            // A sound entry reads back as 1, 2, 3, 4, 5, 6. This also shows that a fault in one
            // kind leaves its neighbours untouched.
            EXPECT_EQ(config.m_StatIncreasePerLevelData[kind],
                      flat ? Growth(3, 3, 3, 3, 3, 3) : Growth(1, 2, 3, 4, 5, 6))
                << kind;
        }
    }
}

TEST_F(SceneConfigTest, EveryKindGrowsFlatWithoutABoardFileAndTheOtherFilesStillLoad)
{
    std::filesystem::remove(m_Assets / SceneConfig::kBoardFile);
    std::vector<std::string> errors;
    const SceneConfig config = SceneConfig::Load(m_Assets, false, errors);
    EXPECT_EQ(errors, std::vector<std::string>{(m_Assets / SceneConfig::kBoardFile).string() +
                                               ": missing, unreadable or larger than 1 MiB"});
    EXPECT_EQ(config.m_StatIncreasePerLevelData,
              std::vector<MonsterStat>(BoardLimits::kKindCount, Growth(3, 3, 3, 3, 3, 3)));
    // The skill table and the event settings must still be filled although the board file is gone.
    EXPECT_EQ(config.m_SkillTable.m_SkillListTable.size(), static_cast<std::size_t>(kSkillCount));
    EXPECT_EQ(config.m_EventManager.m_QueueProcessTime, 0.005f);
}

TEST_F(SceneConfigTest, AFaultOfTheSkillTableFailsTheDataCheck)
{
    std::filesystem::remove(m_Assets / SkillListAsset::kFile);
    const std::string missing =
        (m_Assets / SkillListAsset::kFile).string() + ": missing, unreadable or larger than 1 MiB";
    EXPECT_EQ(AssetValidator::Validate(m_Assets), std::vector<std::string>{missing});
    std::vector<std::string> errors;
    // Without its file the skill table stays usable but offers nothing, and the loader reports the
    // same single error as the validator.
    EXPECT_TRUE(
        SceneConfig::Load(m_Assets, false, errors).m_SkillTable.UnlockableSkills(0).empty());
    EXPECT_EQ(errors, std::vector<std::string>{missing});
}

}  // namespace
}  // namespace wyrm
