#pragma once

#include "platform/Component.h"

namespace wyrm
{

class MonsterMeshGroup;
class RectTransform;

// Stands a dragon display of a screen on a UI element: the display's looks paint at a world
// point through the main camera, so every frame (and when enabled) this moves the display's
// object to the world point under the element's centre and sizes its looks to the element's
// height. The dragon then follows the element through pop-ins, camera moves and screen shapes.
// Sits on the display's object.
class UiDragonAnchor : public Component
{
public:
    RectTransform* m_Frame = nullptr;
    MonsterMeshGroup* m_Display = nullptr;
    // Share of the element's height the dragon is painted.
    float m_HeightShare = 1.0f;

    void OnEnable() override;
    void LateUpdate() override;
    // Places and sizes the display now; nothing without a camera, frame or display.
    void Pin();
};

}  // namespace wyrm
