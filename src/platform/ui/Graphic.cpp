/*
 * Finds a graphic's layout on its own object and hit-tests against it; without a layout nothing is
 * hit.
 */
#include "platform/ui/Graphic.h"

#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace wyrm
{

const RectTransform* Graphic::Layout() const
{
    return Object().GetComponent<RectTransform>();
}

bool Graphic::HitTest(const Vector2& point) const
{
    const RectTransform* layout = Layout();
    return layout != nullptr && layout->Contains(point);
}

}  // namespace wyrm
