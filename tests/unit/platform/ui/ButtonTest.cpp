/*
 * Checks a button's clicks and looks. ButtonScene builds a panel with a button and a caption on
 * it, and most tests call the pointer handlers directly, in the order down, up, click, to reach
 * cases one at a time. The last test sends a finger through the event system instead. Looks are
 * read from what is drawn, not from the panel's colour field, because the button's tint must leave
 * that field to the game.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"
#include "unit/platform/ui/UiTestScene.h"

namespace wyrm
{
namespace
{
constexpr Color kOrange = Color::Rgb(0xFF9A2E);

// Members are initialised in the order they are declared, and each reference here is made from one
// above it: the scene first, then the button, then its caption, panel and component. Moving a line
// up would use an object that does not exist yet.
struct ButtonScene
{
    UiTestScene ui;
    GameObject& button = ui.Element("Buy", {100, 100, 300, 120});
    GameObject& caption = ui.GetScene().CreateObject("Caption", &button);
    GameObject& elsewhere = ui.Element("Elsewhere", {600, 600, 100, 100});
    Panel& panel = button.AddComponent<Panel>();
    Button& component = button.AddComponent<Button>();
    int clicks = 0;

    ButtonScene()
    {
        caption.AddComponent<RectTransform>().Stretch();
        caption.AddComponent<Text>().m_Text = "Buy";
        panel.m_Color = kOrange;
        // The listener keeps this object's address, so the struct has to stay where it was built.
        component.m_OnClick.AddListener([this] { ++clicks; });
    }

    // The colour the face is painted in, and the caption as drawn.
    Color Face() { return ui.Draw().Vertices().front().m_Color; }
    // The path joins the names of parent and child, so renaming either object breaks the lookup.
    const DrawList::Text& Caption() { return *ui.Draw().FindText("Buy/Caption"); }

    // The position stays at the button's centre, 100 + 300 / 2 and 100 + 120 / 2, in each case.
    // Only `over` says where the finger is, so "elsewhere" needs no other coordinates.
    PointerEventData At(GameObject* over, bool dragging = false)
    {
        return UiTestScene::Pointer({250, 160}, &button, over, dragging);
    }
};

TEST(ButtonTest, ClicksOnlyForAPressAndReleaseOnItWhileInteractable)
{
    enum class EOver
    {
        Button,
        Caption,
        Elsewhere
    };
    struct Case
    {
        const char* name;
        bool interactable;
        bool pressed;
        EOver releasedOver;
        bool dragged;
        bool disabledWhileHeld;
        int expectedClicks;
    };
    // The caption is a child of the button, so a release over it still counts. A drag gives no
    // click even when it ends on the button, and disabling the button after the press cancels the
    // click to come.
    const std::vector<Case> cases = {
        {"press and release on it", true, true, EOver::Button, false, false, 1},
        {"released over its caption", true, true, EOver::Caption, false, false, 1},
        {"released somewhere else", true, true, EOver::Elsewhere, false, false, 0},
        {"not interactable", false, true, EOver::Button, false, false, 0},
        {"the press became a drag", true, true, EOver::Button, true, false, 0},
        {"a click with no press before it", true, false, EOver::Button, false, false, 0},
        {"made non-interactable while held", true, true, EOver::Button, false, true, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ButtonScene s;
        s.component.SetInteractable(c.interactable);
        GameObject* over = c.releasedOver == EOver::Button    ? &s.button
                           : c.releasedOver == EOver::Caption ? &s.caption
                                                              : &s.elsewhere;
        if (c.pressed)
        {
            s.component.OnPointerDown(s.At(&s.button));
        }
        if (c.disabledWhileHeld)
        {
            s.component.SetInteractable(false);
        }
        // Up and click are sent in every case, even without a press, so it is the button itself
        // that must turn down the unwanted ones.
        s.component.OnPointerUp(s.At(over, c.dragged));
        s.component.OnPointerClick(s.At(over, c.dragged));
        EXPECT_EQ(s.clicks, c.expectedClicks);
        // One press gives one click at most.
        s.component.OnPointerClick(s.At(over, c.dragged));
        EXPECT_EQ(s.clicks, c.expectedClicks);
    }
}

TEST(ButtonTest, APressedButtonShrinksAndDarkensAndComesBackOnRelease)
{
    ButtonScene s;
    s.component.OnPointerDown(s.At(&s.button));
    EXPECT_EQ(s.component.Look(), Button::ELook::Pressed);
    EXPECT_FLOAT_EQ(s.button.GetTransform().LocalScale().x, Button::kPressedScale);
    EXPECT_FLOAT_EQ(s.button.GetTransform().LocalScale().y, Button::kPressedScale);
    const Color face = s.Face();
    EXPECT_LT(face.r, kOrange.r);
    EXPECT_LT(face.g, kOrange.g);
    // Darkening may touch only the colour channels; a changed alpha would make the pressed button
    // see-through.
    EXPECT_EQ(face.a, kOrange.a);
    EXPECT_LT(s.Caption().m_Color.r, 255) << "the caption darkens with the face";
    EXPECT_EQ(s.panel.m_Color, kOrange) << "the game's colour is untouched";

    // Sliding off while held shows the normal look; back on shows the pressed one again.
    s.component.OnPointerExit(s.At(&s.elsewhere));
    EXPECT_EQ(s.Face(), kOrange);
    EXPECT_FLOAT_EQ(s.button.GetTransform().LocalScale().x, 1.0f);
    s.component.OnPointerEnter(s.At(&s.button));
    EXPECT_EQ(s.component.Look(), Button::ELook::Pressed);

    s.component.OnPointerUp(s.At(&s.button));
    EXPECT_EQ(s.component.Look(), Button::ELook::Normal);
    EXPECT_EQ(s.Face(), kOrange);
    EXPECT_EQ(s.Caption().m_Color, Color::Rgb(0xFFFFFF));
    EXPECT_FLOAT_EQ(s.button.GetTransform().LocalScale().x, 1.0f);
}

TEST(ButtonTest, ADisabledButtonIsGreyWhateverColourTheGameGivesIt)
{
    ButtonScene s;
    s.component.SetInteractable(false);
    const Color greyed = s.Face();
    // Greyer: the channels moved towards each other.
    EXPECT_LT(greyed.r - greyed.b, (kOrange.r - kOrange.b) / 3);

    // The game recolours and fades the disabled button: it stays grey and takes the fade.
    s.panel.m_Color = Color::Rgb(0x3A7BFF, 128);
    const Color recoloured = s.Face();
    EXPECT_EQ(recoloured.a, 128);
    // Blue now exceeds red, hence the absolute value: the spread of 197 has to fall below 65.
    EXPECT_LT(std::abs(recoloured.b - recoloured.r), (0xFF - 0x3A) / 3);
    s.component.SetInteractable(true);
    // The colour set while disabled comes out exactly as given, so the grey was never written back
    // into the panel.
    EXPECT_EQ(s.Face(), Color::Rgb(0x3A7BFF, 128));
}

TEST(ButtonTest, ATapThroughTheEventSystemClicksOnceAndADeactivatedButtonLetsGo)
{
    ButtonScene s;
    s.ui.Finger().Tap({250, 160});
    s.ui.PlayInput();
    EXPECT_EQ(s.clicks, 1);

    // Held down, then the screen closes: the button comes back to its normal look.
    s.ui.Finger().Press({250, 160});
    s.ui.Frames(1);
    EXPECT_EQ(s.component.Look(), Button::ELook::Pressed);
    // The finger is never lifted, so no pointer-up arrives; deactivating has to clear the pressed
    // look and the scale by itself. The button is switched on again so that its face can be drawn
    // and checked.
    s.button.SetActive(false);
    s.button.SetActive(true);
    EXPECT_EQ(s.component.Look(), Button::ELook::Normal);
    EXPECT_EQ(s.Face(), kOrange);
    EXPECT_FLOAT_EQ(s.button.GetTransform().LocalScale().x, 1.0f);
}

}  // namespace
}  // namespace wyrm
