#include "platform/ui/Widget.h"

#include <cmath>

#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollList.h"

namespace wyrm
{

bool Widget::HitTest(const Vector2& point) const
{
    return DrawRect().has_value() && Graphic::HitTest(point) &&
           !ScrollList::ClipsAway(Object(), point);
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
    if (!finite || !(rect.w > 0.0f) || !(rect.h > 0.0f))
    {
        return std::nullopt;
    }
    return rect;
}

Color Widget::WithOwnAlpha(Color color) const
{
    return color.Faded(static_cast<float>(m_Color.a) / 255.0f);
}

}  // namespace wyrm
