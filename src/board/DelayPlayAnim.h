#pragma once

#include <string>

#include "platform/Component.h"

namespace wyrm
{

class LoopAnimation;

// Starts an animation a little later than its object appears: when enabled the animation is
// set to its start and frozen; once m_DelayTime of game time has passed it plays (with a sound
// when m_PlaySound). The board staggers its slots' income labels this way. Disabling drops a
// pending start; the timer keeps its value.
class DelayPlayAnim : public Component
{
public:
    LoopAnimation* m_Anim = nullptr;
    float m_DelayTime = 0.1f;
    float m_Timer = 0.0f;
    bool m_StartPlay = false;
    bool m_PlaySound = false;
    std::string m_SoundName = "SFX_TotalPartGet";

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

}  // namespace wyrm
