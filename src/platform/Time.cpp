/*
 * Turns measured frame durations into capped and scaled time steps and running totals.
 */
#include "platform/Time.h"

#include <algorithm>
#include <cmath>

namespace wyrm
{

void Time::SetTimeScale(float scale)
{
    // NaN and infinity give normal speed; negative values give 0, which halts game time.
    s_TimeScale = std::isfinite(scale) ? std::max(0.0f, scale) : 1.0f;
}

void Time::BeginFrame(double realSeconds)
{
    // At scale 0.5, 0.25 s is capped to 0.1 s and gives a DeltaTime of 0.05 s.
    float real = std::isfinite(realSeconds) ? static_cast<float>(std::max(0.0, realSeconds)) : 0.0f;
    real = std::min(real, kMaxFrameTime);
    if (s_SkipNextFrame)
    {
        real = 0.0f;
        s_SkipNextFrame = false;
    }
    s_UnscaledDeltaTime = real;
    s_DeltaTime = real * s_TimeScale;
    s_GameTime += s_DeltaTime;
    s_RealTime += s_UnscaledDeltaTime;
    ++s_FrameCount;
}

void Time::ResetStatics()
{
    s_DeltaTime = 0.0f;
    s_UnscaledDeltaTime = 0.0f;
    s_TimeScale = 1.0f;
    s_GameTime = 0.0;
    s_RealTime = 0.0;
    s_FrameCount = 0;
    s_SkipNextFrame = false;
}

}  // namespace wyrm
