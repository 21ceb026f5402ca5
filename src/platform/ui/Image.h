#pragma once

#include <functional>

#include "platform/ui/Widget.h"

namespace wyrm
{

class DrawList;

// A picture: a solid (optionally rounded) block of m_Color, or a procedural picture drawn by
// m_Painter into the rectangle it is given, tinted by m_Color (white keeps the picture's own
// colours). The game's icons, crates and dragons are painters, so no image files are needed.
//
// A fill amount below 1 shows only part of the picture, cut exactly out of its triangles:
// Horizontal grows from the left (from the right with m_FillFromEnd), Vertical from the bottom
// (from the top), Radial clockwise from twelve o'clock (anticlockwise) around the centre. Gauges,
// bars and cooldown dials are filled images.
class Image : public Widget
{
public:
    using Painter = std::function<void(DrawList& drawList, const Rect& rect, Color tint)>;

    enum class EFillMethod
    {
        Horizontal,
        Vertical,
        Radial
    };

    Painter m_Painter;
    // Corners of the solid block; larger than half the shorter side gives a pill.
    float m_CornerRadius = 0.0f;

    // 0 shows nothing, 1 all of it; values outside are clamped and NaN shows nothing.
    float m_FillAmount = 1.0f;
    EFillMethod m_FillMethod = EFillMethod::Horizontal;
    bool m_FillFromEnd = false;

    // Paints into the largest centred rectangle of m_AspectRatio (width / height) instead of
    // stretching the picture to the element.
    bool m_PreserveAspect = false;
    float m_AspectRatio = 1.0f;

    void Draw(DrawList& drawList) const override;

    // Where the picture goes inside the element's rectangle.
    Rect PictureRect(const Rect& rect) const;

private:
    void Paint(DrawList& drawList, const Rect& picture) const;
};

}  // namespace wyrm
