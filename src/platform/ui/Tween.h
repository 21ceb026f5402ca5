#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Vector2.h"

namespace wyrm
{

// The easing curves of the game's UI motion, named as the scene config writes them.
enum class EEase
{
    Linear,         // "linear"
    EaseOutQuad,    // "ease-out-quad": fast start, soft landing
    EaseOutBack,    // "ease-out-back": overshoots a little and settles (pop-ins)
    EaseInOutSine,  // "ease-in-out-sine": gentle at both ends (pulses, drifting)
};

enum class ETweenProperty
{
    Position,  // the layout's anchored position (the transform's x, y without a layout)
    Scale,     // the transform's x and y scale
    Alpha,     // the alpha (0..1) of the first graphic on the object
};

// Eases properties of its own object over a duration: screens popping in, badges pulsing,
// numbers fading. Each property runs on its own track and several run at once; starting a
// property again replaces its track. A track shows its start value at once and lands exactly on
// its end value (no rounding error at the end), then calls its completion. Time is game time, or
// real time with m_RealTime; a track pauses while the component is disabled. A duration of 0 or
// less (or NaN) jumps to the end at once.
class Tween : public Component
{
public:
    using Completion = std::function<void()>;

    bool m_RealTime = false;

    void Move(const Vector2& from, const Vector2& to, float seconds,
              EEase ease = EEase::EaseOutQuad, Completion done = {});
    void Scale(const Vector2& from, const Vector2& to, float seconds,
               EEase ease = EEase::EaseOutBack, Completion done = {});
    void Fade(float from, float to, float seconds, EEase ease = EEase::Linear,
              Completion done = {});

    bool IsPlaying() const { return !m_Tracks.empty(); }
    bool IsPlaying(ETweenProperty property) const;
    // Leaves the property where it is now, without its completion.
    void Stop(ETweenProperty property);
    void StopAll() { m_Tracks.clear(); }
    // Every track jumps to its end value and completes.
    void Finish();

    void Update() override;

    // The curve's progress at t (clamped to 0..1): 0 at 0 and exactly 1 at 1.
    static float Evaluate(EEase ease, float t);
    static std::optional<EEase> EaseNamed(std::string_view name);

private:
    struct Track
    {
        ETweenProperty m_Property;
        Vector2 m_From;
        Vector2 m_To;
        float m_Seconds;
        float m_Elapsed;
        EEase m_Ease;
        Completion m_Done;
    };

    void Play(Track track);
    void Apply(ETweenProperty property, const Vector2& value);
    static void CallAll(const std::vector<Completion>& completions);

    std::vector<Track> m_Tracks;
};

}  // namespace wyrm
