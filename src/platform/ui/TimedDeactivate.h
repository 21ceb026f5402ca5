#pragma once

#include "platform/Component.h"

namespace wyrm
{

// Hides its object a while after it was shown: toasts, floating words, "+1" pops. The clock
// starts each time the component becomes enabled and active and counts game time (following the
// time scale) or, with m_RealTime, real time. A duration of 0, a negative one or NaN hides the
// object at the first update.
class TimedDeactivate : public Component
{
public:
    float m_Seconds = 1.0f;
    bool m_RealTime = false;

    float Elapsed() const { return m_Elapsed; }

    void OnEnable() override;
    void Update() override;

private:
    float m_Elapsed = 0.0f;
};

}  // namespace wyrm
