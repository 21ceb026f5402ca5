#pragma once

#include "platform/Component.h"

namespace wyrm
{

// A looping clip for small labels and badges: a gentle pulse of its object's scale (and a slight
// bob of its layout) around the values the object had when the clip started. m_Speed scales
// the clip's time: 0 freezes it where it is, 1 plays it at its own pace. Time is game time.
class LoopAnimation : public Component
{
public:
    float m_Speed = 1.0f;
    // Seconds per loop; the pulse grows the scale by up to m_ScaleAmount and lifts the label by
    // up to m_BobPixels.
    float m_Period = 1.6f;
    float m_ScaleAmount = 0.06f;
    float m_BobPixels = 4.0f;

    // Back to the clip's start (taking the object's current scale and place as its rest pose).
    void Play();
    float ClipTime() const { return m_Time; }

    void Update() override;

private:
    void Apply();

    float m_Time = 0.0f;
    bool m_HasRestPose = false;
    float m_RestScaleX = 1.0f;
    float m_RestScaleY = 1.0f;
    float m_RestY = 0.0f;
};

}  // namespace wyrm
