/*
 * Builds the idle screen as trees of interface objects and ties them together through one
 * CGameMode. Build creates the game mode first, and the steps after it store pointers to their
 * labels, bars and screens in its fields, so that it can drive them later. Order matters for the
 * upgrade screen, which has to exist before the bottom menu binds a button to it. Click handlers
 * keep references to the game mode and the upgrade screen, so both must live as long as the
 * buttons can be pressed.
 */
#include "scene/IdleScreenBuilder.h"

#include <iterator>
#include <string>

#include "art/BackdropPainter.h"
#include "art/PowerupPainter.h"
#include "board/AreaLockedScreen.h"
#include "board/SwitchSpawnElement.h"
#include "core/SoundManager.h"
#include "data/BoardLimits.h"
#include "economy/CGameMode.h"
#include "economy/UpgradeScreen.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scene/AdOverlayBuilder.h"
#include "scene/OfflineIncomeScreenBuilder.h"
#include "scene/PowerupScreenBuilder.h"
#include "scene/UiKit.h"
#include "scene/UnlockScreensBuilder.h"
#include "scene/UpgradeScreenBuilder.h"

namespace wyrm
{
namespace
{
constexpr Color kBarColor = Color::Rgb(0x1B1E3C, 150);
constexpr Color kCounterColor = Color::Rgb(0x151833, 210);
constexpr Color kCounterOutline = Color::Rgb(0xFFD54F);
constexpr Color kMenuTop = Color::Rgb(0x3A3F7A);
constexpr Color kMenuBottom = Color::Rgb(0x262A55);
constexpr Color kButtonColor = Color::Rgb(0x5C6BC0);
constexpr Color kTrackColor = Color::Rgb(0x14173A, 230);
constexpr Color kSpawnFill = Color::Rgb(0x66BB6A);
constexpr Color kRankFill = Color::Rgb(0xFFCA28);
constexpr Color kPowerupFill = Color::Rgb(0x29B6F6);
constexpr Color kGold = Color::Rgb(0xFFC107);
// The bands between the top bar and the board, and between the board and the bottom menu.
constexpr float kUpperBandTop = 208.0f;
// The upper band ends at 208 + 140 = 348. Board slots 230 high, centred on rows from 470 to 470 +
// 4 * 240 = 1430, cover 355 to 1545, so they fit between this band and the lower one at 1552.
constexpr float kUpperBandHeight = 140.0f;
constexpr float kLowerBandTop = 1552.0f;
constexpr float kLowerBandHeight = 100.0f;

// The gold outline is only a default: the panel is returned so that a caller can recolour it, as
// the area and menu buttons do.
Panel& Face(GameObject& object, Color color, float radius)
{
    auto& panel = object.AddComponent<Panel>();
    panel.m_Color = color;
    panel.m_CornerRadius = radius;
    panel.m_OutlineThickness = 4.0f;
    panel.m_OutlineColor = kCounterOutline;
    panel.m_Shadow = true;
    return panel;
}

// A gold disc, the badge the rank and the spawn level stand on.
void GoldDisc(DrawList& draw, const Rect& rect, Color tint)
{
    const Rect square = IconPainter::Square(rect);
    const Vector2 c = square.Center();
    const float r = square.w * 0.5f;
    // The dark disc goes down first and the gold one covers its middle, which leaves a rim of 14
    // percent of the radius. With a radius of 48 the inner disc has 41.28 and the rim is 6.72
    // wide.
    draw.FillEllipse(c, {r, r}, Color::Rgb(0xB8860B).Tinted(tint), 36);
    draw.FillEllipse(c, {r * 0.86f, r * 0.86f}, kGold.Tinted(tint), 36);
}

// A right-pointing chevron: the next area.
void NextChevron(DrawList& draw, const Rect& rect, Color tint)
{
    const Rect square = IconPainter::Square(rect);
    const Vector2 c = square.Center();
    const float h = square.h * 0.5f;
    // The three points make a filled triangle. With h = 40 the tip lies 22 to the right of the
    // centre, and the back corners lie 14 to the left and 32 above and below.
    const Vector2 outer[] = {{c.x - 0.35f * h, c.y - 0.8f * h},
                             {c.x + 0.55f * h, c.y},
                             {c.x - 0.35f * h, c.y + 0.8f * h}};
    draw.FillConvexPolygon(outer, Color::Rgb(0xFFFFFF).Tinted(tint));
}

// Anchor and pivot are both (0, 0), so the offset runs from the parent's top left corner to the
// element's own, with y growing downwards.
RectTransform& TopLeft(Scene& scene, GameObject& parent, const std::string& name,
                       const Vector2& size, const Vector2& offset)
{
    RectTransform& rect = UiKit::Element(scene, parent, name);
    rect.Place({0.0f, 0.0f}, size, offset, {0.0f, 0.0f});
    return rect;
}
}  // namespace

GameObject& IdleScreenBuilder::Build(Scene& scene, const SceneConfig& config)
{
    GameObject& root = scene.CreateObject(kRootName);
    root.SetSortingOrder(kScreenSortingOrder);
    root.AddComponent<RectTransform>().Stretch();
    // Created ahead of the interface because the steps below write into its fields.
    auto& gameMode = scene.CreateObject("GameMode", &root).AddComponent<CGameMode>();
    ApplyTuning(gameMode, config);
    BuildBackgrounds(scene, gameMode);
    BuildTopBar(scene, root, gameMode);
    BuildHud(scene, root, gameMode);
    // Must stay before BuildBottomMenu: the menu links its Upgrade button only if this pointer is
    // set, and otherwise gives that button nothing but a chime.
    gameMode.m_UpgradeScreen = &UpgradeScreenBuilder::Build(scene, config);
    BuildBottomMenu(scene, root, gameMode);

    // The builder answers a group of pointers, and each one is handed on to the game mode here. A
    // screen added to that group also needs its own line below.
    const UnlockScreensBuilder::Screens unlocks = UnlockScreensBuilder::Build(scene);
    gameMode.m_UnlockNewElementScreen = unlocks.m_UnlockNewElementScreen;
    gameMode.m_SwitchElementScreen = unlocks.m_SwitchElementScreen;
    gameMode.m_UnlockNewAreaScreen = unlocks.m_UnlockNewAreaScreen;
    gameMode.m_UnlockNewDragonScreen = unlocks.m_UnlockNewDragonScreen;
    gameMode.m_AreaLockedScreen = unlocks.m_AreaLockedScreen;
    gameMode.m_PowerupScreen = &PowerupScreenBuilder::Build(scene);
    gameMode.m_OfflineIncomeScreen = &OfflineIncomeScreenBuilder::Build(scene);
    AdOverlayBuilder::Build(scene);
    return root;
}

void IdleScreenBuilder::ApplyTuning(CGameMode& gameMode, const SceneConfig& config)
{
    const SceneConfig::IdleModeValues& values = config.m_IdleMode;
    gameMode.m_UpgradeIsUniversal = values.m_UpgradeIsUniversal;
    gameMode.m_BaseSpawnTime = values.m_BaseSpawnTime;
    // Both lists are replaced by kAreaListSize copies of the base time, so each index is valid
    // from the start and no area begins with an advantage.
    gameMode.m_SpawnTime.assign(CGameMode::kAreaListSize, values.m_BaseSpawnTime);
    gameMode.m_SpawnTimeBase.assign(CGameMode::kAreaListSize, values.m_BaseSpawnTime);
    gameMode.m_UpgradeSpawnLevelPercent = values.m_UpgradeSpawnLevelPercent;
    gameMode.m_UpgradeRateOfChange = values.m_UpgradeRateOfChange;
    gameMode.m_CoinValueEachLevel = values.m_CoinValueEachLevel;
    gameMode.m_TimePerBattleEnergy = values.m_TimePerBattleEnergy;
    gameMode.m_RankUpWinAmountRequired = values.m_RankUpWinAmountRequired;
    gameMode.m_RankUpRewardList = values.m_RankUpRewardList;
    gameMode.m_AtkPowerScaling = values.m_AtkPowerScaling;
    gameMode.m_IsEnergyShared = values.m_IsEnergyShared;
    gameMode.m_PowerupSpawnTimerMax = values.m_PowerupSpawnTimerMax;
    gameMode.m_MainMenuButtonLinkingUISelectedScaleUpAmount =
        values.m_MainMenuButtonLinkingUISelectedScaleUpAmount;
    gameMode.m_DebugGameMode = values.m_DebugGameMode;
    gameMode.m_IsMainMenuScreen = values.m_IsMainMenuScreen;
    // This value stands beside the idle-mode group in the config, not inside it.
    gameMode.m_ArtifactUpgradeInfoSO = config.m_CrateImageAsset;
}

// The backgrounds get a root of their own because they need a different sorting order from the
// rest of the idle screen.
void IdleScreenBuilder::BuildBackgrounds(Scene& scene, CGameMode& gameMode)
{
    GameObject& backgrounds = scene.CreateObject(kBackgroundRootName);
    backgrounds.SetSortingOrder(kBackgroundSortingOrder);
    backgrounds.AddComponent<RectTransform>().Stretch();
    for (int area = 0; area < BoardLimits::kAreaCount; ++area)
    {
        RectTransform& background =
            UiKit::Element(scene, backgrounds, "Area" + std::to_string(area));
        background.Stretch();
        // The area is captured by value: the painter is kept by the picture and may run after the
        // loop variable is gone.
        Image& picture =
            UiKit::Picture(background.Object(), [area](DrawList& draw, const Rect& rect, Color)
                           { BackdropPainter::Landscape(draw, rect, area); });
        // The landscape has to cover the whole stretched rectangle, whatever the proportions of
        // the screen.
        picture.m_PreserveAspect = false;
        // Appending in loop order makes the position in the list equal to the area number,
        // provided the list was empty before.
        gameMode.m_BackgroundImageList.push_back(&picture);
    }
}

void IdleScreenBuilder::BuildTopBar(Scene& scene, GameObject& root, CGameMode& gameMode)
{
    RectTransform& bar = UiKit::Element(scene, root, "TopBar");
    // The anchors span the parent's full width, so a width delta of 0 means exactly as wide as the
    // parent. Both anchors share y = 0, so the height comes from the delta alone.
    bar.m_AnchorMin = {0.0f, 0.0f};
    bar.m_AnchorMax = {1.0f, 0.0f};
    bar.m_Pivot = {0.5f, 0.0f};
    bar.m_SizeDelta = {0.0f, kTopBarHeight};
    auto& barPanel = bar.Object().AddComponent<Panel>();
    barPanel.m_Color = kBarColor;
    barPanel.m_CornerRadius = 0.0f;

    // The coin counter covers x from 40 to 500 and the gem counter from 700 to 1040.
    GameObject& coins =
        BuildCounter(scene, bar.Object(), "Coins", IconPainter::Coin, 40.0f, 460.0f);
    // "Value" is the name BuildCounter gives its text child; the two places have to be renamed
    // together.
    gameMode.m_TotalCoin = coins.FindChild("Value")->GetComponent<Text>();
    GameObject& gems = BuildCounter(scene, bar.Object(), "Gems", IconPainter::Gem, 700.0f, 340.0f);
    gameMode.m_GemText = gems.FindChild("Value")->GetComponent<Text>();

    // The counters end at 36 + 96 = 132, so this line at 135 sits just beneath them.
    RectTransform& perSecond =
        TopLeft(scene, bar.Object(), "CoinsPerSecond", {400.0f, 50.0f}, {150.0f, 135.0f});
    auto& perSecondText = UiKit::Label(perSecond.Object(), 36.0f, ETextAlign::Left);
    perSecondText.m_Color = Color::Rgb(0xFFE082);
    gameMode.m_CoinPerSecondText = &perSecondText;
}

GameObject& IdleScreenBuilder::BuildCounter(Scene& scene, GameObject& parent,
                                            const std::string& name, Image::Painter icon, float x,
                                            float width)
{
    // The height of 96 is twice the corner radius of 48 used below, which rounds the ends into
    // half circles.
    RectTransform& counter = TopLeft(scene, parent, name, {width, 96.0f}, {x, 36.0f});
    Face(counter.Object(), kCounterColor, 48.0f);

    RectTransform& iconRect = UiKit::Element(scene, counter.Object(), "Icon");
    // The icon is larger than the counter on purpose: at 124 against 96 it juts out 14 above and
    // below, and the offset moves it 14 past the left edge.
    iconRect.Place({0.0f, 0.5f}, {124.0f, 124.0f}, {-14.0f, 0.0f}, {0.0f, 0.5f});
    UiKit::Picture(iconRect.Object(), std::move(icon));

    RectTransform& value = UiKit::Element(scene, counter.Object(), "Value");
    // The icon ends at 124 - 14 = 110, so an inset of 128 leaves a gap of 18 before the figure.
    value.Stretch(128.0f, 0.0f, 24.0f, 0.0f);
    UiKit::Label(value.Object(), 56.0f, ETextAlign::Left);
    return counter.Object();
}

// Turns the parent itself into the track and adds the moving part as a child named "Fill". The
// caller places the parent, keeps the returned image and shows progress through its fill amount.
Image& IdleScreenBuilder::BuildBar(Scene& scene, GameObject& parent, Color fillColor)
{
    auto& track = parent.AddComponent<Panel>();
    track.m_Color = kTrackColor;
    track.m_CornerRadius = 24.0f;
    track.m_OutlineThickness = 3.0f;
    track.m_OutlineColor = Color::Rgb(0xFFFFFF, 90);
    RectTransform& fillRect = UiKit::Element(scene, parent, "Fill");
    fillRect.Stretch(6.0f, 6.0f, 6.0f, 6.0f);
    // The colour is captured by value because the painter outlives this call.
    Image& fill = UiKit::Picture(
        fillRect.Object(),
        [fillColor](DrawList& draw, const Rect& rect, Color tint)
        {
            draw.FillRoundedRect(rect, rect.h * 0.5f, fillColor.Tinted(tint));
            // The shine is a pale strip over the upper 40 percent of the bar. In a bar 64 high the
            // insets of 6 leave 52, so the strip is 20.8 high.
            Rect shine = rect;
            shine.h *= 0.4f;
            draw.FillRoundedRect(shine, shine.h * 0.5f, Color::Rgb(0xFFFFFF, 60).Tinted(tint));
        });
    fill.m_PreserveAspect = false;
    // Starts empty, so no progress shows before the owner of the bar sets an amount.
    fill.m_FillAmount = 0.0f;
    return fill;
}

// Gathers the four groups under one object, which gives the game mode a single handle for them.
// The top bar and the bottom menu hang from the root instead and are not part of that group.
void IdleScreenBuilder::BuildHud(Scene& scene, GameObject& root, CGameMode& gameMode)
{
    RectTransform& hud = UiKit::Element(scene, root, kHudName);
    hud.Stretch();
    gameMode.m_IdleUIGroup = &hud.Object();
    BuildSpawnBar(scene, hud.Object(), gameMode);
    BuildNextAreaButton(scene, hud.Object(), gameMode);
    BuildRankBar(scene, hud.Object(), gameMode);
    BuildPowerupCountdown(scene, hud.Object(), gameMode);
}

void IdleScreenBuilder::BuildSpawnBar(Scene& scene, GameObject& hud, CGameMode& gameMode)
{
    // The widget takes x from 20 to 270; the caption and the bar both start at 290, which leaves a
    // gap of 20.
    RectTransform& place =
        TopLeft(scene, hud, "SpawnElement", {250.0f, kUpperBandHeight}, {20.0f, kUpperBandTop});
    SwitchSpawnElement& widget =
        UnlockScreensBuilder::BuildSwitchSpawnElement(scene, place.Object());

    RectTransform& caption =
        TopLeft(scene, hud, "SpawnCaption", {400.0f, 50.0f}, {290.0f, kUpperBandTop + 6.0f});
    UiKit::Label(caption.Object(), 34.0f, ETextAlign::Left).SetTerm("Spawn Level");

    RectTransform& bar =
        TopLeft(scene, hud, "SpawnBar", {470.0f, 64.0f}, {290.0f, kUpperBandTop + 62.0f});
    Image& fill = BuildBar(scene, bar.Object(), kSpawnFill);
    // The game mode and the widget share this one image, so a change made through either pointer
    // shows in the same bar.
    gameMode.m_SpawnTimerBar = &fill;
    // The widget colours the spawn bar after the element it spawns; its own small bar would
    // show the same progress twice.
    widget.m_ProgressBar = &fill;
    // A widget without such a child is accepted; there is then nothing to hide.
    if (GameObject* ownBar = widget.Object().FindChild("ProgressTrack"))
    {
        ownBar->SetActive(false);
    }

    RectTransform& badge = UiKit::Element(scene, bar.Object(), "Level");
    // Anchored to the bar's right end and pushed 20 beyond it, the badge ends at 290 + 470 + 20 =
    // 780. At 96 high it also rises 16 above and below the bar's 64.
    badge.Place({1.0f, 0.5f}, {96.0f, 96.0f}, {20.0f, 0.0f}, {1.0f, 0.5f});
    UiKit::Picture(badge.Object(), GoldDisc);
    RectTransform& value = UiKit::Element(scene, badge.Object(), "Value");
    value.Stretch();
    Text& level = UiKit::Label(value.Object(), 44.0f);
    level.m_Color = Color::Rgb(0x4E342E);
    level.m_Shadow = false;
    gameMode.m_SpawnLevelText = &level;
    gameMode.m_SwitchSpawnElement = &widget;
}

void IdleScreenBuilder::BuildNextAreaButton(Scene& scene, GameObject& hud, CGameMode& gameMode)
{
    RectTransform& rect = UiKit::Element(scene, hud, "NextAreaButton");
    // Anchor and pivot are on the right edge, so the negative x moves the button inwards. On a
    // canvas 1080 wide it covers 840 to 1060, clear of the spawn badge that ends at 780.
    rect.Place({1.0f, 0.0f}, {220.0f, 128.0f}, {-20.0f, kUpperBandTop + 6.0f}, {1.0f, 0.0f});
    Face(rect.Object(), kButtonColor, 36.0f).m_OutlineColor = Color::Rgb(0x9FA8DA);
    auto& button = rect.Object().AddComponent<Button>();
    // The game mode is captured by reference and is called on each press, after the chime has been
    // started.
    button.m_OnClick.AddListener(
        [&gameMode]
        {
            SoundManager::PlayAudio("SFX_UIChime3");
            gameMode.OnPressSwapMonsterGroup();
        });

    RectTransform& caption = UiKit::Element(scene, rect.Object(), "Caption");
    caption.Place({0.0f, 0.0f}, {150.0f, 44.0f}, {16.0f, 12.0f}, {0.0f, 0.0f});
    UiKit::Label(caption.Object(), 32.0f).SetTerm("Area");
    RectTransform& number = UiKit::Element(scene, rect.Object(), "Label");
    number.Place({0.0f, 1.0f}, {150.0f, 70.0f}, {16.0f, -8.0f}, {0.0f, 1.0f});
    // No text is set here; the label is handed to the game mode, which holds the pointer for the
    // area number.
    gameMode.m_AreaNumberText = &UiKit::Label(number.Object(), 60.0f);
    RectTransform& arrow = UiKit::Element(scene, rect.Object(), "Arrow");
    arrow.Place({1.0f, 0.5f}, {56.0f, 80.0f}, {-12.0f, 0.0f}, {1.0f, 0.5f});
    UiKit::Picture(arrow.Object(), NextChevron);
}

void IdleScreenBuilder::BuildRankBar(Scene& scene, GameObject& hud, CGameMode& gameMode)
{
    RectTransform& rect =
        TopLeft(scene, hud, "RankBar", {560.0f, kLowerBandHeight}, {20.0f, kLowerBandTop});
    Face(rect.Object(), kCounterColor, 40.0f);

    RectTransform& badge = UiKit::Element(scene, rect.Object(), "Rank");
    // The badge is 112 high in a panel of 100, so it stands out by 6 above and below. It ends at
    // 112 - 10 = 102, which keeps it clear of the caption and the bar at 118.
    badge.Place({0.0f, 0.5f}, {112.0f, 112.0f}, {-10.0f, 0.0f}, {0.0f, 0.5f});
    UiKit::Picture(badge.Object(), GoldDisc);
    RectTransform& rankValue = UiKit::Element(scene, badge.Object(), "Value");
    rankValue.Stretch();
    Text& rank = UiKit::Label(rankValue.Object(), 48.0f);
    rank.m_Color = Color::Rgb(0x4E342E);
    rank.m_Shadow = false;
    gameMode.m_RankText = &rank;

    RectTransform& caption = UiKit::Element(scene, rect.Object(), "Caption");
    caption.Place({0.0f, 0.0f}, {200.0f, 40.0f}, {118.0f, 6.0f}, {0.0f, 0.0f});
    UiKit::Label(caption.Object(), 30.0f, ETextAlign::Left).SetTerm("Rank");

    RectTransform& bar = UiKit::Element(scene, rect.Object(), "Wins");
    // Measured from the bottom edge, the bar covers 100 - 10 - 44 = 46 to 90, and the caption
    // covers 6 to 46, so the two meet without overlapping.
    bar.Place({0.0f, 1.0f}, {410.0f, 44.0f}, {118.0f, -10.0f}, {0.0f, 1.0f});
    gameMode.m_RankWinBar = &BuildBar(scene, bar.Object(), kRankFill);
    RectTransform& winValue = UiKit::Element(scene, bar.Object(), "Value");
    winValue.Stretch();
    // The win count is a child of the bar's own element and stretches over it, so moving the bar
    // moves the text along.
    gameMode.m_WinText = &UiKit::Label(winValue.Object(), 30.0f);
}

void IdleScreenBuilder::BuildPowerupCountdown(Scene& scene, GameObject& hud, CGameMode& gameMode)
{
    RectTransform& rect = UiKit::Element(scene, hud, "PowerupCountdown");
    // The panel covers x from 620 to 1060 on a canvas 1080 wide, leaving 40 between it and the
    // rank bar, which ends at 20 + 560 = 580.
    rect.Place({1.0f, 0.0f}, {440.0f, kLowerBandHeight}, {-20.0f, kLowerBandTop}, {1.0f, 0.0f});
    Face(rect.Object(), kCounterColor, 40.0f).m_OutlineColor = kPowerupFill;
    gameMode.m_CountdownTimerGrp = &rect.Object();

    RectTransform& pictures = UiKit::Element(scene, rect.Object(), "Picture");
    pictures.Place({0.0f, 0.5f}, {112.0f, 112.0f}, {-10.0f, 0.0f}, {0.0f, 0.5f});
    // Cleared so that the first picture lands at index 0 and each index equals its powerup type.
    gameMode.m_CountdownPowerupImage.clear();
    for (int type = 0; type < kPowerupTypeCount; ++type)
    {
        RectTransform& picture =
            UiKit::Element(scene, pictures.Object(), "Type" + std::to_string(type));
        picture.Stretch();
        // The cast needs the enum's values to run without gaps from 0 to kPowerupTypeCount - 1; a
        // new type has to keep to that and raise the count.
        UiKit::Picture(picture.Object(), PowerupPainter::For(static_cast<EPowerupType>(type)));
        // The pictures lie on top of each other in the same rectangle, so they all start hidden
        // and one at a time can be switched on.
        picture.Object().SetActive(false);
        gameMode.m_CountdownPowerupImage.push_back(&picture.Object());
    }

    RectTransform& bar = UiKit::Element(scene, rect.Object(), "Bar");
    bar.Place({0.0f, 0.5f}, {290.0f, 48.0f}, {122.0f, 0.0f}, {0.0f, 0.5f});
    gameMode.m_CountdownTimerBar = &BuildBar(scene, bar.Object(), kPowerupFill);
    // The whole group starts out hidden. The game mode can reach it through m_CountdownTimerGrp,
    // and the pictures need switching on separately.
    rect.Object().SetActive(false);
}

void IdleScreenBuilder::BuildBottomMenu(Scene& scene, GameObject& root, CGameMode& gameMode)
{
    RectTransform& menu = UiKit::Element(scene, root, "BottomMenu");
    // The anchors and the pivot lie on the bottom edge, so the height delta makes the menu grow
    // upwards from there.
    menu.m_AnchorMin = {0.0f, 1.0f};
    menu.m_AnchorMax = {1.0f, 1.0f};
    menu.m_Pivot = {0.5f, 1.0f};
    menu.m_SizeDelta = {0.0f, kBottomMenuHeight};
    auto& panel = menu.Object().AddComponent<Panel>();
    panel.m_Color = kMenuTop;
    panel.m_GradientBottom = kMenuBottom;
    panel.m_CornerRadius = 0.0f;

    // The term does three jobs: it is the caption's text key, the start of the button's object
    // name and the word the loop below tests to choose a handler. Renaming one changes all three.
    struct Entry
    {
        const char* term;
        Image::Painter icon;
    };
    // The order here is the order on screen from left to right, and the number of entries sets the
    // spacing.
    const Entry entries[] = {{"Upgrade", IconPainter::UpArrow},
                             {"Dragons", IconPainter::Egg},
                             {"Battle", IconPainter::Sword},
                             {"Treasure", IconPainter::Chest},
                             {"Shop", IconPainter::ShopBag}};
    const int count = static_cast<int>(std::size(entries));
    for (int i = 0; i < count; ++i)
    {
        Button& button =
            BuildMenuButton(scene, menu.Object(), entries[i].term, entries[i].icon, i, count);
        // Copied into a string so that the tests below compare the characters; two plain char
        // pointers would compare addresses.
        const std::string term = entries[i].term;
        if (term == "Battle")
        {
            button.m_OnClick.AddListener([&gameMode] { gameMode.OnPressIdleOrBattleMode(true); });
        }
        else if (term == "Upgrade" && gameMode.m_UpgradeScreen != nullptr)
        {
            // The screen is looked up once, now. The handler keeps this very object, so setting
            // m_UpgradeScreen to another screen later would not change what the button opens.
            UpgradeScreen& screen = *gameMode.m_UpgradeScreen;
            // The link goes both ways: the screen learns which menu button belongs to it, and the
            // button opens the screen.
            screen.m_MainMenuButtonLinking = &button.Object();
            button.m_OnClick.AddListener([&screen] { screen.OpenScreen(); });
        }
        else
        {
            // These screens come with their own subsystems; until then the button chimes.
            button.m_OnClick.AddListener([] { SoundManager::PlayAudio("SFX_UIChime3"); });
        }
    }
}

Button& IdleScreenBuilder::BuildMenuButton(Scene& scene, GameObject& menu, const std::string& term,
                                           Image::Painter icon, int index, int count)
{
    constexpr float kWidth = 190.0f;
    constexpr float kHeight = 210.0f;
    // Shares the free width out evenly, with a gap at each end too. Five buttons leave 1080 - 950
    // = 130, so each of the six gaps is about 21.67. Six buttons would need 1140, and the negative
    // gap would make them overlap.
    const float spacing = (1080.0f - count * kWidth) / static_cast<float>(count + 1);
    RectTransform& button = UiKit::Element(scene, menu, term + "Button");
    // The button at index 4 starts at 21.67 + 4 * 211.67 = 868.33 and ends at 1058.33, which
    // leaves the same gap on the right as on the left.
    button.Place({0.0f, 0.5f}, {kWidth, kHeight},
                 {spacing + static_cast<float>(index) * (kWidth + spacing), 0.0f}, {0.0f, 0.5f});
    Face(button.Object(), kButtonColor, 36.0f).m_OutlineColor = Color::Rgb(0x9FA8DA);
    auto& press = button.Object().AddComponent<Button>();

    RectTransform& iconRect = UiKit::Element(scene, button.Object(), "Icon");
    iconRect.Place({0.5f, 0.0f}, {120.0f, 120.0f}, {0.0f, 22.0f}, {0.5f, 0.0f});
    UiKit::Picture(iconRect.Object(), std::move(icon));

    RectTransform& label = UiKit::Element(scene, button.Object(), "Label");
    label.Place({0.5f, 1.0f}, {kWidth, 56.0f}, {0.0f, -14.0f}, {0.5f, 1.0f});
    UiKit::Label(label.Object(), 34.0f).SetTerm(term);
    // The button goes back without a click handler; the caller adds the one that suits the entry.
    return press;
}

}  // namespace wyrm
