/*
 * Checks which string a label shows and how its styling arrives in the draw list. The fixture
 * writes small English and French tables to a temporary folder and loads them into the
 * process-wide localisation state, then builds a label inside a named screen. Tests change the
 * label's fields, draw, and look up the recorded text by its object path.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Localisation.h"
#include "platform/ui/Text.h"
#include "unit/platform/ui/UiTestScene.h"

namespace wyrm
{
namespace
{
class TextTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Localisation::ResetStatics();
        // The process id and test name keep the folder separate from those of other tests,
        // including ones running in parallel.
        m_Assets = std::filesystem::temp_directory_path() /
                   ("wyrm-text-test-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_Assets / Localisation::kFolder);
        Write("en", R"({"_name": "English", "_rtl": false, "Rank": "Rank", "Hours": "Hours"})");
        // French leaves out Hours on purpose, which gives the fallback to English something to do.
        Write("fr", R"({"_name": "French", "_rtl": false, "Rank": "Rang"})");
        std::vector<std::string> errors;
        ASSERT_TRUE(Localisation::LoadTables(m_Assets, errors)) << errors.front();
    }

    void TearDown() override
    {
        // The tables and the current language are static, so they are cleared here as well as in
        // SetUp to avoid leaking into whichever test runs next.
        Localisation::ResetStatics();
        std::filesystem::remove_all(m_Assets);
    }

    void Write(const std::string& code, const std::string& table)
    {
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the tables are loaded.
        std::ofstream(m_Assets / Localisation::kFolder / (code + ".json")) << table;
    }

    std::filesystem::path m_Assets;
    UiTestScene m_Ui;
    GameObject& m_Screen = m_Ui.Element("RankScreen", {0, 0, 1080, 1920});
    Text& m_Label = m_Ui.Element("Title", {40, 100, 1000, 120}, &m_Screen).AddComponent<Text>();
};

TEST_F(TextTest, ALabelShowsItsTermInTheCurrentLanguageUnderItsObjectPath)
{
    ASSERT_TRUE(Localisation::SetLanguage("fr"));
    struct Case
    {
        const char* name;
        const char* term;
        const char* text;
        const char* language;
        const char* shown;
    };
    // One label serves all the cases, so each row sets the language, term and text together. The
    // last row goes from French to English with nothing told to the label, so the term must be
    // looked up again when drawing.
    const std::vector<Case> cases = {
        {"a translated term", "Rank", "", "fr", "Rang"},
        {"a term the language lacks falls back to English", "Hours", "", "fr", "Hours"},
        {"a term in no table shows as it is", "Win streak", "", "fr", "Win streak"},
        {"the term wins over raw text", "Rank", "ignored", "fr", "Rang"},
        {"raw text without a term", "", "12 / 30", "fr", "12 / 30"},
        {"a language change shows at the next draw", "Rank", "", "en", "Rank"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Localisation::SetLanguage(c.language));
        m_Label.m_Term = c.term;
        m_Label.m_Text = c.text;
        const DrawList::Text* drawn = m_Ui.Draw().FindText("RankScreen/Title");
        ASSERT_NE(drawn, nullptr);
        EXPECT_EQ(drawn->m_Text, c.shown);
    }
    // A term takes priority over raw text, so SetText has to clear it; otherwise the label would
    // go on showing the translation of Rank.
    m_Label.SetText("Level 3");
    EXPECT_TRUE(m_Label.m_Term.empty());
    EXPECT_EQ(m_Label.DisplayText(), "Level 3");
}

TEST_F(TextTest, SizeColourAlignmentAndEffectsReachTheDrawList)
{
    m_Label.SetText("Victory!");
    m_Label.m_Size = 72.0f;
    m_Label.m_Color = Color::Rgb(0xFFD23F, 128);
    m_Label.m_Align = ETextAlign::Left;
    m_Label.m_Bold = true;
    m_Label.m_Shadow = true;
    m_Label.m_Outline = true;
    const DrawList& drawn = m_Ui.Draw();
    const DrawList::Text* label = drawn.FindText("RankScreen/Title");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->m_Rect, (Rect{40, 100, 1000, 120}));
    EXPECT_FLOAT_EQ(label->m_Size, 72.0f);
    EXPECT_EQ(label->m_Color, m_Label.m_Color);
    EXPECT_EQ(label->m_Align, ETextAlign::Left);
    EXPECT_TRUE(label->m_Bold);
    // One shadow and eight outline copies beneath the label, faded with it.
    ASSERT_EQ(drawn.Texts().size(), 10u);
    EXPECT_EQ(drawn.Texts().front().m_Source, "RankScreen/Title#shadow");
    EXPECT_GT(drawn.Texts().front().m_Rect.y, label->m_Rect.y);
    EXPECT_EQ(drawn.Texts()[1].m_Source, "RankScreen/Title#outline");
    EXPECT_EQ(drawn.Texts().back().m_Source, "RankScreen/Title");
    // The label's alpha of 128 scales the effect colour's alpha, so the shadow ends up fainter
    // than its configured colour.
    EXPECT_LT(drawn.Texts().front().m_Color.a, m_Label.m_EffectColor.a);

    m_Label.SetText("");
    EXPECT_TRUE(m_Ui.Draw().Texts().empty()) << "an empty label draws nothing";
    EXPECT_FALSE(m_Label.m_RaycastTarget) << "labels let presses through to their button";
}

}  // namespace
}  // namespace wyrm
