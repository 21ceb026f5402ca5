#pragma once

#include <optional>

#include "platform/ui/Widget.h"

namespace wyrm
{

// A rounded card: the backing of screens, rows, buttons and badges. It fills its rectangle with
// m_Color (or, with m_GradientBottom, a vertical gradient from m_Color at the top to that colour
// at the bottom), optionally over a soft drop shadow and under an outline. Shadow, outline and
// gradient fade with m_Color's alpha, so a fading panel fades as one piece.
class Panel : public Widget
{
public:
    // Larger than half the shorter side gives a pill.
    float m_CornerRadius = 28.0f;
    std::optional<Color> m_GradientBottom;

    // No outline while the thickness is 0.
    float m_OutlineThickness = 0.0f;
    Color m_OutlineColor = Color::Rgb(0x1F2340);

    bool m_Shadow = false;
    Color m_ShadowColor = Color::Rgb(0x000000, 90);
    // Where the shadow falls (down is positive y) and how far its soft edge spreads.
    Vector2 m_ShadowOffset{0.0f, 10.0f};
    float m_ShadowSoftness = 18.0f;

    void Draw(DrawList& drawList) const override;

private:
    void DrawShadow(DrawList& drawList, const Rect& rect) const;
    void DrawFill(DrawList& drawList, const Rect& rect) const;
    void DrawOutline(DrawList& drawList, const Rect& rect) const;
};

}  // namespace wyrm
