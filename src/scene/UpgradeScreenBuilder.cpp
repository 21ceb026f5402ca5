/*
 * Assembles the upgrade pop-up's object tree and gives the UpgradeScreen component pointers to the
 * parts it works with. Build makes the root and the pop-up, then the background, the tabs and one
 * row for each config entry. The lists it fills are positional: backgrounds, highlights and locks
 * are indexed by element kind, row items by config order, so the loops must append in that order.
 * Clicks come back through listeners that hold references to the screen or to a row's item.
 */
#include "scene/UpgradeScreenBuilder.h"

#include <string>

#include "art/DragonPainter.h"
#include "art/IconPainter.h"
#include "data/BoardLimits.h"
#include "economy/UpgradeFeatureItem.h"
#include "economy/UpgradeScreen.h"
#include "platform/Scene.h"
#include "platform/render/DrawList.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/PopupPanel.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scene/ConfigFile.h"
#include "scene/UiKit.h"

namespace wyrm
{
namespace
{
constexpr Vector2 kCardSize{1000.0f, 1560.0f};
constexpr float kTabSize = 190.0f;
constexpr float kTabsTop = 150.0f;
constexpr float kRowsTop = 400.0f;
constexpr Vector2 kRowSize{920.0f, 350.0f};
constexpr float kRowSpacing = 24.0f;
constexpr Color kRowColor = Color::Rgb(0x1B1E3C, 200);
constexpr Color kRowOutline = Color::Rgb(0x7986CB);
constexpr Color kHighlight = Color::Rgb(0xFFD54F);
constexpr Color kAfterColor = Color::Rgb(0xA5D6A7);
constexpr Color kLevelColor = Color::Rgb(0xFFE082);
constexpr Color kDim = Color::Rgb(0x0B0D24, 150);

// A padlock over a dimmed tab.
void Padlock(DrawList& draw, const Rect& rect, Color tint)
{
    draw.FillRoundedRect(rect, rect.w * 0.18f, kDim.Tinted(tint));
    const float side = std::min(rect.w, rect.h) * 0.5f;
    const Vector2 c = rect.Center();
    // The body reaches from 0.1 of side above the centre to 0.6 below it, the shackle from 0.55
    // above to 0.25 below. On a 190 tab side is 95, so they overlap by about 33 units; the body is
    // drawn second to hide the shackle's lower end.
    const Rect body{c.x - side * 0.5f, c.y - side * 0.1f, side, side * 0.7f};
    const Rect shackle{c.x - side * 0.32f, c.y - side * 0.55f, side * 0.64f, side * 0.8f};
    draw.StrokeRoundedRect(shackle, side * 0.3f, side * 0.12f, Color::Rgb(0xB0BEC5).Tinted(tint));
    draw.FillRoundedRect(body, side * 0.12f, Color::Rgb(0xFFC107).Tinted(tint));
    draw.FillEllipse({c.x, c.y + side * 0.22f}, {side * 0.08f, side * 0.08f},
                     Color::Rgb(0x5D4037).Tinted(tint), 12);
}

// The ring around the element shown.
void HighlightRing(DrawList& draw, const Rect& rect, Color tint)
{
    draw.StrokeRoundedRect(rect, 38.0f, 8.0f, kHighlight.Tinted(tint));
}

// Each element's backdrop behind the rows: its dragon colour fading into the card.
Image::Painter ElementBackground(int kind)
{
    // The painter runs after this function has returned, so kind is captured by value. Lerp at
    // 0.55 leaves 45% of the dragon colour at the top.
    return [kind](DrawList& draw, const Rect& rect, Color tint)
    {
        const Color top = DragonPainter::KindColor(kind).Lerp(UiKit::kCardColor, 0.55f);
        draw.FillGradientRect(rect, top.Tinted(tint), UiKit::kCardColor.Tinted(tint));
    };
}

// Anchor and pivot are both top-left, so offset is the distance between the row's corner and the
// label's, and BuildRow can give positions as plain row coordinates.
Text& RowLabel(Scene& scene, GameObject& row, const std::string& name, const Vector2& offset,
               const Vector2& size, float textSize, ETextAlign align, bool bold)
{
    RectTransform& rect = UiKit::Element(scene, row, name);
    rect.Place({0.0f, 0.0f}, size, offset, {0.0f, 0.0f});
    return UiKit::Label(rect.Object(), textSize, align, bold);
}
}  // namespace

UpgradeScreen& UpgradeScreenBuilder::Build(Scene& scene, const SceneConfig& config)
{
    // The screen component lives on an object that stays active, so the idle mode finds it and
    // can tell it about area changes while the pop-up itself is hidden.
    GameObject& root = scene.CreateObject(kRootName);
    root.SetSortingOrder(UiKit::kPopupSortingOrder);
    root.AddComponent<RectTransform>().Stretch();
    auto& screen = root.AddComponent<UpgradeScreen>();

    UiKit::Popup popup = UiKit::BuildPopup(scene, "Panel", "Upgrade", kCardSize);
    popup.m_Group->SetParent(&root);
    screen.m_ScreenGroup = popup.m_Group;
    screen.m_Panel = popup.m_Panel;
    popup.m_CloseButton->m_OnClick.AddListener([&screen] { screen.OnPressCloseScreen(); });

    GameObject& card = popup.m_Card->Object();
    RectTransform& background = UiKit::Element(scene, card, "Background");
    // The top inset is 400 - 40 = 360. That starts the backdrop 20 units below the tabs, which end
    // at 150 + 190 = 340, and 40 above the first row.
    background.Stretch(24.0f, kRowsTop - 40.0f, 24.0f, 24.0f);
    screen.m_BackgroundImage = &UiKit::Picture(background.Object(), ElementBackground(0));
    screen.m_BackgroundImage->m_PreserveAspect = false;
    screen.m_BackgroundImage->m_CornerRadius = 32.0f;
    for (int kind = 0; kind < BoardLimits::kSpawnableKindCount; ++kind)
    {
        screen.m_BGSpriteList.push_back(ElementBackground(kind));
    }

    BuildTabs(scene, card, screen);
    for (std::size_t i = 0; i < config.m_UpgradeRows.m_Rows.size(); ++i)
    {
        screen.m_UpgradeFeatureItemList.push_back(
            &BuildRow(scene, card, static_cast<int>(i), config.m_UpgradeRows.m_Rows[i]));
    }
    return screen;
}

void UpgradeScreenBuilder::BuildTabs(Scene& scene, GameObject& card, UpgradeScreen& screen)
{
    const int count = BoardLimits::kSpawnableKindCount;
    // The free width is shared equally between the tabs and both card edges, hence count + 1 gaps.
    // Four tabs, for example, give (1000 - 760) / 5 = 48 and start at 48, 286, 524 and 762. Six
    // would need 1140 units, so the spacing would turn negative and the tabs overlap.
    const float spacing = (kCardSize.x - static_cast<float>(count) * kTabSize) / (count + 1);
    for (int kind = 0; kind < count; ++kind)
    {
        const std::string name(ConfigFile::kKindNames[kind]);
        RectTransform& tab = UiKit::Element(scene, card, name + "Tab");
        tab.Place({0.0f, 0.0f}, {kTabSize, kTabSize},
                  {spacing + static_cast<float>(kind) * (kTabSize + spacing), kTabsTop},
                  {0.0f, 0.0f});
        auto& face = tab.Object().AddComponent<Panel>();
        face.m_Color = DragonPainter::KindColor(kind).Lerp(Color::Rgb(0x1B1E3C), 0.6f);
        face.m_CornerRadius = 32.0f;
        face.m_OutlineThickness = 4.0f;
        face.m_OutlineColor = DragonPainter::KindColor(kind);
        face.m_Shadow = true;
        auto& button = tab.Object().AddComponent<Button>();
        // kind is copied because the loop variable is gone by the time of a click; the screen is
        // held by reference and has to outlive the button.
        button.m_OnClick.AddListener([&screen, kind] { screen.OnPressSwapElement(kind); });

        RectTransform& dragon = UiKit::Element(scene, tab.Object(), "Dragon");
        dragon.Stretch(18.0f, 10.0f, 18.0f, 44.0f);
        UiKit::Picture(dragon.Object(), [kind](DrawList& draw, const Rect& rect, Color tint)
                       { DragonPainter::Paint(draw, rect, kind, 1, tint); });

        RectTransform& label = UiKit::Element(scene, tab.Object(), "Label");
        label.Place({0.5f, 1.0f}, {kTabSize, 44.0f}, {0.0f, -6.0f}, {0.5f, 1.0f});
        UiKit::Label(label.Object(), 30.0f).SetTerm(name);

        RectTransform& highlight = UiKit::Element(scene, tab.Object(), "Highlight");
        highlight.Stretch(-8.0f, -8.0f, -8.0f, -8.0f);
        UiKit::Picture(highlight.Object(), HighlightRing).m_PreserveAspect = false;
        screen.m_ElementTabHighlightList.push_back(&highlight.Object());

        // The lock is the tab's last child and stretches over all of it, so that its dimming
        // covers the dragon and the label too.
        RectTransform& lock = UiKit::Element(scene, tab.Object(), "Lock");
        lock.Stretch();
        UiKit::Picture(lock.Object(), Padlock).m_PreserveAspect = false;
        screen.m_LockedImageList.push_back(&lock.Object());
    }
}

UpgradeFeatureItem& UpgradeScreenBuilder::BuildRow(Scene& scene, GameObject& card, int index,
                                                   const UpgradeRowTable::Row& settings)
{
    RectTransform& rect = UiKit::Element(scene, card, "Row" + std::to_string(index));
    // Rows step down by 350 + 24 = 374 and start at 400, 774, 1148 and so on. The third ends at
    // 1498, inside the 1560 card; a fourth would end at 1872, so adding one means changing the
    // card or row size as well.
    rect.Place({0.5f, 0.0f}, kRowSize,
               {0.0f, kRowsTop + static_cast<float>(index) * (kRowSize.y + kRowSpacing)},
               {0.5f, 0.0f});
    auto& face = rect.Object().AddComponent<Panel>();
    face.m_Color = kRowColor;
    face.m_CornerRadius = 32.0f;
    face.m_OutlineThickness = 3.0f;
    face.m_OutlineColor = kRowOutline;
    GameObject& row = rect.Object();

    auto& item = row.AddComponent<UpgradeFeatureItem>();
    item.m_BasePrice = settings.m_BasePrice;
    item.m_StartingStat = settings.m_StartingStat;
    item.m_StatChangePerLevel = settings.m_StatChangePerLevel;
    item.m_IsMinus = settings.m_IsMinus;
    item.m_StatSuffix = settings.m_StatSuffix;
    item.m_IsSpawnLevel = settings.m_IsSpawnLevel;
    item.m_UpgradeRateOfChangeAdd = settings.m_UpgradeRateOfChangeAdd;

    item.m_UpgradeName = &RowLabel(scene, row, "Name", {32.0f, 22.0f}, {620.0f, 64.0f}, 46.0f,
                                   ETextAlign::Left, true);
    item.m_UpgradeName->SetTerm(settings.m_UpgradeName);
    item.m_LevelText = &RowLabel(scene, row, "Level", {660.0f, 22.0f}, {228.0f, 64.0f}, 40.0f,
                                 ETextAlign::Right, true);
    item.m_LevelText->m_Color = kLevelColor;
    item.m_UpgradeDescription = &RowLabel(scene, row, "Description", {32.0f, 96.0f},
                                          {856.0f, 90.0f}, 32.0f, ETextAlign::Left, false);
    item.m_UpgradeDescription->SetTerm(settings.m_UpgradeDescription);

    item.m_PreChangeStat = &RowLabel(scene, row, "PreChangeStat", {32.0f, 218.0f}, {180.0f, 96.0f},
                                     44.0f, ETextAlign::Center, true);
    // The bytes are the UTF-8 form of a right arrow, set as literal text and not as a term to
    // translate. It fills 212 to 282, exactly the gap between the two stat labels.
    RowLabel(scene, row, "Arrow", {212.0f, 218.0f}, {70.0f, 96.0f}, 44.0f, ETextAlign::Center, true)
        .SetText("\xE2\x86\x92");
    item.m_PostChangeStat = &RowLabel(scene, row, "PostChangeStat", {282.0f, 218.0f},
                                      {180.0f, 96.0f}, 44.0f, ETextAlign::Center, true);
    item.m_PostChangeStat->m_Color = kAfterColor;

    Button& buy = UiKit::ActionButton(scene, row, "BuyButton", "", {1.0f, 1.0f}, {380.0f, 120.0f},
                                      {-222.0f, -82.0f}, UiKit::kPrimaryButton, IconPainter::Coin);
    // The screen chimes for a sale itself; a tap it refuses stays quiet.
    buy.m_OnClick.RemoveAllListeners();
    // This has to follow the clearing above, or it would be removed with the rest. The item is
    // held by reference and sits on the row that contains the button.
    buy.m_OnClick.AddListener([&item] { item.OnPressBuyUpgrade(); });
    item.m_BuyButton = &buy;
    // The price is shown in the button's own label. The child is found by name and used directly,
    // so ActionButton has to create a "Label" child that carries a Text.
    item.m_PriceText = buy.Object().FindChild("Label")->GetComponent<Text>();
    return item;
}

}  // namespace wyrm
