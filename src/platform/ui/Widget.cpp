/*
 * Works out where a widget may paint, whether it takes the pointer and how its state changes its
 * colours. HitTest asks DrawRect first, so a widget with nowhere to paint cannot be pressed
 * either. WithOwnAlpha builds on Shaded, which returns the colour unchanged while no state look is
 * set.
 */
#include "platform/ui/Widget.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollList.h"

namespace wyrm
{

bool Widget::HitTest(const Vector2& point) const
{
    return DrawRect().has_value() && Graphic::HitTest(point) &&
           !ScrollList::ClipsAway(Object(), point);
}

void Widget::SetStateLook(Color tint, float grey)
{
    m_StateTint = tint;
    m_StateGrey = std::isfinite(grey) ? std::clamp(grey, 0.0f, 1.0f) : 0.0f;
}

bool Widget::HasStateLook() const
{
    return m_StateTint != Color{} || m_StateGrey > 0.0f;
}

std::optional<Rect> Widget::DrawRect() const
{
    const RectTransform* layout = Layout();
    if (layout == nullptr)
    {
        return std::nullopt;
    }
    const Rect rect = layout->ScreenRect();
    const bool finite = std::isfinite(rect.x) && std::isfinite(rect.y) && std::isfinite(rect.w) &&
                        std::isfinite(rect.h);
    // An infinite size would pass the tests against zero, hence the separate finite check.
    if (!finite || !(rect.w > 0.0f) || !(rect.h > 0.0f))
    {
        return std::nullopt;
    }
    return rect;
}

Color Widget::Shaded(Color color) const
{
    if (!HasStateLook())
    {
        return color;
    }
    const float luma = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
    // Pure red gives 0.299 * 255 = 76.2, so its grey is 76.
    const auto grey = static_cast<std::uint8_t>(std::lround(std::clamp(luma, 0.0f, 255.0f)));
    return color.Lerp({grey, grey, grey, color.a}, m_StateGrey).Tinted(m_StateTint.WithAlpha(255));
}

Color Widget::WithOwnAlpha(Color color) const
{
    return Shaded(color).Faded(static_cast<float>(m_Color.a) / 255.0f);
}

}  // namespace wyrm
