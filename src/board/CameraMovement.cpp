/*
 * Start records the camera's placed position as its target and adapts bounds and field of view to
 * the screen; Update then moves a share of the remaining way each frame.
 */
#include "board/CameraMovement.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/render/Camera.h"

namespace wyrm
{
namespace
{
float EaseToward(float from, float to, float fraction)
{
    // The clamp stops a long frame from overshooting: at speed 2.5, a frame of 0.4 seconds or more
    // lands on the target.
    return from + (to - from) * std::clamp(fraction, 0.0f, 1.0f);
}
}  // namespace

void CameraMovement::Start()
{
    m_Camera = Object().GetComponent<Camera>();
    const Vector3 start = GetTransform().WorldPosition();
    m_LerpToPosX = start.x;
    m_LerpToPosY = start.y;
    m_DefaultPosZ = start.z;
    m_LerpToPosZ = m_DefaultPosZ;

    const float aspect = Camera::ScreenAspect();
    m_ScreenRatioMultiplier = aspect / kReferenceAspect;
    // Narrower screens get wider bounds: an aspect of 1.3335 gives a ratio of 0.75 and a factor of
    // 1.25, so 1.5 becomes 1.875.
    m_CamBoundMinX *= 2.0f - m_ScreenRatioMultiplier;
    m_CamBoundMaxX *= 2.0f - m_ScreenRatioMultiplier;
    m_DefaultCamBoundMinX = m_CamBoundMinX;
    m_DefaultCamBoundMaxX = m_CamBoundMaxX;
    if (aspect < 1.5f)
    {
        m_FOVAdd = 15.0f * std::min(std::max(aspect - 1.0f, 0.0f), 1.0f);
    }
    if (m_Camera == nullptr)
    {
        Log::Warning("CameraMovement on " + Object().Path() + " has no camera to widen");
        return;
    }
    m_Camera->m_FieldOfView += m_FOVAdd;
}

void CameraMovement::Update()
{
    const float frame = Time::DeltaTime();
    m_CalculateCamPosTimer += frame;
    const Vector3 now = GetTransform().WorldPosition();
    GetTransform().SetWorldPosition(
        {EaseToward(now.x, m_LerpToPosX, frame * m_LerpSpeedX),
         EaseToward(now.y, m_PosOffset.y + m_LerpToPosY, frame * m_LerpSpeedY),
         EaseToward(now.z, m_PosOffset.z + m_LerpToPosZ, frame * m_LerpSpeedZ)});
}

}  // namespace wyrm
