/*
 * Assembles the object tree of the offline income pop-up and hands its OfflineIncomeScreen
 * component the parts it works with. Build makes the root and the component first, then hangs a
 * UiKit pop-up under it and fills the card with an intro, two side-by-side choices and a hint.
 * Choice and Amount are called once for each side, so both sides share one layout and differ in
 * name, position and the button below. The component gets raw pointers to the group, panel, amount
 * texts and hint, and the buttons call back into it, so these objects have to stay alive together.
 */
#include "scene/OfflineIncomeScreenBuilder.h"

#include "art/IconPainter.h"
#include "economy/OfflineIncomeScreen.h"
#include "platform/Scene.h"
#include "platform/render/DrawList.h"
#include "platform/ui/Button.h"
#include "platform/ui/LoopAnimation.h"
#include "platform/ui/Panel.h"
#include "platform/ui/PopupPanel.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scene/UiKit.h"

namespace wyrm
{
namespace
{
constexpr Vector2 kCardSize{920.0f, 1000.0f};
constexpr Vector2 kChoiceSize{420.0f, 460.0f};
constexpr float kChoicesTop = 380.0f;
constexpr Color kChoiceColor = Color::Rgb(0x1B1E3C, 200);
constexpr Color kAmountColor = Color::Rgb(0xFFD54F);
constexpr Color kHintColor = Color::Rgb(0xFFAB91);

// A triangle on a disc: the ad button's "play" mark.
void PlayMark(DrawList& draw, const Rect& rect, Color tint)
{
    // The triangle's corners are fractions of the square. In a 100-unit square they fall at (38,
    // 28), (74, 50) and (38, 72), whose mean x is 50, so the mark looks centred on the disc. It is
    // filled with the ad button's own colour and so reads as a hole in the white disc.
    const Rect s = IconPainter::Square(rect);
    draw.FillEllipse(s.Center(), {s.w * 0.5f, s.h * 0.5f}, Color::Rgb(0xFFFFFF).Tinted(tint), 32);
    const Vector2 play[] = {{s.x + s.w * 0.38f, s.y + s.h * 0.28f},
                            {s.x + s.w * 0.74f, s.y + s.h * 0.5f},
                            {s.x + s.w * 0.38f, s.y + s.h * 0.72f}};
    draw.FillConvexPolygon(play, UiKit::kAdButton.Tinted(tint));
}

// One of the two choices: a framed amount with a coin pile above its button.
RectTransform& Choice(Scene& scene, GameObject& card, const std::string& name, float x)
{
    RectTransform& choice = UiKit::Element(scene, card, name);
    choice.Place({0.5f, 0.0f}, kChoiceSize, {x, kChoicesTop}, {0.5f, 0.0f});
    auto& face = choice.Object().AddComponent<Panel>();
    face.m_Color = kChoiceColor;
    face.m_CornerRadius = 32.0f;
    face.m_OutlineThickness = 3.0f;
    face.m_OutlineColor = UiKit::kCardOutline.WithAlpha(120);
    RectTransform& coin = UiKit::Element(scene, choice.Object(), "Coin");
    coin.Place({0.5f, 0.0f}, {150.0f, 150.0f}, {0.0f, 30.0f}, {0.5f, 0.0f});
    UiKit::Picture(coin.Object(), IconPainter::Coin);
    return choice;
}

// The label's top is at 190, which leaves 10 units below the coin, as that spans 30 to 180. The
// text is left unset here; the caller keeps the pointer for the screen.
Text& Amount(Scene& scene, RectTransform& choice)
{
    RectTransform& amount = UiKit::Element(scene, choice.Object(), "Amount");
    amount.Place({0.5f, 0.0f}, {400.0f, 100.0f}, {0.0f, 190.0f}, {0.5f, 0.0f});
    Text& text = UiKit::Label(amount.Object(), 64.0f);
    text.m_Color = kAmountColor;
    return text;
}
}  // namespace

OfflineIncomeScreen& OfflineIncomeScreenBuilder::Build(Scene& scene)
{
    GameObject& root = scene.CreateObject(kRootName);
    root.SetSortingOrder(UiKit::kPopupSortingOrder);
    root.AddComponent<RectTransform>().Stretch();
    auto& screen = root.AddComponent<OfflineIncomeScreen>();

    UiKit::Popup popup = UiKit::BuildPopup(scene, "Panel", "Offline Income", kCardSize);
    popup.m_Group->SetParent(&root);
    screen.m_ScreenGroup = popup.m_Group;
    screen.m_Panel = popup.m_Panel;
    // The offer stays until the player collects one way or the other.
    popup.m_CloseButton->Object().SetActive(false);
    GameObject& card = popup.m_Card->Object();

    RectTransform& intro = UiKit::Element(scene, card, "Intro");
    intro.Place({0.5f, 0.0f}, {820.0f, 160.0f}, {0.0f, 160.0f}, {0.5f, 0.0f});
    UiKit::Label(intro.Object(), 44.0f, ETextAlign::Center, false)
        .SetTerm("Your dragons kept earning while you were away!");

    // Half the distance between the two centres: (420 + 30) / 2 = 225. The choices sit at -225 and
    // 225 with a gap of 30 and span 870 of the card's 920 units.
    const float x = (kChoiceSize.x + 30.0f) * 0.5f;
    RectTransform& plain = Choice(scene, card, "Plain", -x);
    screen.m_IncomeText = &Amount(scene, plain);
    Button& collect =
        UiKit::ActionButton(scene, card, "CollectButton", "Collect", {0.5f, 0.0f}, {400.0f, 130.0f},
                            {-x, kChoicesTop + 370.0f}, UiKit::kSecondaryButton);
    // Collecting chimes its own "collect"; the button's small chime stays off.
    collect.m_OnClick.RemoveAllListeners();
    // This has to follow RemoveAllListeners, which would otherwise drop this handler too and leave
    // the button dead.
    collect.m_OnClick.AddListener([&screen] { screen.GetNormalIncome(); });

    RectTransform& doubled = Choice(scene, card, "Doubled", x);
    screen.m_IncomeDoubleText = &Amount(scene, doubled);
    // The pulse is on the choice alone. Its button is a child of the card, so it does not scale
    // along.
    doubled.Object().AddComponent<LoopAnimation>().m_ScaleAmount = 0.04f;
    Button& watch = UiKit::ActionButton(scene, card, "DoubleButton", "Collect x2", {0.5f, 0.0f},
                                        {400.0f, 130.0f}, {x, kChoicesTop + 370.0f},
                                        UiKit::kAdButton, PlayMark);
    watch.m_OnClick.AddListener([&screen] { screen.GetDoubleIncome(); });

    RectTransform& hint = UiKit::Element(scene, card, "NoAdHint");
    hint.Place({0.5f, 1.0f}, {820.0f, 80.0f}, {0.0f, -40.0f}, {0.5f, 1.0f});
    Text& hintText = UiKit::Label(hint.Object(), 36.0f, ETextAlign::Center, false);
    hintText.m_Color = kHintColor;
    hintText.SetTerm("No ad is ready yet. Try again in a moment.");
    // Starts hidden. The screen gets the object rather than the text, so it can switch the whole
    // hint on and off.
    hint.Object().SetActive(false);
    screen.m_NoAdHint = &hint.Object();
    return screen;
}

}  // namespace wyrm
