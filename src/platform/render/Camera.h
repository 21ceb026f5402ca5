#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"

namespace wyrm
{

// The view through which the world is shown on the 1080×1920 reference canvas: the canvas centre
// looks at the camera's world x and y, and the canvas height spans ViewHeight() world units
// (world y up, canvas y down). The view is orthographic, so the depth of a point only sets its
// z (the camera looks towards −z). Widening the field of view shows more of the world, as a
// perspective camera would at the same distance.
//
// The device screen's size in pixels (reported by the window driver; the reference canvas
// until then) is kept here for the components that adapt to the screen's shape.
class Camera : public Component
{
public:
    // Half the view's height in world units at the base field of view.
    float m_OrthographicSize = 5.0f;
    // Degrees; kBaseFieldOfView shows exactly m_OrthographicSize.
    float m_FieldOfView = kBaseFieldOfView;

    static constexpr float kBaseFieldOfView = 60.0f;

    // World units shown from the top to the bottom of the canvas.
    float ViewHeight() const;
    // The world point under a canvas point, `depth` world units in front of the camera.
    Vector3 ScreenToWorld(const Vector2& screen, float depth) const;
    // The canvas point at which a world point is seen.
    Vector2 WorldToScreen(const Vector3& world) const;

    // Reference units per world unit: how big a world-sized thing looks on the canvas.
    float PixelsPerWorldUnit() const;
    // The camera enabled first among those still enabled, or nothing. Kept as cameras are
    // enabled and disabled, so painters can ask for it every frame at no cost.
    static const Camera* Main() { return s_Main; }

    void OnEnable() override;
    void OnDisable() override;

    static void SetScreenSize(float widthPixels, float heightPixels);
    static float ScreenWidth() { return s_ScreenWidth; }
    static float ScreenHeight() { return s_ScreenHeight; }
    static float ScreenAspect() { return s_ScreenWidth / s_ScreenHeight; }

    static void ResetStatics();

private:
    // World units per reference unit.
    float Scale() const;

    // Enabled cameras, in the order they were enabled; the first is the main one.
    static inline std::vector<const Camera*> s_Enabled;
    static inline const Camera* s_Main = nullptr;
    static inline float s_ScreenWidth = 1080.0f;
    static inline float s_ScreenHeight = 1920.0f;
};

}  // namespace wyrm
