/*
 * Builds the pop-up screens for areas, elements and unlocks, plus the spawn-element widget and the
 * element badge. Build creates one root that holds the screen components and gives each screen its
 * own hidden popup frame, so the components stay on an active object while their visuals are
 * switched off. Each screen's builder fills the frame's card, stores pointers to the parts the
 * component works with and connects the buttons to it. Elements are addressed by index throughout:
 * names, portraits, colours, buttons and the lists handed to components share one order, which
 * must be kept in step.
 */
#include "scene/UnlockScreensBuilder.h"

#include <string>

#include "art/DragonPainter.h"
#include "art/IconPainter.h"
#include "art/UnlockPainter.h"
#include "battle/ElementUIGroup.h"
#include "board/AreaLockedScreen.h"
#include "board/DragonLook.h"
#include "board/GeneralScreen.h"
#include "board/MonsterMeshGroup.h"
#include "board/SwitchElementScreen.h"
#include "board/SwitchSpawnElement.h"
#include "board/UiDragonAnchor.h"
#include "board/UnlockNewAreaScreen.h"
#include "board/UnlockNewDragonScreen.h"
#include "board/UnlockNewElementScreen.h"
#include "data/BoardLimits.h"
#include "economy/CGameMode.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LoopAnimation.h"
#include "platform/ui/Panel.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scene/UiKit.h"

namespace wyrm
{
namespace
{
// Used three ways: as object names, and so as part of the path to each element button, as the
// caption terms, and by position as the element index. Reordering the names alone would put them
// over the wrong portraits and colours.
constexpr const char* kElementNames[ElementChoiceScreen::kElementCount] = {"Fire", "Earth", "Water",
                                                                           "Air"};
constexpr Color kElementCardColor = Color::Rgb(0x3C4290);
constexpr Color kHighlightColor = Color::Rgb(0xFFD54F);
constexpr Color kTakenShade = Color::Rgb(0x0B0D24, 150);
constexpr Color kMessageColor = Color::Rgb(0xE8EAF6);
// Two of these side by side, 30 units apart, take 830 by 910, which fits the 840 by 920 grid in
// BuildElementCards. Changing the size means changing the grid and the card offsets there as well.
constexpr Vector2 kElementCardSize{400.0f, 440.0f};
constexpr Vector2 kNoteCardSize{880.0f, 900.0f};
constexpr Vector2 kWideButtonSize{420.0f, 130.0f};

Image::Painter Portrait(int kind)
{
    // The kind is captured by value because the painter is called later, when the loop variable it
    // came from is gone.
    return [kind](DrawList& draw, const Rect& rect, Color tint)
    { UnlockPainter::ElementPortrait(draw, rect, kind, tint); };
}

Text& Message(Scene& scene, GameObject& card, const std::string& term, float top, float height)
{
    RectTransform& rect = UiKit::Element(scene, card, "Message");
    // `top` is measured down from the card's top edge. The width comes from the note card, 880 -
    // 120 = 760, and stays 760 on the wider element cards too.
    rect.Place({0.5f, 0.0f}, {kNoteCardSize.x - 120.0f, height}, {0.0f, top}, {0.5f, 0.0f});
    Text& text = UiKit::Label(rect.Object(), 42.0f, ETextAlign::Center, false);
    text.m_Color = kMessageColor;
    text.SetTerm(term);
    return text;
}

Panel& RoundedBlock(GameObject& object, Color color, float radius)
{
    auto& panel = object.AddComponent<Panel>();
    panel.m_Color = color;
    panel.m_CornerRadius = radius;
    // These blocks serve as overlays and backgrounds, so they must not catch the pointer: a tap on
    // the highlight or the shade of an element card goes through to the button underneath.
    panel.m_RaycastTarget = false;
    return panel;
}

// Stretches an element over the share of its parent between two corners.
void Span(RectTransform& rect, const Vector2& from, const Vector2& to)
{
    // With zero size and offset the edges sit exactly on the two anchors, so the element resizes
    // with its parent. In a parent 150 by 190, from (0, 0.75) to (1, 1) is the bottom strip, 150
    // by 47.5.
    rect.m_AnchorMin = from;
    rect.m_AnchorMax = to;
    rect.m_SizeDelta = {0.0f, 0.0f};
    rect.m_AnchoredPosition = {0.0f, 0.0f};
}

// A wide button at the bottom of a card.
Button& BottomButton(Scene& scene, GameObject& card, const std::string& name,
                     const std::string& term)
{
    // The anchor is the middle of the card's bottom edge and y grows downwards, so the negative
    // offset lifts the button into the card, whatever the card's height.
    return UiKit::ActionButton(scene, card, name, term, {0.5f, 1.0f}, kWideButtonSize,
                               {0.0f, -110.0f}, UiKit::kPrimaryButton);
}

// A dragon display standing on a UI element: the display, its one look, and the anchor that
// keeps the look on the element.
MonsterMeshGroup& ScreenDisplay(Scene& scene, RectTransform& frame, float heightShare)
{
    GameObject& object = scene.CreateObject("Display", &frame.Object());
    auto& display = object.AddComponent<MonsterMeshGroup>();
    GameObject& mesh = scene.CreateObject("Mesh", &object);
    auto& look = mesh.AddComponent<DragonLook>();
    // The display can handle lists of meshes and looks; here both hold the same single object, so
    // entry 0 of one belongs to entry 0 of the other.
    display.m_MeshGroup = &mesh;
    display.m_MeshList = {&mesh};
    display.m_DragonLookList = {&look};
    // Only the mesh is hidden. The display and its anchor sit on the parent object, which stays
    // active, so an empty stage shows no dragon until the mesh is switched on.
    mesh.SetActive(false);
    auto& anchor = object.AddComponent<UiDragonAnchor>();
    anchor.m_Frame = &frame;
    anchor.m_Display = &display;
    anchor.m_HeightShare = heightShare;
    return display;
}
}  // namespace

UnlockScreensBuilder::Screens UnlockScreensBuilder::Build(Scene& scene)
{
    // This root is never deactivated here. It carries every screen component, while the popups are
    // separate root objects that can be hidden without touching the components.
    GameObject& root = scene.CreateObject(kRootName);
    Screens screens;
    screens.m_SwitchElementScreen = &BuildSwitchElement(scene, root);
    screens.m_UnlockNewElementScreen = &BuildUnlockNewElement(scene, root);
    // Built after the element screen so it paints over it if both show.
    screens.m_SwapElementGuideScreen = &BuildGuide(scene, root);
    // The element screen needs a pointer to the guide, which exists only now, so the link is made
    // here and not in BuildUnlockNewElement.
    screens.m_UnlockNewElementScreen->m_SwapElementGuideScreen = screens.m_SwapElementGuideScreen;
    screens.m_UnlockNewAreaScreen = &BuildUnlockNewArea(scene, root);
    screens.m_UnlockNewDragonScreen = &BuildUnlockNewDragon(scene, root);
    screens.m_AreaLockedScreen = &BuildAreaLocked(scene, root);
    return screens;
}

void UnlockScreensBuilder::BuildElementCards(Scene& scene, GameObject& card,
                                             ElementChoiceScreen& screen, bool lockIsPadlock)
{
    // Fills the card with a two by two grid and appends one entry per element to the screen's
    // three lists: buttons, highlights and lock overlays. Entry i of each belongs to element i,
    // and this must run once per screen, since a second run would append four more entries. The
    // grid starts at 300, below the message that ends at 150 + 120 = 270, and ends at 1220 on a
    // card 1340 high.
    RectTransform& grid = UiKit::Element(scene, card, "Elements");
    grid.Place({0.5f, 0.0f}, {840.0f, 920.0f}, {0.0f, 300.0f}, {0.5f, 0.0f});
    for (int i = 0; i < ElementChoiceScreen::kElementCount; ++i)
    {
        // Odd indices go to the right column and indices from 2 up to the lower row: 0 is top
        // left, 1 top right, 2 bottom left, 3 bottom right. Centres 430 apart with cards 400 wide
        // leave a gap of 30, as do rows 470 apart with cards 440 high.
        const float x = i % 2 == 0 ? -215.0f : 215.0f;
        const float y = i < 2 ? -235.0f : 235.0f;
        RectTransform& element = UiKit::Element(scene, grid.Object(), kElementNames[i]);
        element.Place({0.5f, 0.5f}, kElementCardSize, {x, y});
        auto& face = element.Object().AddComponent<Panel>();
        face.m_Color = kElementCardColor;
        face.m_CornerRadius = 36.0f;
        face.m_OutlineThickness = 4.0f;
        face.m_OutlineColor = DragonPainter::KindColor(i);
        face.m_Shadow = true;
        // No element action is connected here, because the two screens react differently; each
        // caller adds its own listener through m_ButtonList afterwards.
        auto& button = element.Object().AddComponent<Button>();
        screen.m_ButtonList.push_back(&button);

        RectTransform& portrait = UiKit::Element(scene, element.Object(), "Portrait");
        portrait.Place({0.5f, 0.0f}, {300.0f, 300.0f}, {0.0f, 30.0f}, {0.5f, 0.0f});
        UiKit::Picture(portrait.Object(), Portrait(i));
        RectTransform& name = UiKit::Element(scene, element.Object(), "Name");
        name.Place({0.5f, 1.0f}, {360.0f, 80.0f}, {0.0f, -20.0f}, {0.5f, 1.0f});
        UiKit::Label(name.Object(), 48.0f).SetTerm(kElementNames[i]);

        RectTransform& highlight = UiKit::Element(scene, element.Object(), "Highlight");
        // Negative margins push the ring 10 units past the card on every side, making it 420 by
        // 460. Its face has zero alpha, so only the thick outline shows and the card stays visible
        // inside.
        highlight.Stretch(-10.0f, -10.0f, -10.0f, -10.0f);
        Panel& ring = RoundedBlock(highlight.Object(), kHighlightColor.WithAlpha(0), 44.0f);
        ring.m_OutlineThickness = 10.0f;
        ring.m_OutlineColor = kHighlightColor;
        highlight.Object().AddComponent<LoopAnimation>().m_ScaleAmount = 0.03f;
        highlight.Object().SetActive(false);
        screen.m_CurrentIndexHighlightList.push_back(&highlight.Object());

        // One overlay serves both screens: a padlock with "Locked" where the element cannot be
        // chosen yet, a tick with "Owned" where it has been taken already. It starts hidden, like
        // the highlight, so a fresh card looks available.
        RectTransform& locked = UiKit::Element(scene, element.Object(), "Locked");
        locked.Stretch();
        RoundedBlock(locked.Object(), kTakenShade, 36.0f);
        RectTransform& mark = UiKit::Element(scene, locked.Object(), "Mark");
        mark.Place({0.5f, 0.5f}, {150.0f, 150.0f}, {0.0f, -30.0f});
        UiKit::Picture(mark.Object(), lockIsPadlock ? Image::Painter(UnlockPainter::Padlock)
                                                    : Image::Painter(UnlockPainter::Tick));
        RectTransform& caption = UiKit::Element(scene, locked.Object(), "Caption");
        caption.Place({0.5f, 0.5f}, {360.0f, 70.0f}, {0.0f, 80.0f});
        UiKit::Label(caption.Object(), 40.0f).SetTerm(lockIsPadlock ? "Locked" : "Owned");
        locked.Object().SetActive(false);
        screen.m_LockedImageList.push_back(&locked.Object());
    }
}

UnlockNewElementScreen& UnlockScreensBuilder::BuildUnlockNewElement(Scene& scene, GameObject& root)
{
    UiKit::Popup popup =
        UiKit::BuildPopup(scene, "UnlockNewElementScreen", "New Element!", {960.0f, 1340.0f});
    // The component goes on the shared root and not on the popup, which is inactive from the
    // start. The popup struct is a local that only carries pointers, so what the screen needs is
    // copied out of it.
    auto& screen = root.AddComponent<UnlockNewElementScreen>();
    screen.m_ScreenGroup = popup.m_Group;
    Message(scene, popup.m_Card->Object(), "Your rank went up! Choose one more element to own.",
            150.0f, 120.0f);
    BuildElementCards(scene, popup.m_Card->Object(), screen, false);
    // Runs after BuildElementCards, which fills m_ButtonList. The index is captured by value, so
    // each button keeps its own number, while the screen is captured by reference and must live as
    // long as the buttons.
    for (int i = 0; i < ElementChoiceScreen::kElementCount; ++i)
    {
        screen.m_ButtonList[i]->m_OnClick.AddListener([&screen, i]
                                                      { screen.OnPressUnlockMonsterElement(i); });
    }
    popup.m_CloseButton->m_OnClick.AddListener([&screen] { screen.CloseScreen(); });
    return screen;
}

SwitchElementScreen& UnlockScreensBuilder::BuildSwitchElement(Scene& scene, GameObject& root)
{
    UiKit::Popup popup =
        UiKit::BuildPopup(scene, "SwitchElementScreen", "Switch Element", {960.0f, 1340.0f});
    auto& screen = root.AddComponent<SwitchElementScreen>();
    screen.m_ScreenGroup = popup.m_Group;
    Message(scene, popup.m_Card->Object(), "Choose the element this area spawns.", 150.0f, 120.0f);
    // Passing true selects the padlock overlay. Otherwise the card matches the element choice
    // screen, down to its size and message position.
    BuildElementCards(scene, popup.m_Card->Object(), screen, true);
    for (int i = 0; i < ElementChoiceScreen::kElementCount; ++i)
    {
        screen.m_ButtonList[i]->m_OnClick.AddListener(
            [&screen, i] { screen.OnPressSwitchSpawnMonsterElement(i); });
    }
    popup.m_CloseButton->m_OnClick.AddListener([&screen] { screen.CloseScreen(); });
    return screen;
}

GeneralScreen& UnlockScreensBuilder::BuildGuide(Scene& scene, GameObject& root)
{
    UiKit::Popup popup =
        UiKit::BuildPopup(scene, "SwapElementGuideScreen", "Switch Elements", kNoteCardSize);
    auto& screen = root.AddComponent<GeneralScreen>();
    screen.m_ScreenGroup = popup.m_Group;
    GameObject& card = popup.m_Card->Object();

    RectTransform& picture = UiKit::Element(scene, card, "Picture");
    picture.Place({0.5f, 0.0f}, {700.0f, 300.0f}, {0.0f, 150.0f}, {0.5f, 0.0f});
    // The parts are 220 wide with centres 240 apart, which leaves gaps of 20 and gives 480 + 220 =
    // 700 in total, exactly the width of the picture strip. The portraits show elements 0 and 2,
    // Fire and Water.
    const struct
    {
        const char* m_Name;
        Image::Painter m_Painter;
        float m_X;
    } parts[] = {{"From", Portrait(0), -240.0f},
                 {"Arrows", UnlockPainter::SwapArrows, 0.0f},
                 {"To", Portrait(2), 240.0f}};
    for (const auto& part : parts)
    {
        RectTransform& rect = UiKit::Element(scene, picture.Object(), part.m_Name);
        rect.Place({0.5f, 0.5f}, {220.0f, 220.0f}, {part.m_X, 0.0f});
        UiKit::Picture(rect.Object(), part.m_Painter);
    }
    // Finds the arrows by the name given in the table above, so the two strings have to change
    // together. Only the arrows pulse; the portraits stay still.
    picture.Object().FindChild("Arrows")->AddComponent<LoopAnimation>().m_ScaleAmount = 0.08f;
    Message(scene, card,
            "You own a second element now! Tap the next dragon beside the spawn bar to choose "
            "which element the area spawns.",
            480.0f, 200.0f);
    // The OK button and the close button do the same thing, so the guide can be left either way.
    BottomButton(scene, card, "OkButton", "OK")
        .m_OnClick.AddListener([&screen] { screen.CloseScreen(); });
    popup.m_CloseButton->m_OnClick.AddListener([&screen] { screen.CloseScreen(); });
    return screen;
}

UnlockNewAreaScreen& UnlockScreensBuilder::BuildUnlockNewArea(Scene& scene, GameObject& root)
{
    // This card is 80 units higher than the other notes, because landscape, name and message are
    // stacked above the button: 150 to 510, 525 to 605 and 610 to 730.
    UiKit::Popup popup =
        UiKit::BuildPopup(scene, "UnlockNewAreaScreen", "New Area!", {kNoteCardSize.x, 980.0f});
    auto& screen = root.AddComponent<UnlockNewAreaScreen>();
    screen.m_ScreenGroup = popup.m_Group;
    GameObject& card = popup.m_Card->Object();

    RectTransform& frame = UiKit::Element(scene, card, "Landscape");
    frame.Place({0.5f, 0.0f}, {720.0f, 360.0f}, {0.0f, 150.0f}, {0.5f, 0.0f});
    // The gold block is the frame itself: the picture on top is inset by 8 units on each side, so
    // 704 by 344 of it is covered and an 8 unit border remains.
    Panel& border = RoundedBlock(frame.Object(), UiKit::kCardOutline, 30.0f);
    border.m_Shadow = true;
    RectTransform& picture = UiKit::Element(scene, frame.Object(), "Picture");
    picture.Stretch(8.0f, 8.0f, 8.0f, 8.0f);
    // The image starts with an empty painter, since the landscape depends on the area; the screen
    // gets the image through m_Image. Aspect keeping is turned off so that the landscape fills the
    // frame to its edges.
    Image& image = UiKit::Picture(picture.Object(), {});
    image.m_PreserveAspect = false;
    screen.m_Image = &image;

    RectTransform& name = UiKit::Element(scene, card, "AreaName");
    name.Place({0.5f, 0.0f}, {700.0f, 80.0f}, {0.0f, 525.0f}, {0.5f, 0.0f});
    // No term is set here, as the name differs from area to area; the label is handed to the
    // screen empty.
    screen.m_AreaNameText = &UiKit::Label(name.Object(), 56.0f);
    Message(scene, card, "More room for your dragons to spawn and merge!", 610.0f, 120.0f);
    BottomButton(scene, card, "GoButton", "Let's Go!")
        .m_OnClick.AddListener([&screen] { screen.CloseScreen(); });
    popup.m_CloseButton->m_OnClick.AddListener([&screen] { screen.CloseScreen(); });
    return screen;
}

UnlockNewDragonScreen& UnlockScreensBuilder::BuildUnlockNewDragon(Scene& scene, GameObject& root)
{
    UiKit::Popup popup =
        UiKit::BuildPopup(scene, "UnlockNewDragonScreen", "New Dragon!", kNoteCardSize);
    auto& screen = root.AddComponent<UnlockNewDragonScreen>();
    screen.m_ScreenGroup = popup.m_Group;
    GameObject& card = popup.m_Card->Object();

    RectTransform& stage = UiKit::Element(scene, card, "Stage");
    stage.Place({0.5f, 0.0f}, {560.0f, 480.0f}, {0.0f, 140.0f}, {0.5f, 0.0f});
    UiKit::Picture(stage.Object(),
                   [](DrawList& draw, const Rect& rect, Color tint)
                   {
                       // The ground shadow under the dragon, a flat ellipse low in the stage. In a
                       // rect of 560 by 480 its centre is 408 down, with radii of 224 and about
                       // 38.
                       const Vector2 c{rect.x + rect.w * 0.5f, rect.y + rect.h * 0.85f};
                       draw.FillEllipse(c, {rect.w * 0.4f, rect.h * 0.08f},
                                        Color::Rgb(0x000000, 70).Tinted(tint), 40);
                   });
    RectTransform& dragon = UiKit::Element(scene, stage.Object(), "Dragon");
    dragon.Stretch();
    // The dragon's frame is a child of the stage and covers it fully, so moving or resizing the
    // stage takes the shadow and the dragon along together.
    screen.m_UnlockedMonsterMesh = &ScreenDisplay(scene, dragon, 0.9f);

    RectTransform& badge = UiKit::Element(scene, card, "Badge");
    // Placed from the card's top left corner. It ends at 60 + 150 = 210 while the stage starts at
    // (880 - 560) / 2 = 160, so the boxes overlap by 50 units; keep this in mind when moving
    // either.
    badge.Place({0.0f, 0.0f}, {150.0f, 190.0f}, {60.0f, 150.0f}, {0.0f, 0.0f});
    screen.m_ElementUIGrp = &BuildElementBadge(scene, badge.Object());

    RectTransform& name = UiKit::Element(scene, card, "Name");
    name.Place({0.5f, 0.0f}, {700.0f, 80.0f}, {0.0f, 630.0f}, {0.5f, 0.0f});
    screen.m_NameText = &UiKit::Label(name.Object(), 56.0f);
    BottomButton(scene, card, "OkButton", "Awesome!")
        .m_OnClick.AddListener([&screen] { screen.CloseScreen(); });
    popup.m_CloseButton->m_OnClick.AddListener([&screen] { screen.CloseScreen(); });
    return screen;
}

AreaLockedScreen& UnlockScreensBuilder::BuildAreaLocked(Scene& scene, GameObject& root)
{
    UiKit::Popup popup = UiKit::BuildPopup(scene, "AreaLockedScreen", "Area Locked", kNoteCardSize);
    auto& screen = root.AddComponent<AreaLockedScreen>();
    screen.m_ScreenGroup = popup.m_Group;
    GameObject& card = popup.m_Card->Object();

    RectTransform& lock = UiKit::Element(scene, card, "Padlock");
    lock.Place({0.5f, 0.0f}, {280.0f, 280.0f}, {0.0f, 170.0f}, {0.5f, 0.0f});
    UiKit::Picture(lock.Object(), UnlockPainter::Padlock);
    lock.Object().AddComponent<LoopAnimation>().m_ScaleAmount = 0.05f;
    // The other screens drop the text that Message returns. This one keeps it, because the term
    // carries the placeholder XXX where a rank belongs.
    screen.m_MessageText =
        &Message(scene, card, "Reach rank XXX to open a new area!", 500.0f, 160.0f);
    BottomButton(scene, card, "OkButton", "OK")
        .m_OnClick.AddListener([&screen] { screen.CloseScreen(); });
    popup.m_CloseButton->m_OnClick.AddListener([&screen] { screen.CloseScreen(); });
    return screen;
}

ElementUIGroup& UnlockScreensBuilder::BuildElementBadge(Scene& scene, GameObject& parent)
{
    RectTransform& rect = UiKit::Element(scene, parent, "ElementBadge");
    rect.Stretch();
    auto& group = rect.Object().AddComponent<ElementUIGroup>();
    RectTransform& badges = UiKit::Element(scene, rect.Object(), "Kinds");
    // The discs take the upper three quarters and the level label the lower quarter, so the two
    // never share space at any badge size.
    Span(badges, {0.0f, 0.0f}, {1.0f, 0.75f});
    // All highlights are created before the first disc, so they come earlier among the siblings
    // and lie behind. Each is a full disc 8 units larger on every side, of which only the rim
    // shows around the portrait. Both lists are filled in kind order, so entry k of one matches
    // entry k of the other.
    for (int kind = 0; kind < BoardLimits::kKindCount; ++kind)
    {
        const std::string name = "Kind" + std::to_string(kind);
        RectTransform& highlight = UiKit::Element(scene, badges.Object(), name + "Highlight");
        highlight.Stretch(-8.0f, -8.0f, -8.0f, -8.0f);
        UiKit::Picture(highlight.Object(),
                       [](DrawList& draw, const Rect& area, Color tint)
                       {
                           const Rect s = IconPainter::Square(area);
                           draw.FillEllipse(s.Center(), {s.w * 0.5f, s.h * 0.5f},
                                            kHighlightColor.Tinted(tint), 40);
                       });
        highlight.Object().SetActive(false);
        group.m_HighlightList.push_back(&highlight.Object());
    }
    for (int kind = 0; kind < BoardLimits::kKindCount; ++kind)
    {
        RectTransform& badge =
            UiKit::Element(scene, badges.Object(), "Kind" + std::to_string(kind));
        badge.Stretch();
        UiKit::Picture(badge.Object(), Portrait(kind));
        // Every disc fills the same area, so at most one should be active at a time; all start
        // hidden, as does the level label below.
        badge.Object().SetActive(false);
        group.m_ElementGroupList.push_back(&badge.Object());
    }
    RectTransform& level = UiKit::Element(scene, rect.Object(), "Level");
    Span(level, {0.0f, 0.75f}, {1.0f, 1.0f});
    Text& text = UiKit::Label(level.Object(), 40.0f);
    text.m_Outline = true;
    group.m_LevelText = &text;
    level.Object().SetActive(false);
    return group;
}

SwitchSpawnElement& UnlockScreensBuilder::BuildSwitchSpawnElement(Scene& scene, GameObject& parent)
{
    RectTransform& rect = UiKit::Element(scene, parent, "SwitchSpawnElement");
    rect.Stretch();
    auto& face = rect.Object().AddComponent<Panel>();
    face.m_Color = UiKit::kCardColor.WithAlpha(220);
    face.m_CornerRadius = 30.0f;
    face.m_OutlineThickness = 4.0f;
    face.m_OutlineColor = UiKit::kCardOutline;
    face.m_Shadow = true;
    auto& widget = rect.Object().AddComponent<SwitchSpawnElement>();
    auto& button = rect.Object().AddComponent<Button>();
    button.m_OnClick.AddListener(
        []
        {
            // The game mode is looked up on each tap and not stored, so the widget can be built
            // before a mode exists; a tap without one does nothing.
            if (CGameMode* mode = CGameMode::Instance())
            {
                mode->OnPressOpenSwitchElementScreen();
            }
        });

    // The next dragon stands on the left; the right column holds its element's mark, its
    // level and the spawn progress in the element's colour.
    RectTransform& dragon = UiKit::Element(scene, rect.Object(), "Dragon");
    // The shares split the widget at about half its width. Right of the dragon, the rows follow
    // from top to bottom: marks 0.06 to 0.5, level 0.5 to 0.8, progress 0.8 to 0.92.
    Span(dragon, {0.03f, 0.08f}, {0.5f, 0.96f});
    widget.m_NextSpawnMonsterMesh = &ScreenDisplay(scene, dragon, 0.95f);

    RectTransform& marks = UiKit::Element(scene, rect.Object(), "Elements");
    Span(marks, {0.52f, 0.06f}, {0.86f, 0.5f});
    // The marks are stacked in one place and start hidden, so showing a new element means
    // switching one on and the previous one off.
    for (int kind = 0; kind < BoardLimits::kKindCount; ++kind)
    {
        RectTransform& mark = UiKit::Element(scene, marks.Object(), "Kind" + std::to_string(kind));
        mark.Stretch();
        UiKit::Picture(mark.Object(), Portrait(kind));
        mark.Object().SetActive(false);
        widget.m_ElementGroupList.push_back(&mark.Object());
    }
    // Tells that a tap switches the element.
    RectTransform& swap = UiKit::Element(scene, rect.Object(), "SwapIcon");
    // Unlike its neighbours the icon has a fixed size, 40 by 40, and hangs 6 units in from the top
    // right corner. The marks end at 0.86 of the width, which leaves room for it.
    swap.Place({1.0f, 0.0f}, {40.0f, 40.0f}, {-6.0f, 6.0f}, {1.0f, 0.0f});
    UiKit::Picture(swap.Object(), UnlockPainter::SwapArrows);

    RectTransform& track = UiKit::Element(scene, rect.Object(), "ProgressTrack");
    Span(track, {0.54f, 0.8f}, {0.94f, 0.92f});
    RoundedBlock(track.Object(), Color::Rgb(0x14173A), 8.0f);
    RectTransform& bar = UiKit::Element(scene, track.Object(), "ProgressBar");
    bar.Stretch(2.0f, 2.0f, 2.0f, 2.0f);
    // One painter per kind, in kind order, each with its colour captured by value. A corner radius
    // of half the height gives the bar round ends.
    for (int kind = 0; kind < BoardLimits::kKindCount; ++kind)
    {
        const Color color = DragonPainter::KindColor(kind);
        widget.m_ProgressBarTextureList.push_back(
            [color](DrawList& draw, const Rect& area, Color tint)
            { draw.FillRoundedRect(area, area.h * 0.5f, color.Tinted(tint)); });
    }
    // The list must be filled before this line, as the bar starts with entry 0. Picture takes the
    // painter by value, so the list keeps its own copy for later changes.
    Image& fill = UiKit::Picture(bar.Object(), widget.m_ProgressBarTextureList[0]);
    // A bar is far wider than high, so it has to stretch over its track and not keep an aspect.
    // The fill amount of 0 makes it start empty.
    fill.m_PreserveAspect = false;
    fill.m_FillAmount = 0.0f;
    widget.m_ProgressBar = &fill;

    RectTransform& level = UiKit::Element(scene, rect.Object(), "Level");
    Span(level, {0.52f, 0.5f}, {0.96f, 0.8f});
    Text& text = UiKit::Label(level.Object(), 40.0f);
    text.m_Outline = true;
    widget.m_LevelText = &text;
    return widget;
}

}  // namespace wyrm
