#include "scene/IdleScreenBuilder.h"

#include <iterator>
#include <string>

#include "art/BackdropPainter.h"
#include "core/SoundManager.h"
#include "data/BoardLimits.h"
#include "economy/CGameMode.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scene/IdleHud.h"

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
constexpr Color kLabelColor = Color::Rgb(0xFFFFFF);

Text& Label(GameObject& object, float size, ETextAlign align, bool bold)
{
    auto& text = object.AddComponent<Text>();
    text.m_Size = size;
    text.m_Align = align;
    text.m_Bold = bold;
    text.m_Color = kLabelColor;
    text.m_Shadow = true;
    return text;
}

Image& Picture(GameObject& object, Image::Painter painter)
{
    auto& image = object.AddComponent<Image>();
    image.m_Painter = std::move(painter);
    image.m_PreserveAspect = true;
    image.m_RaycastTarget = false;
    return image;
}
}  // namespace

RectTransform& IdleScreenBuilder::Element(Scene& scene, GameObject& parent, const std::string& name)
{
    return scene.CreateObject(name, &parent).AddComponent<RectTransform>();
}

GameObject& IdleScreenBuilder::Build(Scene& scene)
{
    GameObject& root = scene.CreateObject(kRootName);
    root.SetSortingOrder(kScreenSortingOrder);
    root.AddComponent<RectTransform>().Stretch();
    auto& hud = root.AddComponent<IdleHud>();
    auto& gameMode = scene.CreateObject("GameMode", &root).AddComponent<CGameMode>();
    BuildBackgrounds(scene, gameMode);
    BuildTopBar(scene, root, hud, gameMode);
    BuildBottomMenu(scene, root);
    return root;
}

void IdleScreenBuilder::BuildBackgrounds(Scene& scene, CGameMode& gameMode)
{
    GameObject& backgrounds = scene.CreateObject(kBackgroundRootName);
    backgrounds.SetSortingOrder(kBackgroundSortingOrder);
    backgrounds.AddComponent<RectTransform>().Stretch();
    for (int area = 0; area < BoardLimits::kAreaCount; ++area)
    {
        RectTransform& background = Element(scene, backgrounds, "Area" + std::to_string(area));
        background.Stretch();
        Picture(background.Object(), [area](DrawList& draw, const Rect& rect, Color)
                { BackdropPainter::Landscape(draw, rect, area); })
            .m_PreserveAspect = false;
        gameMode.m_AreaBackgroundList.push_back(&background.Object());
    }
}

void IdleScreenBuilder::BuildTopBar(Scene& scene, GameObject& root, IdleHud& hud,
                                    CGameMode& gameMode)
{
    RectTransform& bar = Element(scene, root, "TopBar");
    bar.m_AnchorMin = {0.0f, 0.0f};
    bar.m_AnchorMax = {1.0f, 0.0f};
    bar.m_Pivot = {0.5f, 0.0f};
    bar.m_SizeDelta = {0.0f, kTopBarHeight};
    auto& barPanel = bar.Object().AddComponent<Panel>();
    barPanel.m_Color = kBarColor;
    barPanel.m_CornerRadius = 0.0f;

    GameObject& coins =
        BuildCounter(scene, bar.Object(), "Coins", IconPainter::Coin, 40.0f, 460.0f);
    hud.m_CoinText = coins.FindChild("Value")->GetComponent<Text>();
    GameObject& gems = BuildCounter(scene, bar.Object(), "Gems", IconPainter::Gem, 700.0f, 340.0f);
    hud.m_GemText = gems.FindChild("Value")->GetComponent<Text>();

    RectTransform& perSecond = Element(scene, bar.Object(), "CoinsPerSecond");
    perSecond.Place({0.0f, 0.0f}, {400.0f, 50.0f}, {150.0f, 135.0f}, {0.0f, 0.0f});
    auto& perSecondText = Label(perSecond.Object(), 36.0f, ETextAlign::Left, true);
    perSecondText.m_Color = Color::Rgb(0xFFE082);
    gameMode.m_CoinPerSecondText = &perSecondText;
}

GameObject& IdleScreenBuilder::BuildCounter(Scene& scene, GameObject& parent,
                                            const std::string& name, Image::Painter icon, float x,
                                            float width)
{
    RectTransform& counter = Element(scene, parent, name);
    counter.Place({0.0f, 0.0f}, {width, 96.0f}, {x, 36.0f}, {0.0f, 0.0f});
    auto& pill = counter.Object().AddComponent<Panel>();
    pill.m_Color = kCounterColor;
    pill.m_CornerRadius = 48.0f;
    pill.m_OutlineThickness = 4.0f;
    pill.m_OutlineColor = kCounterOutline;
    pill.m_Shadow = true;

    RectTransform& iconRect = Element(scene, counter.Object(), "Icon");
    iconRect.Place({0.0f, 0.5f}, {124.0f, 124.0f}, {-14.0f, 0.0f}, {0.0f, 0.5f});
    Picture(iconRect.Object(),
            [icon](DrawList& draw, const Rect& rect, Color tint) { icon(draw, rect, tint); });

    RectTransform& value = Element(scene, counter.Object(), "Value");
    value.Stretch(128.0f, 0.0f, 24.0f, 0.0f);
    Label(value.Object(), 56.0f, ETextAlign::Left, true);
    return counter.Object();
}

void IdleScreenBuilder::BuildBottomMenu(Scene& scene, GameObject& root)
{
    RectTransform& menu = Element(scene, root, "BottomMenu");
    menu.m_AnchorMin = {0.0f, 1.0f};
    menu.m_AnchorMax = {1.0f, 1.0f};
    menu.m_Pivot = {0.5f, 1.0f};
    menu.m_SizeDelta = {0.0f, kBottomMenuHeight};
    auto& panel = menu.Object().AddComponent<Panel>();
    panel.m_Color = kMenuTop;
    panel.m_GradientBottom = kMenuBottom;
    panel.m_CornerRadius = 0.0f;

    struct Entry
    {
        const char* term;
        Image::Painter icon;
    };
    const Entry entries[] = {{"Upgrade", IconPainter::UpArrow},
                             {"Dragons", IconPainter::Egg},
                             {"Battle", IconPainter::Sword},
                             {"Treasure", IconPainter::Chest},
                             {"Shop", IconPainter::ShopBag}};
    const int count = static_cast<int>(std::size(entries));
    for (int i = 0; i < count; ++i)
    {
        BuildMenuButton(scene, menu.Object(), entries[i].term, entries[i].icon, i, count);
    }
}

void IdleScreenBuilder::BuildMenuButton(Scene& scene, GameObject& menu, const std::string& term,
                                        Image::Painter icon, int index, int count)
{
    constexpr float kWidth = 190.0f;
    constexpr float kHeight = 210.0f;
    const float spacing = (1080.0f - count * kWidth) / static_cast<float>(count + 1);
    RectTransform& button = Element(scene, menu, term + "Button");
    button.Place({0.0f, 0.5f}, {kWidth, kHeight},
                 {spacing + static_cast<float>(index) * (kWidth + spacing), 0.0f}, {0.0f, 0.5f});
    auto& face = button.Object().AddComponent<Panel>();
    face.m_Color = kButtonColor;
    face.m_CornerRadius = 36.0f;
    face.m_OutlineThickness = 4.0f;
    face.m_OutlineColor = Color::Rgb(0x9FA8DA);
    face.m_Shadow = true;
    auto& press = button.Object().AddComponent<Button>();
    press.m_OnClick.AddListener([] { SoundManager::PlayAudio("SFX_UIChime3"); });

    RectTransform& iconRect = Element(scene, button.Object(), "Icon");
    iconRect.Place({0.5f, 0.0f}, {120.0f, 120.0f}, {0.0f, 22.0f}, {0.5f, 0.0f});
    Picture(iconRect.Object(),
            [icon](DrawList& draw, const Rect& rect, Color tint) { icon(draw, rect, tint); });

    RectTransform& label = Element(scene, button.Object(), "Label");
    label.Place({0.5f, 1.0f}, {kWidth, 56.0f}, {0.0f, -14.0f}, {0.5f, 1.0f});
    Label(label.Object(), 34.0f, ETextAlign::Center, true).SetTerm(term);
}

}  // namespace wyrm
