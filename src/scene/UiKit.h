#pragma once

#include <string>

#include "platform/Color.h"
#include "platform/Vector2.h"
#include "platform/render/DrawList.h"
#include "platform/ui/Image.h"

namespace wyrm
{

class Button;
class GameObject;
class PopupPanel;
class RectTransform;
class Scene;
class Text;

// The building blocks every screen of the game is made of, so all screens share one look: laid
// out elements, pictures, labels with a readable shadow, the game's chunky buttons, and the
// popup frame (dimmed backdrop, card, title, close button) that every pop-up screen sits in.
class UiKit
{
public:
    static constexpr Color kCardColor = Color::Rgb(0x2E3370);
    static constexpr Color kCardOutline = Color::Rgb(0xFFD54F);
    static constexpr Color kPrimaryButton = Color::Rgb(0x43A047);
    static constexpr Color kSecondaryButton = Color::Rgb(0x5C6BC0);
    static constexpr Color kAdButton = Color::Rgb(0xFB8C00);
    static constexpr Color kLabelColor = Color::Rgb(0xFFFFFF);
    // Root objects of pop-up screens paint over the idle screen.
    static constexpr int kPopupSortingOrder = 20;

    // What a pop-up frame is made of. The screen's m_ScreenGroup is m_Group; put the screen's
    // own elements under m_Card.
    struct Popup
    {
        GameObject* m_Group = nullptr;
        PopupPanel* m_Panel = nullptr;
        RectTransform* m_Card = nullptr;
        Text* m_Title = nullptr;
        Button* m_CloseButton = nullptr;
    };

    // A new child object with a layout.
    static RectTransform& Element(Scene& scene, GameObject& parent, const std::string& name);
    // A picture that does not catch the pointer.
    static Image& Picture(GameObject& object, Image::Painter painter);
    static Text& Label(GameObject& object, float size, ETextAlign align = ETextAlign::Center,
                       bool bold = true);
    // A rounded, outlined button face with a caption (a localised term) and an optional icon on
    // its left; clicks chime.
    static Button& ActionButton(Scene& scene, GameObject& parent, const std::string& name,
                                const std::string& term, const Vector2& anchor, const Vector2& size,
                                const Vector2& offset, Color face, Image::Painter icon = {});
    // A hidden pop-up screen as a root object of its own named `name`, its card `cardSize` big
    // in the middle of the screen, titled with a localised term; the close button (top right)
    // is left for the screen to connect.
    static Popup BuildPopup(Scene& scene, const std::string& name, const std::string& titleTerm,
                            const Vector2& cardSize);
};

}  // namespace wyrm
