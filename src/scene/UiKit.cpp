/*
 * Creates the shared pieces of the game's screens as scene objects with components. Element makes
 * a child object with its layout, and Picture and Label add what is drawn on it; ActionButton and
 * BuildPopup are put together from these three. The returned references and pointers lead to
 * components that belong to the scene objects, so callers only adjust and connect them. A popup
 * comes back hidden and without a click handler on its close button.
 */
#include "scene/UiKit.h"

#include "core/SoundManager.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/PopupPanel.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace wyrm
{
namespace
{
constexpr Color kBackdrop = Color::Rgb(0x0B0D24, 170);
constexpr float kButtonRadius = 36.0f;

// A white cross on a red disc: two bars along the diagonals.
void CloseCross(DrawList& draw, const Rect& rect, Color tint)
{
    // For a 96 by 96 rect r is 48, so the bars reach about 23 units from the centre on each axis
    // and `half` is about 6.
    const Vector2 c = rect.Center();
    const float r = std::min(rect.w, rect.h) * 0.5f;
    draw.FillEllipse(c, {r, r}, Color::Rgb(0xE53935).Tinted(tint), 28);
    const float arm = r * 0.48f;
    const float half = r * 0.13f;
    const Color white = Color::Rgb(0xFFFFFF).Tinted(tint);
    for (const float side : {1.0f, -1.0f})
    {
        // From the top corner (side x) to the opposite bottom corner, `half` thick either way.
        const Vector2 from{c.x - arm * side, c.y - arm};
        const Vector2 to{c.x + arm * side, c.y + arm};
        // At right angles to the bar: for side 1 the bar runs along (1, 1) and is widened along
        // (1, -1); for side -1 it runs along (-1, 1) and is widened along (-1, -1).
        const Vector2 across{half * side, -half};
        const Vector2 bar[] = {{from.x + across.x, from.y + across.y},
                               {to.x + across.x, to.y + across.y},
                               {to.x - across.x, to.y - across.y},
                               {from.x - across.x, from.y - across.y}};
        draw.FillConvexPolygon(bar, white);
    }
}
}  // namespace

RectTransform& UiKit::Element(Scene& scene, GameObject& parent, const std::string& name)
{
    return scene.CreateObject(name, &parent).AddComponent<RectTransform>();
}

Image& UiKit::Picture(GameObject& object, Image::Painter painter)
{
    auto& image = object.AddComponent<Image>();
    image.m_Painter = std::move(painter);
    image.m_PreserveAspect = true;
    // Pictures often lie on top of a clickable panel, so they let the pointer through. A picture
    // that is itself the click area has to switch this back on, as the popup's close button does.
    image.m_RaycastTarget = false;
    return image;
}

Text& UiKit::Label(GameObject& object, float size, ETextAlign align, bool bold)
{
    auto& text = object.AddComponent<Text>();
    text.m_Size = size;
    text.m_Align = align;
    text.m_Bold = bold;
    text.m_Color = kLabelColor;
    text.m_Shadow = true;
    return text;
}

Button& UiKit::ActionButton(Scene& scene, GameObject& parent, const std::string& name,
                            const std::string& term, const Vector2& anchor, const Vector2& size,
                            const Vector2& offset, Color face, Image::Painter icon)
{
    RectTransform& rect = Element(scene, parent, name);
    rect.Place(anchor, size, offset);
    auto& panel = rect.Object().AddComponent<Panel>();
    panel.m_Color = face;
    panel.m_CornerRadius = kButtonRadius;
    panel.m_OutlineThickness = 4.0f;
    panel.m_OutlineColor = face.Lerp(Color::Rgb(0xFFFFFF), 0.45f);
    panel.m_Shadow = true;
    auto& button = rect.Object().AddComponent<Button>();
    // The chime is connected here, so callers add only their own action to the returned button.
    button.m_OnClick.AddListener([] { SoundManager::PlayAudio("SFX_UIChime3"); });
    float captionLeft = 16.0f;
    // Tested before the painter is moved into the picture. With a height of 130 the icon is 91
    // wide and spans 18 to 109, and the caption starts at 115; without an icon it starts at 16.
    if (icon)
    {
        RectTransform& iconRect = Element(scene, rect.Object(), "Icon");
        const float side = size.y * 0.7f;
        iconRect.Place({0.0f, 0.5f}, {side, side}, {18.0f, 0.0f}, {0.0f, 0.5f});
        Picture(iconRect.Object(), std::move(icon));
        captionLeft = side + 24.0f;
    }
    RectTransform& caption = Element(scene, rect.Object(), "Label");
    caption.Stretch(captionLeft, 0.0f, 16.0f, 0.0f);
    // The text size follows the button height up to a cap: a height of 100 gives 42, while 130
    // would give 54.6 and is held at 44.
    Label(caption.Object(), std::min(44.0f, size.y * 0.42f)).SetTerm(term);
    return button;
}

UiKit::Popup UiKit::BuildPopup(Scene& scene, const std::string& name, const std::string& titleTerm,
                               const Vector2& cardSize)
{
    Popup popup;
    GameObject& group = scene.CreateObject(name);
    group.SetSortingOrder(kPopupSortingOrder);
    group.AddComponent<RectTransform>().Stretch();
    // The backdrop catches every touch, so nothing under a screen reacts while it is open.
    auto& backdrop = group.AddComponent<Panel>();
    backdrop.m_Color = kBackdrop;
    backdrop.m_CornerRadius = 0.0f;
    popup.m_Group = &group;
    popup.m_Panel = &group.AddComponent<PopupPanel>();

    RectTransform& card = Element(scene, group, "Card");
    card.Place({0.5f, 0.5f}, cardSize);
    auto& face = card.Object().AddComponent<Panel>();
    face.m_Color = kCardColor;
    face.m_CornerRadius = 48.0f;
    face.m_OutlineThickness = 6.0f;
    face.m_OutlineColor = kCardOutline;
    face.m_Shadow = true;
    popup.m_Card = &card;
    popup.m_Panel->m_Card = &card;

    RectTransform& title = Element(scene, card.Object(), "Title");
    // The title box leaves 100 units free on either side, so a card 960 wide gets a title 760
    // wide; a card must be well over 200 wide.
    title.Place({0.5f, 0.0f}, {cardSize.x - 200.0f, 100.0f}, {0.0f, 30.0f}, {0.5f, 0.0f});
    popup.m_Title = &Label(title.Object(), 60.0f);
    popup.m_Title->SetTerm(titleTerm);

    RectTransform& close = Element(scene, card.Object(), "CloseButton");
    close.Place({1.0f, 0.0f}, {96.0f, 96.0f}, {-20.0f, 20.0f}, {1.0f, 0.0f});
    Picture(close.Object(), CloseCross).m_RaycastTarget = true;
    popup.m_CloseButton = &close.Object().AddComponent<Button>();

    // Hidden only after the whole frame is put together; it stays so until something activates the
    // group.
    group.SetActive(false);
    return popup;
}

}  // namespace wyrm
