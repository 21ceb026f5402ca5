#pragma once

#include <cstdint>

namespace wyrm
{

// Engine time, read by every component; only the engine's frame loop writes it.
// The real frame time is capped so a stall never becomes a giant step, and the first frame
// after returning from the background counts no time at all: the game pays away time itself.
class Time
{
public:
    static float DeltaTime() { return s_DeltaTime; }
    static float UnscaledDeltaTime() { return s_UnscaledDeltaTime; }
    static float TimeScale() { return s_TimeScale; }
    static void SetTimeScale(float scale);
    // Scaled game time since boot, and real time since boot, in seconds.
    static double GameTime() { return s_GameTime; }
    static double RealTime() { return s_RealTime; }
    static std::int64_t FrameCount() { return s_FrameCount; }

    static constexpr float kFixedDeltaTime = 0.02f;
    static constexpr float kMaxFrameTime = 0.1f;

    // Frame loop only: starts a frame of the given real duration.
    static void BeginFrame(double realSeconds);
    static void SkipNextFrameTime() { s_SkipNextFrame = true; }

    static void ResetStatics();

private:
    static inline float s_DeltaTime = 0.0f;
    static inline float s_UnscaledDeltaTime = 0.0f;
    static inline float s_TimeScale = 1.0f;
    static inline double s_GameTime = 0.0;
    static inline double s_RealTime = 0.0;
    static inline std::int64_t s_FrameCount = 0;
    static inline bool s_SkipNextFrame = false;
};

}  // namespace wyrm
