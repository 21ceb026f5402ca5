/*
 * Checks the loading of language tables, the lookup of terms, the change of language and the
 * reports on faulty data. Each test gets its own temporary assets folder, writes JSON tables into
 * it and loads them into Localisation, whose tables, language and listeners are class-wide. That
 * state is therefore reset both before and after each test. A lookup goes from the chosen language
 * to English and then to the raw term, so most faults cost a translation but never the text. The
 * last two tests use the shipped data to check that each offered language is there.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Localisation.h"
#include "platform/Log.h"
#include "scene/AssetValidator.h"
#include "support/GameHarness.h"

namespace wyrm
{
namespace
{
// The tables are uneven on purpose: only English has greeting and Hours, which gives the tests
// terms to fall back on. Names starting with an underscore are settings of the table and not
// terms.
constexpr const char* kEnglishTable =
    R"({"_name": "English", "_rtl": false, "Rank": "Rank", "greeting": "Hello", "Hours": "Hours"})";
constexpr const char* kFrenchTable = R"({"_name": "French", "_rtl": false, "Rank": "Rang"})";
constexpr const char* kArabicTable = R"({"_name": "Arabic", "_rtl": true, "Rank": "الرتبة"})";

class LocalisationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Localisation::ResetStatics();
        Log::StartCapture();
        m_Assets = GameHarness::MakeTempFolder();
        std::filesystem::create_directories(m_Assets / Localisation::kFolder);
    }

    // Resetting here as well keeps this test's tables and listeners away from other tests in the
    // same process; the listeners capture local variables that are gone by then.
    void TearDown() override
    {
        Log::StopCapture();
        Localisation::ResetStatics();
        std::filesystem::remove_all(m_Assets);
    }

    std::filesystem::path TablePath(const std::string& code) const
    {
        return m_Assets / Localisation::kFolder / (code + ".json");
    }

    // Replaces an existing table, which lets a test overwrite one language later. Binary mode
    // keeps the bytes as given, and the stream is closed at the end of the statement, before
    // anything loads the file.
    void WriteTable(const std::string& code, const std::string& text)
    {
        std::ofstream(TablePath(code), std::ios::trunc | std::ios::binary) << text;
    }

    void LoadSmallTables()
    {
        WriteTable("en", kEnglishTable);
        WriteTable("fr", kFrenchTable);
        WriteTable("ar", kArabicTable);
        std::vector<std::string> errors;
        // A failed ASSERT leaves only this helper, and the calling test carries on.
        ASSERT_TRUE(Localisation::LoadTables(m_Assets, errors)) << errors.front();
    }

    std::filesystem::path m_Assets;
};

TEST_F(LocalisationTest, TranslateFallsBackFromTheLanguageToEnglishToTheRawTerm)
{
    EXPECT_EQ(Localisation::Translate("Rank"), "Rank") << "no tables yet: the raw term";
    LoadSmallTables();
    ASSERT_TRUE(Localisation::SetLanguage("fr"));
    struct Case
    {
        const char* name;
        const char* term;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"in the language", "Rank", "Rang"},
        {"only in English", "greeting", "Hello"},
        {"in no table", "Name is too short", "Name is too short"},
        {"a table setting is not a term", "_name", "_name"},
        {"empty term", "", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Localisation::Translate(c.term), c.expected);
    }
    // The missing terms come in byte order, so the capital H of Hours sorts before the small g of
    // greeting.
    EXPECT_EQ(Localisation::MissingTerms("fr"), (std::vector<std::string>{"Hours", "greeting"}));
}

// The direction comes from the table's own flag, and the second argument of SetLanguage can switch
// it off while the Arabic texts stay. Refusing an unknown or empty code leaves the current
// language as it was.
TEST_F(LocalisationTest, ArabicIsRightToLeftUnlessTheLayoutIsSwitchedOff)
{
    LoadSmallTables();
    EXPECT_EQ(Localisation::CurrentLanguage(), "en");
    EXPECT_FALSE(Localisation::IsRightToLeft());
    ASSERT_TRUE(Localisation::SetLanguage("ar"));
    EXPECT_TRUE(Localisation::IsRightToLeft());
    EXPECT_EQ(Localisation::CurrentLanguageName(), "Arabic");
    EXPECT_EQ(Localisation::Translate("Rank"), "الرتبة");
    ASSERT_TRUE(Localisation::SetLanguage("ar", false));
    EXPECT_FALSE(Localisation::IsRightToLeft());
    ASSERT_TRUE(Localisation::SetLanguage("fr"));
    EXPECT_FALSE(Localisation::IsRightToLeft());

    EXPECT_FALSE(Localisation::SetLanguage("xx"));
    EXPECT_FALSE(Localisation::SetLanguage(""));
    EXPECT_EQ(Localisation::CurrentLanguage(), "fr");
    EXPECT_TRUE(Log::HasLineStartingWith("Localisation: there is no table for the language"));
}

TEST_F(LocalisationTest, RefreshListenersHearEachRealChangeUntilRemoved)
{
    LoadSmallTables();
    int title = 0;
    int label = 0;
    int button = 0;
    // These three serve only as keys: a listener is registered under the address of its owner, so
    // the equal values do not matter.
    const int titleOwner = 0;
    const int labelOwner = 0;
    const int buttonOwner = 0;
    Localisation::AddRefreshListener(&titleOwner, [&] { ++title; });
    Localisation::AddRefreshListener(&labelOwner, [&] { ++label; });
    // Registering again replaces the listener instead of adding a second call.
    Localisation::AddRefreshListener(&labelOwner, [&] { label += 10; });

    Localisation::SetLanguage("fr");
    EXPECT_EQ(title, 1);
    // Exactly 10 shows that only the replacement ran; with both listeners the count would be 11.
    EXPECT_EQ(label, 10);
    Localisation::SetLanguage("fr");
    EXPECT_EQ(title, 1) << "the same language again is no change";

    Localisation::RemoveRefreshListener(&labelOwner);
    Localisation::SetLanguage("ar");
    Localisation::SetLanguage("ar", false);  // only the layout changes
    // One call for French, one for Arabic and one for the change of layout make 3. The label was
    // removed before the last two and stays at 10.
    EXPECT_EQ(title, 3);
    EXPECT_EQ(label, 10);

    // A screen that closes another while the texts refresh: the closed one is not called.
    Localisation::RemoveRefreshListener(&titleOwner);
    // The label is registered before the button and so is called first, removing the button's
    // listener while the refresh is still under way. The removal must count at once, because the
    // closed screen may already be gone.
    Localisation::AddRefreshListener(&labelOwner,
                                     [&]
                                     {
                                         ++label;
                                         Localisation::RemoveRefreshListener(&buttonOwner);
                                     });
    Localisation::AddRefreshListener(&buttonOwner, [&] { ++button; });
    Localisation::SetLanguage("en");
    EXPECT_EQ(label, 11);
    EXPECT_EQ(button, 0);
    EXPECT_EQ(title, 3);
}

// Each case puts one bad table next to a good English one. Loading must return false with exactly
// one message, made of the file's path and the fault, and must drop the bad table while English
// stays usable.
TEST_F(LocalisationTest, AFaultyTableIsRefusedWithItsFileAndFieldAndEnglishStays)
{
    struct Case
    {
        const char* name;
        const char* code;
        std::string text;
        std::string expected;  // after "<file>: "
    };
    const std::string head = R"({"_name": "French", "_rtl": false, )";
    std::string manyTerms = head;
    // The loop adds one term more than the limit, and Rank comes on top. At about 14 bytes an
    // entry the file stays far below 256 KiB, so it is the term limit that refuses it and not the
    // size limit.
    for (std::size_t i = 0; i <= Localisation::kMaxTerms; ++i)
    {
        manyTerms += "\"t" + std::to_string(i) + "\": \"x\", ";
    }
    manyTerms += R"("Rank": "Rang"})";
    const std::vector<Case> cases = {
        {"not JSON", "fr", "{ \"Rank\": ", "not a flat JSON object of term to text"},
        {"a list", "fr", "[1, 2]", "not a flat JSON object of term to text"},
        {"a number as text", "fr", head + R"("Rank": 5})", "Rank: expected a text"},
        {"a nested object", "fr", head + R"("Rank": {"a": "b"}})", "Rank: expected a text"},
        {"an empty text", "fr", head + R"("Rank": ""})",
         "Rank: expected a text of 1 to 2048 bytes without control characters"},
        {"a control character", "fr", head + R"("Rank": "Ra\u0000ng"})",
         "Rank: expected a text of 1 to 2048 bytes without control characters"},
        {"an empty term", "fr", head + R"("": "x"})",
         "\"\": expected a one-line term of 1 to 256 bytes"},
        {"a wrong right-to-left flag", "fr", R"({"_name": "French", "_rtl": "yes"})",
         "_rtl: expected true or false"},
        {"no name", "fr", R"({"_rtl": false, "Rank": "Rang"})", "_name: missing"},
        {"a reserved setting", "fr", head + R"("_font": "x"})",
         "_font: unknown setting (names starting with _ are reserved)"},
        {"a file name that is no language code", "French", head + R"("Rank": "Rang"})",
         "file name: not a language code such as en or zh-TW"},
        {"an oversized file", "fr", head + "\"Rank\": \"" + std::string(300 * 1024, 'a') + "\"}",
         "unreadable or larger than 256 KiB"},
        {"too many terms", "fr", manyTerms, "more than 4096 terms"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The folder is emptied for each case, because the case with the wrong file name writes
        // French.json, which would otherwise add a second error to the cases after it.
        std::filesystem::remove_all(m_Assets / Localisation::kFolder);
        std::filesystem::create_directories(m_Assets / Localisation::kFolder);
        WriteTable("en", kEnglishTable);
        WriteTable(c.code, c.text);
        std::vector<std::string> errors;
        EXPECT_FALSE(Localisation::LoadTables(m_Assets, errors));
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0], TablePath(c.code).string() + ": " + c.expected);
        EXPECT_FALSE(Localisation::HasLanguage(c.code));
        EXPECT_TRUE(Localisation::HasLanguage("en"));
    }
}

TEST_F(LocalisationTest, MissingTablesAndFloodsOfFaultsAreReportedBriefly)
{
    std::vector<std::string> errors;
    std::filesystem::remove_all(m_Assets / Localisation::kFolder);
    EXPECT_FALSE(Localisation::LoadTables(m_Assets, errors));
    EXPECT_EQ(errors, (std::vector<std::string>{(m_Assets / "i18n").string() +
                                                ": missing; texts show their raw terms"}));

    std::filesystem::create_directories(m_Assets / Localisation::kFolder);
    std::string flood = R"({"_name": "English", "_rtl": false)";
    // All 30 terms have a number where a text belongs. Only the first kMaxProblemsPerFile are
    // listed, then one line counts the other 10, and a last one says that English itself is lost,
    // hence the limit plus 2.
    for (int i = 0; i < 30; ++i)
    {
        flood += ", \"term" + std::to_string(i) + "\": " + std::to_string(i);
    }
    WriteTable("en", flood + "}");
    errors.clear();
    EXPECT_FALSE(Localisation::LoadTables(m_Assets, errors));
    ASSERT_EQ(errors.size(), Localisation::kMaxProblemsPerFile + 2);
    EXPECT_EQ(errors[Localisation::kMaxProblemsPerFile],
              TablePath("en").string() + ": 10 more problems not listed");
    EXPECT_EQ(errors.back(), TablePath("en").string() +
                                 ": the English table is missing or refused; texts show their "
                                 "raw terms");
    EXPECT_EQ(Localisation::Translate("term3"), "term3");
}

TEST_F(LocalisationTest, TheShippedTablesLoadCompleteForEveryLanguageOfTheSettingsScreen)
{
    std::vector<std::string> errors;
    ASSERT_TRUE(Localisation::LoadTables(WYRM_SOURCE_ASSETS_DIR, errors)) << errors.front();
    for (std::string_view code : Localisation::kShippedLanguages)
    {
        SCOPED_TRACE(std::string(code));
        ASSERT_TRUE(Localisation::SetLanguage(code));
        EXPECT_TRUE(Localisation::MissingTerms(code).empty());
        EXPECT_EQ(Localisation::IsRightToLeft(), code == "ar");
        // A name equal to the code would mean that the table gives no readable name for the
        // settings screen.
        EXPECT_NE(Localisation::CurrentLanguageName(), std::string(code));
    }
    // With each shipped language found above, equal counts also rule out a table that is not on
    // the list.
    EXPECT_EQ(Localisation::Languages().size(), Localisation::kShippedLanguages.size());
    // The terms the screens look up by name are translated, not shown raw.
    Localisation::SetLanguage("de");
    for (const char* term :
         {"Rank", "Hours", "Name can't be empty", "Name is too short", "Invalid Email Address"})
    {
        EXPECT_NE(Localisation::Translate(term), term) << term;
    }
}

TEST_F(LocalisationTest, TheDataCheckWarnsOfMissingTermsAndFailsOnMissingLanguages)
{
    // The validator looks at the whole assets folder, so the real config is copied in to leave the
    // language tables as the only source of complaints.
    std::filesystem::copy(std::filesystem::path(WYRM_SOURCE_ASSETS_DIR) / "config",
                          m_Assets / "config");
    for (std::string_view code : Localisation::kShippedLanguages)
    {
        WriteTable(std::string(code),
                   R"({"_name": "Some language", "_rtl": false, "Rank": "x", "Hours": "y"})");
    }
    // Overwrites the French table without Hours. A missing term still has an English text to show,
    // so it is only logged, while the missing file further down is returned as an error.
    WriteTable("fr", R"({"_name": "French", "_rtl": false, "Rank": "Rang"})");
    EXPECT_TRUE(AssetValidator::Validate(m_Assets).empty());
    EXPECT_TRUE(
        Log::HasLine(TablePath("fr").string() + ": Hours: missing; shows the English text"));

    std::filesystem::remove(TablePath("nl"));
    EXPECT_EQ(AssetValidator::Validate(m_Assets),
              (std::vector<std::string>{TablePath("nl").string() +
                                        ": missing; the settings screen offers this language"}));
}

}  // namespace
}  // namespace wyrm
