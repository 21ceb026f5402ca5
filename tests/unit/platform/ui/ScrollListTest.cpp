/*
 * Exercises a scrolling list through its clipping, programmatic scrolling, dragging, coasting and
 * hit testing. A shared scene holds ten rows that are taller than the viewport, plus a footer
 * lying where hidden rows would be. Some tests call the drag handlers directly, and others send
 * finger gestures through the input path so that scrolling and button clicks compete for the same
 * press. Offsets count from 0 at the top to 600 at the end, and content moves up as they grow.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Text.h"
#include "unit/platform/ui/UiTestScene.h"

namespace wyrm
{
namespace
{
constexpr Rect kViewport{100, 200, 600, 400};
constexpr float kRowHeight = 100.0f;

// A list 400 tall over ten rows of 100: it scrolls 600. Row 2 holds a button.
struct ListScene
{
    UiTestScene ui;
    GameObject& list = ui.Element("Shop", kViewport);
    ScrollList& scroll = list.AddComponent<ScrollList>();
    GameObject& content = ui.Element("Rows", {0, 0, 600, 10 * kRowHeight}, &list);
    std::vector<GameObject*> rows;
    GameObject& footer = ui.Element("Footer", {100, 700, 600, 200});
    int clicks = 0;

    // Runs after the member initialisers, so the list, content and footer already exist. The click
    // listener captures this, which means a scene must stay where it was built.
    ListScene()
    {
        for (int i = 0; i < 10; ++i)
        {
            GameObject& row =
                ui.Element("Row" + std::to_string(i),
                           {0, kRowHeight * static_cast<float>(i), 600, kRowHeight}, &content);
            row.AddComponent<Panel>();
            GameObject& label = ui.Element("Label", {20, 20, 300, 60}, &row);
            label.AddComponent<Text>().m_Text = "Row";
            rows.push_back(&row);
        }
        rows[2]->AddComponent<Button>().m_OnClick.AddListener([this] { ++clicks; });
        footer.AddComponent<Panel>();
    }

    float ContentTop() const { return content.GetComponent<RectTransform>()->ScreenRect().y; }

    PointerEventData At(float y) { return UiTestScene::Pointer({400, y}, &list, &list, true); }
};

TEST(ScrollListTest, ItsChildrenAreClippedToTheViewportAndNothingAfterIt)
{
    ListScene s;
    const DrawList& drawn = s.ui.Draw();
    const DrawList::Text* label = drawn.FindText("Shop/Rows/Row0/Label");
    ASSERT_NE(label, nullptr);
    // Guards the loop below, which would pass without checking anything if no text were drawn.
    bool sawRowText = false;
    for (const DrawList::Command& command : drawn.Commands())
    {
        if (command.m_Kind == DrawList::Command::EKind::Text)
        {
            sawRowText = true;
            EXPECT_EQ(command.m_Clip, kViewport);
        }
    }
    EXPECT_TRUE(sawRowText);
    // The rows' panels come first under the viewport clip; the footer's after it, unclipped.
    ASSERT_GE(drawn.Commands().size(), 2u);
    EXPECT_EQ(drawn.Commands().front().m_Clip, kViewport);
    EXPECT_EQ(drawn.Commands().back().m_Clip, DrawList::kReferenceRect);
}

TEST(ScrollListTest, ScrollToPlacesTheContentWithinItsBounds)
{
    struct Case
    {
        const char* name;
        float normalised;
        float expectedOffset;
    };
    const std::vector<Case> cases = {
        {"the start", 0.0f, 0.0f},         {"the end", 1.0f, 600.0f},
        {"half way", 0.5f, 300.0f},        {"past the end", 2.0f, 600.0f},
        {"before the start", -1.0f, 0.0f}, {"not a number", std::nanf(""), 0.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ListScene s;
        // Starts away from the top, at offset 180, so the cases that expect 0 show that the second
        // call really moved the content.
        s.scroll.ScrollTo(0.3f);
        s.scroll.ScrollTo(c.normalised);
        EXPECT_FLOAT_EQ(s.scroll.ScrollOffset(), c.expectedOffset);
        EXPECT_FLOAT_EQ(s.ContentTop(), kViewport.y - c.expectedOffset);
        EXPECT_FLOAT_EQ(s.scroll.NormalisedPosition(), c.expectedOffset / 600.0f);
    }

    ListScene shortList;
    // Content of 300 in a viewport of 400 leaves nothing to scroll, so the range is 0 and not
    // -100.
    shortList.content.GetComponent<RectTransform>()->m_SizeDelta.y = 300.0f;
    shortList.scroll.ScrollTo(1.0f);
    EXPECT_FLOAT_EQ(shortList.scroll.ScrollRange(), 0.0f);
    EXPECT_FLOAT_EQ(shortList.scroll.ScrollOffset(), 0.0f) << "content shorter than the list";
}

TEST(ScrollListTest, PulledPastAnEndItStretchesLessAndSpringsBack)
{
    struct Case
    {
        const char* name;
        float pull;  // finger travel down the screen
        float end;
    };
    const std::vector<Case> cases = {
        {"down past the start", 200.0f, 0.0f},
        {"up past the end", -800.0f, 600.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ListScene s;
        s.scroll.OnBeginDrag(s.At(400));
        s.scroll.OnDrag(s.At(400 + c.pull));
        const float pastEnd = std::fabs(s.scroll.ScrollOffset() - c.end);
        EXPECT_GT(pastEnd, 0.0f);
        // The excess must be smaller than the finger's own overshoot. Pulling up by 800 uses 600
        // to reach the end, so the list may stretch by less than the remaining 200.
        EXPECT_LT(pastEnd, std::fabs(c.pull) - (c.end > 0.0f ? 600.0f : 0.0f));
        s.scroll.OnEndDrag(s.At(400 + c.pull));
        // Sixty frames are enough for the spring to settle exactly on the end, with no velocity
        // left over.
        s.ui.Frames(60);
        EXPECT_FLOAT_EQ(s.scroll.ScrollOffset(), c.end);
        EXPECT_FLOAT_EQ(s.scroll.Velocity(), 0.0f);
    }
}

TEST(ScrollListTest, AFlingCoastsOnWithADecayingSpeedAndPressesNoButton)
{
    ListScene s;
    // A quick upward flick that starts on the button in row 2.
    s.ui.Finger().Drag({400, 480}, {400, 420}, 6);
    // Runs just the frames the gesture needs, so the speed is read at release, before much
    // coasting has eaten into it.
    s.ui.Frames(s.ui.Finger().PendingFrames());
    EXPECT_EQ(s.clicks, 0);
    EXPECT_FALSE(s.scroll.IsDragging());
    const float released = s.scroll.ScrollOffset();
    ASSERT_GT(s.scroll.Velocity(), 0.0f);

    float lastSpeed = s.scroll.Velocity();
    float lastOffset = released;
    int coastingFrames = 0;
    // The frame cap ends the loop even if the speed never decays to zero; the check after it then
    // fails instead of the test hanging.
    for (int frame = 0; frame < 600 && s.scroll.Velocity() != 0.0f; ++frame)
    {
        s.ui.Frames(1);
        EXPECT_GE(s.scroll.ScrollOffset(), lastOffset);
        EXPECT_LT(s.scroll.Velocity(), lastSpeed);
        lastSpeed = s.scroll.Velocity();
        lastOffset = s.scroll.ScrollOffset();
        ++coastingFrames;
    }
    // Rules out a list that stops almost at once, which would satisfy the checks inside the loop.
    EXPECT_GT(coastingFrames, 10);
    EXPECT_EQ(s.scroll.Velocity(), 0.0f);
    EXPECT_GT(s.scroll.ScrollOffset(), released);
    EXPECT_LE(s.scroll.ScrollOffset(), s.scroll.ScrollRange());

    // A tap on the button still clicks it.
    s.scroll.ScrollTo(0.0f);
    // Back at offset 0, row 2 spans 400 to 500 on the screen, so this tap lands on its button.
    s.ui.Finger().Tap({400, 450});
    s.ui.PlayInput();
    EXPECT_EQ(s.clicks, 1);
}

TEST(ScrollListTest, RowsScrolledOutOfSightDoNotCatchThePointer)
{
    ListScene s;
    // Row 5 lies at 700..800 on the screen, over the footer, but outside the viewport.
    EXPECT_EQ(EventSystem::HitObject(s.ui.GetScene(), {400, 750}), &s.footer);
    // The viewport starts at 200, so y 250 is 50 into the content and hits row 0. Scrolled by 600,
    // the same point is 650 into the content and hits row 6.
    EXPECT_EQ(EventSystem::HitObject(s.ui.GetScene(), {400, 250}), s.rows[0]);
    s.scroll.ScrollTo(1.0f);
    EXPECT_EQ(EventSystem::HitObject(s.ui.GetScene(), {400, 250}), s.rows[6]);
}

}  // namespace
}  // namespace wyrm
