#pragma once

#include "platform/Component.h"
#include "platform/Vector3.h"

namespace wyrm
{

class Camera;

// Sits on a camera: eases it from where the scene placed it to that place shifted by the
// offset's y and z, and widens its field of view on screens that are not much wider than tall
// (by up to 15 degrees, 5 on a 4:3 screen, none from 3:2 on or on portrait screens).
class CameraMovement : public Component
{
public:
    Vector3 m_PosOffset;
    Camera* m_Camera = nullptr;
    float m_LerpSpeedX = 2.5f;
    float m_LerpSpeedY = 2.5f;
    float m_LerpSpeedZ = 2.5f;
    float m_CamBoundMinX = -1.5f;
    float m_CamBoundMaxX = 1.5f;
    float m_DefaultCamBoundMinX = 0.0f;
    float m_DefaultCamBoundMaxX = 0.0f;
    float m_CalculateCamPosTimer = 0.0f;
    float m_LerpToPosX = 0.0f;
    float m_LerpToPosY = 0.0f;
    float m_DeltaPosX = 0.0f;
    float m_DefaultPosZ = 0.0f;
    float m_LerpToPosZ = 0.0f;
    float m_ScreenRatioMultiplier = 0.0f;
    float m_FOVAdd = 0.0f;

    static constexpr float kReferenceAspect = 1.778f;

    // Takes the starting position and the screen's shape once the scene has placed the camera.
    void Start() override;
    void Update() override;
};

}  // namespace wyrm
