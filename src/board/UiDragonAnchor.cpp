#include "board/UiDragonAnchor.h"

#include <cmath>

#include "board/DragonLook.h"
#include "board/MonsterMeshGroup.h"
#include "platform/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

namespace wyrm
{
namespace
{
// Screens paint over the board, so the depth only has to be a valid one in front of the camera.
constexpr float kScreenDepth = 10.0f;
}  // namespace

void UiDragonAnchor::OnEnable()
{
    Pin();
}

void UiDragonAnchor::LateUpdate()
{
    Pin();
}

void UiDragonAnchor::Pin()
{
    const Camera* camera = Camera::Main();
    if (camera == nullptr || m_Frame == nullptr || m_Display == nullptr)
    {
        return;
    }
    const float pixelsPerUnit = camera->PixelsPerWorldUnit();
    const Rect frame = m_Frame->ScreenRect();
    if (!(pixelsPerUnit > 0.0f) || !std::isfinite(frame.h))
    {
        return;
    }
    GetTransform().SetWorldPosition(camera->ScreenToWorld(frame.Center(), kScreenDepth));
    const float worldSize = frame.h * m_HeightShare / pixelsPerUnit;
    for (DragonLook* look : m_Display->m_DragonLookList)
    {
        if (look != nullptr)
        {
            look->m_WorldSize = worldSize;
        }
    }
}

}  // namespace wyrm
