/*
 * Puts together the screen of the pretend ad and wires it to its AdOverlayScreen. Build creates
 * the ads' manager if there is none yet, then a root with the screen component and, under it, one
 * group with the backdrop, texts, picture, progress bar and close button. The screen gets plain
 * pointers to the parts it works with, so they must live as long as it uses them. The group and
 * the close button are left hidden.
 */
#include "scene/AdOverlayBuilder.h"

#include "art/DragonPainter.h"
#include "art/IconPainter.h"
#include "platform/Scene.h"
#include "platform/render/DrawList.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LoopAnimation.h"
#include "platform/ui/Panel.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scene/UiKit.h"
#include "services/AdManager.h"
#include "services/AdOverlayScreen.h"

namespace wyrm
{
namespace
{
constexpr Color kSkyTop = Color::Rgb(0x4A148C);
constexpr Color kSkyBottom = Color::Rgb(0xF06292);
constexpr Color kBarBack = Color::Rgb(0x000000, 120);
constexpr Color kBarFill = Color::Rgb(0xFFD54F);

// The "ad": three dragons of a made-up hatchery game around a golden egg.
void AdPicture(DrawList& draw, const Rect& rect, Color tint)
{
    const Rect square = IconPainter::Square(rect);
    // For a square 900 wide a third is 300: the outer dragons span 0 to 330 and 570 to 900, the
    // middle one 270 to 630, and the egg 300 to 600 below it.
    const float third = square.w / 3.0f;
    // Painted first so that it lies behind the dragons and the egg.
    draw.FillEllipse(square.Center(), {square.w * 0.5f, square.h * 0.5f},
                     Color::Rgb(0xFFFFFF, 60).Tinted(tint), 48);
    DragonPainter::Paint(draw, {square.x, square.y + third * 1.1f, third * 1.1f, third * 1.1f}, 0,
                         12, tint);
    DragonPainter::Paint(draw, {square.x + third * 0.9f, square.y, third * 1.2f, third * 1.2f}, 3,
                         20, tint);
    DragonPainter::Paint(
        draw, {square.x + third * 1.9f, square.y + third * 1.1f, third * 1.1f, third * 1.1f}, 2, 16,
        tint);
    IconPainter::Egg(draw, {square.x + third, square.y + third * 1.7f, third, third * 1.2f}, tint);
}
}  // namespace

AdOverlayScreen& AdOverlayBuilder::Build(Scene& scene)
{
    // The rewarded ads' manager lives across scene loads; the first overlay built brings it.
    if (AdManager::m_Instance == nullptr)
    {
        scene.CreateObject("AdManager").AddComponent<AdManager>();
    }

    GameObject& root = scene.CreateObject(kRootName);
    root.SetSortingOrder(kSortingOrder);
    root.AddComponent<RectTransform>().Stretch();
    // The component sits on the root, not on the group, so switching the group off does not switch
    // it off as well.
    auto& overlay = root.AddComponent<AdOverlayScreen>();

    RectTransform& group = UiKit::Element(scene, root, "Ad");
    group.Stretch();
    // The backdrop catches every touch while the ad plays.
    auto& sky = group.Object().AddComponent<Panel>();
    sky.m_Color = kSkyTop;
    sky.m_GradientBottom = kSkyBottom;
    sky.m_CornerRadius = 0.0f;
    overlay.m_ScreenGroup = &group.Object();

    RectTransform& tag = UiKit::Element(scene, group.Object(), "AdTag");
    tag.Place({0.0f, 0.0f}, {520.0f, 70.0f}, {40.0f, 60.0f}, {0.0f, 0.0f});
    UiKit::Label(tag.Object(), 36.0f, ETextAlign::Left).SetTerm("Advertisement");

    RectTransform& headline = UiKit::Element(scene, group.Object(), "Headline");
    headline.Place({0.5f, 0.0f}, {960.0f, 140.0f}, {0.0f, 240.0f}, {0.5f, 0.0f});
    UiKit::Label(headline.Object(), 80.0f).SetTerm("Hatch more dragons!");

    RectTransform& picture = UiKit::Element(scene, group.Object(), "Picture");
    picture.Place({0.5f, 0.5f}, {900.0f, 900.0f}, {0.0f, -40.0f});
    UiKit::Picture(picture.Object(), AdPicture);
    picture.Object().AddComponent<LoopAnimation>().m_ScaleAmount = 0.03f;

    RectTransform& countdown = UiKit::Element(scene, group.Object(), "Countdown");
    countdown.Place({0.5f, 1.0f}, {960.0f, 130.0f}, {0.0f, -390.0f}, {0.5f, 1.0f});
    overlay.m_CountdownText = &UiKit::Label(countdown.Object(), 52.0f);

    RectTransform& bar = UiKit::Element(scene, group.Object(), "ProgressBar");
    // The bar's lower edge is 330 above the bottom and it is 36 high, so it ends at 366; the
    // countdown starts at 390, which leaves a gap of 24.
    bar.Place({0.5f, 1.0f}, {900.0f, 36.0f}, {0.0f, -330.0f}, {0.5f, 1.0f});
    auto& barBack = bar.Object().AddComponent<Panel>();
    barBack.m_Color = kBarBack;
    // Half the bar's height of 36, which gives fully round ends.
    barBack.m_CornerRadius = 18.0f;
    RectTransform& fill = UiKit::Element(scene, bar.Object(), "Fill");
    fill.Stretch();
    auto& fillImage = fill.Object().AddComponent<Image>();
    fillImage.m_Color = kBarFill;
    fillImage.m_CornerRadius = 18.0f;
    fillImage.m_RaycastTarget = false;
    // The fill element covers the whole bar; progress shows through this amount, starting empty.
    fillImage.m_FillAmount = 0.0f;
    overlay.m_ProgressBar = &fillImage;

    Button& close = UiKit::ActionButton(scene, group.Object(), "CloseButton", "Close", {0.5f, 1.0f},
                                        {520.0f, 140.0f}, {0.0f, -100.0f}, UiKit::kPrimaryButton);
    // The lambda holds a reference, so the overlay must outlive this listener.
    close.m_OnClick.AddListener([&overlay] { overlay.OnPressClose(); });
    close.Object().SetActive(false);
    overlay.m_CloseButton = &close;

    group.Object().SetActive(false);
    return overlay;
}

}  // namespace wyrm
