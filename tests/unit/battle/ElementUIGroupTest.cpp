/*
 * Tests how ElementUIGroup shows a dragon's kind and level on a badge, or lights one tab in a row
 * of them. The test builds the six badges, six highlights and the label in a small scene, calls
 * SetElementGroupUI once and reads the result back as short strings. A second test leaves parts
 * out and calls it repeatedly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/ElementUIGroup.h"
#include "platform/Scene.h"
#include "platform/ui/Text.h"
#include "unit/platform/ui/UiTestScene.h"

namespace wyrm
{
namespace
{
// Which of the six badges and highlights show ("010000"), and the level label ("" when hidden).
struct Shown
{
    std::string m_Badges;
    std::string m_Highlights;
    std::string m_Level;
};

// Writes one digit per object in list order, so the position in the string is the kind. The
// label's text is taken only while its object is active, which makes an empty string mean hidden.
// List entries and the label are used without a null check, so the group must be complete.
Shown Read(const ElementUIGroup& group)
{
    Shown shown;
    for (const GameObject* badge : group.m_ElementGroupList)
    {
        shown.m_Badges += badge->ActiveSelf() ? '1' : '0';
    }
    for (const GameObject* highlight : group.m_HighlightList)
    {
        shown.m_Highlights += highlight->ActiveSelf() ? '1' : '0';
    }
    if (group.m_LevelText->Object().ActiveSelf())
    {
        shown.m_Level = group.m_LevelText->DisplayText();
    }
    return shown;
}

TEST(ElementUIGroupTest, ShowsOneDragonsBadgeOrLightsATab)
{
    struct Case
    {
        std::string name;
        bool m_StartAllShown;
        int m_Index;
        int m_Level;
        bool m_Highlight;
        Shown m_Expected;
    };
    // Without highlighting, the badges other than the chosen one are switched off. With it they
    // keep their state: from all shown the result is 111111, from all hidden only the chosen badge
    // comes on, 000001. An index outside 0 to 5 or a level of -1 hides everything, whatever the
    // flag says.
    const std::vector<Case> cases = {
        {"one badge of a dragon", true, 2, 7, false, {"001000", "000000", "Lv. 7"}},
        {"tabs keep every badge and light one", true, 4, 1, true, {"111111", "000010", "Lv. 1"}},
        {"no kind hides everything", true, -1, 5, false, {"000000", "000000", ""}},
        {"no level hides everything", true, 3, -1, true, {"000000", "000000", ""}},
        {"a kind past Light is treated as none", true, 6, 3, false, {"000000", "000000", ""}},
        {"highlighting from hidden shows only the chosen badge",
         false,
         5,
         30,
         true,
         {"000001", "000001", "Lv. 30"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new scene for each case keeps active flags from leaking into the next one.
        UiTestScene ui;
        Scene& scene = ui.GetScene();
        auto& group = scene.CreateObject("Badge").AddComponent<ElementUIGroup>();
        for (int kind = 0; kind < 6; ++kind)
        {
            GameObject& badge = scene.CreateObject("Kind" + std::to_string(kind));
            GameObject& highlight = scene.CreateObject("Highlight" + std::to_string(kind));
            badge.SetActive(c.m_StartAllShown);
            // Highlights start lit even when the badges start hidden, so a zero in the expected
            // string proves the call switched that one off.
            highlight.SetActive(true);
            group.m_ElementGroupList.push_back(&badge);
            group.m_HighlightList.push_back(&highlight);
        }
        group.m_LevelText = &scene.CreateObject("Level").AddComponent<Text>();

        group.SetElementGroupUI(c.m_Index, c.m_Level, c.m_Highlight);
        const Shown shown = Read(group);
        EXPECT_EQ(shown.m_Badges, c.m_Expected.m_Badges);
        EXPECT_EQ(shown.m_Highlights, c.m_Expected.m_Highlights);
        EXPECT_EQ(shown.m_Level, c.m_Expected.m_Level);
    }
}

TEST(ElementUIGroupTest, ABadgeWithMissingPartsStillWorks)
{
    UiTestScene ui;
    auto& group = ui.GetScene().CreateObject("Badge").AddComponent<ElementUIGroup>();
    GameObject& only = ui.GetScene().CreateObject("Kind0");
    // The second badge is null and no highlights or label are assigned. Index 1 picks the null
    // entry, with highlighting on. The first two calls only have to survive; the last one must
    // still hide the badge that exists.
    group.m_ElementGroupList = {&only, nullptr};
    group.SetElementGroupUI(0, 3, false);
    group.SetElementGroupUI(1, 3, true);
    group.SetElementGroupUI(-1, -1, false);
    EXPECT_FALSE(only.ActiveSelf());
}

}  // namespace
}  // namespace wyrm
