#pragma once

#include "platform/Component.h"

namespace wyrm
{

class RectTransform;

// Sits on a screen's group object and shows it with the game's pop: the card springs from a
// little smaller to its full size while the dimmed backdrop fades in. Hiding is at once, so the
// board is back under the finger the moment a screen is dismissed.
class PopupPanel : public Component
{
public:
    static constexpr float kPopSeconds = 0.25f;
    static constexpr float kStartScale = 0.85f;

    // The part that springs (the card); the group's own first graphic is the backdrop.
    RectTransform* m_Card = nullptr;

    void Show();
    void Hide();
    bool IsShown() const;

private:
    // The backdrop's own opacity, taken the first time the screen shows.
    float m_BackdropAlpha = -1.0f;
};

}  // namespace wyrm
