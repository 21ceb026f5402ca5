/*
 * Maps points between the reference canvas and the world for an orthographic view, and keeps the
 * shared list of enabled cameras and the device screen size. Both conversions and
 * PixelsPerWorldUnit go through Scale(), which comes from ViewHeight(), so a new field of view or
 * orthographic size reaches them all at once. OnEnable and OnDisable keep s_Main equal to the
 * front of s_Enabled.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/render/DrawList.h"

namespace wyrm
{
namespace
{
constexpr float kMinFieldOfView = 1.0f;
constexpr float kMaxFieldOfView = 179.0f;

float HalfAngleTangent(float degrees)
{
    // Keeps the half angle between 0.5 and 89.5 degrees, where the tangent is positive and finite.
    const float clamped = std::clamp(degrees, kMinFieldOfView, kMaxFieldOfView);
    return std::tan(clamped * 0.5f * std::numbers::pi_v<float> / 180.0f);
}
}  // namespace

float Camera::ViewHeight() const
{
    // With a size of 5, 60 degrees gives a ratio of 1 and a height of 10; 90 degrees gives about
    // 1.73 and 17.3.
    const float widening = HalfAngleTangent(m_FieldOfView) / HalfAngleTangent(kBaseFieldOfView);
    return 2.0f * m_OrthographicSize * widening;
}

float Camera::Scale() const
{
    return ViewHeight() / DrawList::kReferenceRect.h;
}

float Camera::PixelsPerWorldUnit() const
{
    const float scale = Scale();
    return scale > 0.0f ? 1.0f / scale : 0.0f;
}

void Camera::OnEnable()
{
    s_Enabled.push_back(this);
    s_Main = s_Enabled.front();
}

void Camera::OnDisable()
{
    std::erase(s_Enabled, this);
    s_Main = s_Enabled.empty() ? nullptr : s_Enabled.front();
}

Vector3 Camera::ScreenToWorld(const Vector2& screen, float depth) const
{
    const Vector3 eye = GetTransform().WorldPosition();
    const Vector2 centre = DrawList::kReferenceRect.Center();
    const float scale = Scale();
    // World y is flipped against canvas y: at a view height of 10, a point 192 units above the
    // canvas centre lies 1 world unit above the eye.
    return {eye.x + (screen.x - centre.x) * scale, eye.y - (screen.y - centre.y) * scale,
            eye.z - depth};
}

Vector2 Camera::WorldToScreen(const Vector3& world) const
{
    const Vector3 eye = GetTransform().WorldPosition();
    const Vector2 centre = DrawList::kReferenceRect.Center();
    const float scale = Scale();
    if (scale <= 0.0f)
    {
        return centre;
    }
    return {centre.x + (world.x - eye.x) / scale, centre.y - (world.y - eye.y) / scale};
}

void Camera::SetScreenSize(float widthPixels, float heightPixels)
{
    // The negated comparisons also reject NaN, and the minimum of 1 keeps ScreenAspect from
    // dividing by zero.
    if (!(widthPixels >= 1.0f) || !(heightPixels >= 1.0f) || !std::isfinite(widthPixels) ||
        !std::isfinite(heightPixels))
    {
        Log::Warning("Ignoring a screen size of " + std::to_string(widthPixels) + "x" +
                     std::to_string(heightPixels));
        return;
    }
    s_ScreenWidth = widthPixels;
    s_ScreenHeight = heightPixels;
}

void Camera::ResetStatics()
{
    s_ScreenWidth = 1080.0f;
    s_ScreenHeight = 1920.0f;
    s_Enabled.clear();
    s_Main = nullptr;
}

}  // namespace wyrm
