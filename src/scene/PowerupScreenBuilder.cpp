/*
 * Assembles the object tree of the powerup pop-up and links it to a PowerupScreen component on the
 * root. The card holds one picture group per powerup type, stacked in the same place, with shared
 * rays, badge, description and buttons around them. Groups and description terms are both indexed
 * by the numeric value of EPowerupType, so their order has to follow the enum. The groups, the
 * badge and the ad button start hidden, and the component receives pointers to them to switch them
 * later. Button handlers hold a reference to the component, which therefore has to outlive them.
 */
#include "scene/PowerupScreenBuilder.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "art/PowerupPainter.h"
#include "economy/PowerupScreen.h"
#include "platform/Scene.h"
#include "platform/render/DrawList.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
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
constexpr Vector2 kCardSize{900.0f, 1180.0f};
constexpr Vector2 kPictureSize{440.0f, 440.0f};
constexpr float kPictureTop = 150.0f;
constexpr Color kRays = Color::Rgb(0xFFD54F, 38);
constexpr Color kBadge = Color::Rgb(0x1B1E3C, 220);

// What each powerup says it brings, by EPowerupType.
const std::vector<std::string> kDescriptionTerms = {"",
                                                    "Dragons hatch twice as fast for 60 seconds!",
                                                    "Dragons hatch 2 levels higher for 60 seconds!",
                                                    "A heap of gold, right now!",
                                                    "10 gems, right now!",
                                                    "A common treasure crate, right now!"};

// Soft sun rays behind the powerup picture.
void Rays(DrawList& draw, const Rect& rect, Color tint)
{
    const Vector2 c = rect.Center();
    // The shorter side sets the radius, so the rays stay inside the rect even when it is not
    // square.
    const float r = std::min(rect.w, rect.h) * 0.5f;
    constexpr int kRayCount = 12;
    for (int i = 0; i < kRayCount; ++i)
    {
        // Twelve rays stand 30 degrees apart. Each reaches 0.08 radians to either side of its
        // angle, about 9 degrees in all, which leaves gaps of roughly 21 degrees.
        const float a = static_cast<float>(i) * 2.0f * std::numbers::pi_v<float> / kRayCount;
        const float half = 0.08f;
        const Vector2 ray[] = {c,
                               {c.x + r * std::cos(a - half), c.y + r * std::sin(a - half)},
                               {c.x + r * std::cos(a + half), c.y + r * std::sin(a + half)}};
        draw.FillConvexPolygon(ray, kRays.Tinted(tint));
    }
}
}  // namespace

PowerupScreen& PowerupScreenBuilder::Build(Scene& scene)
{
    // The component lives on an object that stays active, so it hears finished ads while the
    // pop-up is hidden.
    GameObject& root = scene.CreateObject(kRootName);
    root.SetSortingOrder(UiKit::kPopupSortingOrder);
    root.AddComponent<RectTransform>().Stretch();
    auto& screen = root.AddComponent<PowerupScreen>();

    UiKit::Popup popup = UiKit::BuildPopup(scene, "Panel", "Powerup!", kCardSize);
    popup.m_Group->SetParent(&root);
    screen.m_ScreenGroup = popup.m_Group;
    screen.m_Panel = popup.m_Panel;
    popup.m_CloseButton->m_OnClick.AddListener([&screen] { screen.OnPressCloseScreen(); });
    GameObject& card = popup.m_Card->Object();

    RectTransform& rays = UiKit::Element(scene, card, "Rays");
    // The rays are 100 units larger than the picture on each side and start 100 higher, so both
    // share a centre: 50 + 640 / 2 = 370 and 150 + 440 / 2 = 370.
    rays.Place({0.5f, 0.0f}, {kPictureSize.x + 200.0f, kPictureSize.y + 200.0f},
               {0.0f, kPictureTop - 100.0f}, {0.5f, 0.0f});
    screen.m_Image = &UiKit::Picture(rays.Object(), Rays);
    rays.Object().AddComponent<LoopAnimation>().m_ScaleAmount = 0.08f;

    // Slot 0 is a filler that keeps a group's index equal to its type value. Code that walks the
    // list has to skip this null.
    screen.m_PowerupUIGroup.push_back(nullptr);
    for (int type = 1; type < kPowerupTypeCount; ++type)
    {
        RectTransform& group = UiKit::Element(scene, card, "Powerup" + std::to_string(type));
        group.Place({0.5f, 0.0f}, kPictureSize, {0.0f, kPictureTop}, {0.5f, 0.0f});
        UiKit::Picture(group.Object(), PowerupPainter::For(static_cast<EPowerupType>(type)));
        group.Object().AddComponent<LoopAnimation>();
        // All groups cover the same spot, so showing one means keeping the others hidden.
        group.Object().SetActive(false);
        screen.m_PowerupUIGroup.push_back(&group.Object());
    }
    screen.m_DescriptionTerms = kDescriptionTerms;

    // The gold powerup also shows how much it pays.
    GameObject& goldGroup = *screen.m_PowerupUIGroup[static_cast<int>(EPowerupType::Gold)];
    RectTransform& gold = UiKit::Element(scene, goldGroup, "GoldText");
    // Hangs 60 units below the group's bottom edge. The group ends at 150 + 440 = 590, so the text
    // spans 650 to 740, just above the description at 760. As a child of the gold group it appears
    // and disappears with it.
    gold.Place({0.5f, 1.0f}, {700.0f, 90.0f}, {0.0f, 60.0f}, {0.5f, 0.0f});
    screen.m_GoldText = &UiKit::Label(gold.Object(), 64.0f);
    screen.m_GoldText->m_Color = Color::Rgb(0xFFD54F);
    screen.m_GoldText->SetTerm("XXX coins");

    // A badge with a stopwatch for the powerups that run for a while.
    RectTransform& badge = UiKit::Element(scene, card, "TimedBadge");
    // The badge's top is at 150 + 440 - 90 = 500, so its bottom lines up with the picture's at
    // 590. Centred at x 200 and 220 wide, it reaches to 310, which is 90 past the picture's right
    // edge.
    badge.Place({0.5f, 0.0f}, {220.0f, 90.0f}, {200.0f, kPictureTop + kPictureSize.y - 90.0f},
                {0.5f, 0.0f});
    screen.m_PowerupCountdownIconImage =
        &UiKit::Picture(badge.Object(), [](DrawList& draw, const Rect& rect, Color tint)
                        { draw.FillRoundedRect(rect, rect.h * 0.5f, kBadge.Tinted(tint)); });
    // Lets the pill fill the full 220 by 90 rect. Its corner radius is half the height, 45, which
    // makes the ends round.
    screen.m_PowerupCountdownIconImage->m_PreserveAspect = false;
    RectTransform& watch = UiKit::Element(scene, badge.Object(), "Icon");
    watch.Place({0.0f, 0.5f}, {76.0f, 76.0f}, {8.0f, 0.0f}, {0.0f, 0.5f});
    UiKit::Picture(watch.Object(), PowerupPainter::SpeedUp);
    RectTransform& seconds = UiKit::Element(scene, badge.Object(), "Label");
    // The left inset is where the icon ends: 8 + 76 = 84.
    seconds.Stretch(84.0f, 0.0f, 12.0f, 0.0f);
    // A fixed text. The description terms spell out the same 60 seconds, so a change of duration
    // has to be made in both places.
    UiKit::Label(seconds.Object(), 40.0f).SetText("60 s");
    badge.Object().SetActive(false);

    RectTransform& description = UiKit::Element(scene, card, "Description");
    description.Place({0.5f, 0.0f}, {800.0f, 160.0f}, {0.0f, 760.0f}, {0.5f, 0.0f});
    screen.m_DescriptionText = &UiKit::Label(description.Object(), 46.0f);

    // Take and watch buttons share place, size and handler, so only one of them should be active
    // at a time. This one starts visible.
    Button& take = UiKit::ActionButton(scene, card, "TakeButton", "Take it!", {0.5f, 1.0f},
                                       {520.0f, 150.0f}, {0.0f, -130.0f}, UiKit::kPrimaryButton);
    take.m_OnClick.AddListener([&screen] { screen.OnPressWatchAd(); });
    screen.m_NoAdButton = &take;

    Button& watchAd = UiKit::ActionButton(scene, card, "WatchAdButton", "Watch Ad", {0.5f, 1.0f},
                                          {520.0f, 150.0f}, {0.0f, -130.0f}, UiKit::kAdButton);
    watchAd.m_OnClick.AddListener([&screen] { screen.OnPressWatchAd(); });
    watchAd.Object().SetActive(false);
    screen.m_WatchAdButton = &watchAd;
    return screen;
}

}  // namespace wyrm
