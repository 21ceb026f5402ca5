/*
 * Checks that preferences keep their values and types across a save and a reload, that text which
 * cannot be parsed leaves no values behind, and that a flush writes nothing until a value changed.
 * Each test works in its own temporary folder, chosen as the data folder before the static state
 * of Prefs is cleared.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/FileStore.h"
#include "platform/Prefs.h"
#include "support/GameHarness.h"

namespace wyrm
{
namespace
{
class PrefsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_Folder = GameHarness::MakeTempFolder();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no preferences are
        // written to some other folder.
        ASSERT_TRUE(FileStore::UseDataFolder(m_Folder));
        Prefs::ResetStatics();
    }
    void TearDown() override { std::filesystem::remove_all(m_Folder); }

    std::filesystem::path m_Folder;
};

TEST_F(PrefsTest, ValuesSurviveAFlushAndAReloadWithTheirTypes)
{
    Prefs::SetInt("ResetGame", 1);
    Prefs::SetFloat("Volume", 0.25f);
    Prefs::SetString("TotalTimePassed", "3605.5");
    Prefs::Flush();
    // Dropping the values in memory means the checks below can only pass on what Flush wrote to
    // disk.
    Prefs::ResetStatics();
    Prefs::Load();
    EXPECT_EQ(Prefs::GetInt("ResetGame"), 1);
    EXPECT_EQ(Prefs::GetFloat("Volume"), 0.25f);
    EXPECT_EQ(Prefs::GetString("TotalTimePassed"), "3605.5");
    // Read as another type than stored: the fallback, as on the phones.
    EXPECT_EQ(Prefs::GetInt("TotalTimePassed", -7), -7);
    Prefs::DeleteKey("ResetGame");
    EXPECT_FALSE(Prefs::HasKey("ResetGame"));
}

TEST_F(PrefsTest, ADamagedFileGivesEmptyPreferencesAndIsNotFatal)
{
    struct Case
    {
        const char* name;
        const char* text;
    };
    const std::vector<Case> cases = {
        {"truncated", "{\"format\":\"wyrmforge-prefs\",\"version\":1,\"values\":{"},
        {"wrong format", "{\"format\":\"other\",\"version\":1,\"values\":{}}"},
        {"wrong version", "{\"format\":\"wyrmforge-prefs\",\"version\":2,\"values\":{}}"},
        {"format not a text", "{\"format\":{\"a\":1},\"version\":1,\"values\":{}}"},
        {"version not a number",
         "{\"format\":\"wyrmforge-prefs\",\"version\":\"1\",\"values\":{}}"},
        {"int out of range",
         "{\"format\":\"wyrmforge-prefs\",\"version\":1,\"values\":{\"a\":{\"int\":4294967296}}}"},
        {"two types",
         "{\"format\":\"wyrmforge-prefs\",\"version\":1,\"values\":{\"a\":{\"int\":1,"
         "\"float\":2}}}"},
        {"deep nesting", "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // Load opens the file.
        std::ofstream(m_Folder / Prefs::kFileName, std::ios::trunc) << c.text;
        Prefs::Load();
        EXPECT_FALSE(Prefs::HasKey("a"));
        // Only two of the texts contain a key "a"; for the others this direct call is what shows
        // that the text is refused.
        EXPECT_FALSE(Prefs::Parse(c.text).has_value());
    }
}

TEST_F(PrefsTest, NothingIsWrittenUntilSomethingChanged)
{
    Prefs::Flush();
    EXPECT_FALSE(std::filesystem::exists(m_Folder / Prefs::kFileName));
    Prefs::SetInt("SignInMethod", 1);
    Prefs::Flush();
    EXPECT_TRUE(std::filesystem::exists(m_Folder / Prefs::kFileName));
    EXPECT_FALSE(std::filesystem::exists(m_Folder / "prefs.json.tmp"));
}

}  // namespace
}  // namespace wyrm
