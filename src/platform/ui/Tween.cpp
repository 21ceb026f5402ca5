/*
 * Eases an object's position, scale or alpha along a curve. Move, Scale and Fade pack their
 * arguments into a Track for Play, which shows the start value and queues the track; each Update
 * then advances the queue and Apply writes the values to the object. Play first drops a track of
 * the same property, so there is at most one per property. Completions are called after m_Tracks
 * has been tidied, since they may call back into this object.
 */
#include "platform/ui/Tween.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace wyrm
{

float Tween::Evaluate(EEase ease, float t)
{
    // A NaN or infinite t counts as 1, the end of the curve, so it cannot put NaN into the result.
    const float x = std::isfinite(t) ? std::clamp(t, 0.0f, 1.0f) : 1.0f;
    switch (ease)
    {
        case EEase::Linear:
            return x;
        case EEase::EaseOutQuad:
            return 1.0f - (1.0f - x) * (1.0f - x);
        case EEase::EaseOutBack:
        {
            constexpr float kOvershoot = 1.70158f;
            const float u = x - 1.0f;
            // u runs from -1 to 0. At x = 0.5 the result is about 1 - 0.338 + 0.425 = 1.088, past
            // the target, before it comes back to 1.
            return 1.0f + (kOvershoot + 1.0f) * u * u * u + kOvershoot * u * u;
        }
        case EEase::EaseInOutSine:
            return (1.0f - std::cos(std::numbers::pi_v<float> * x)) * 0.5f;
    }
    return x;
}

std::optional<EEase> Tween::EaseNamed(std::string_view name)
{
    if (name == "linear")
    {
        return EEase::Linear;
    }
    if (name == "ease-out-quad")
    {
        return EEase::EaseOutQuad;
    }
    if (name == "ease-out-back")
    {
        return EEase::EaseOutBack;
    }
    if (name == "ease-in-out-sine")
    {
        return EEase::EaseInOutSine;
    }
    return std::nullopt;
}

void Tween::Move(const Vector2& from, const Vector2& to, float seconds, EEase ease, Completion done)
{
    Play({ETweenProperty::Position, from, to, seconds, 0.0f, ease, std::move(done)});
}

void Tween::Scale(const Vector2& from, const Vector2& to, float seconds, EEase ease,
                  Completion done)
{
    Play({ETweenProperty::Scale, from, to, seconds, 0.0f, ease, std::move(done)});
}

void Tween::Fade(float from, float to, float seconds, EEase ease, Completion done)
{
    // A fade uses only the x of the vectors; Apply reads the alpha from there.
    Play({ETweenProperty::Alpha, {from, 0.0f}, {to, 0.0f}, seconds, 0.0f, ease, std::move(done)});
}

bool Tween::IsPlaying(ETweenProperty property) const
{
    return std::any_of(m_Tracks.begin(), m_Tracks.end(),
                       [property](const Track& track) { return track.m_Property == property; });
}

void Tween::Stop(ETweenProperty property)
{
    std::erase_if(m_Tracks,
                  [property](const Track& track) { return track.m_Property == property; });
}

void Tween::Play(Track track)
{
    Stop(track.m_Property);
    // The negated test also catches NaN, for which the comparison is false. Such a track never
    // enters m_Tracks, so its completion may start the same property again.
    if (!(track.m_Seconds > 0.0f))
    {
        Apply(track.m_Property, track.m_To);
        if (track.m_Done)
        {
            track.m_Done();
        }
        return;
    }
    Apply(track.m_Property, track.m_From);
    m_Tracks.push_back(std::move(track));
}

void Tween::Update()
{
    const float dt = m_RealTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    std::vector<Completion> finished;
    for (Track& track : m_Tracks)
    {
        track.m_Elapsed += dt;
        if (track.m_Elapsed >= track.m_Seconds)
        {
            Apply(track.m_Property, track.m_To);
            // The track itself stays until the loop is over, as erasing it here would upset the
            // iteration.
            finished.push_back(std::move(track.m_Done));
            continue;
        }
        const float k = Evaluate(track.m_Ease, track.m_Elapsed / track.m_Seconds);
        Apply(track.m_Property, track.m_From + (track.m_To - track.m_From) * k);
    }
    // The same test as in the loop, so exactly the tracks whose completion was moved out go.
    std::erase_if(m_Tracks, [](const Track& track) { return track.m_Elapsed >= track.m_Seconds; });
    // Completions run last: they may start new tracks.
    CallAll(finished);
}

void Tween::Finish()
{
    std::vector<Completion> finished;
    for (Track& track : m_Tracks)
    {
        Apply(track.m_Property, track.m_To);
        finished.push_back(std::move(track.m_Done));
    }
    // Cleared before the calls, or a track started by a completion would be wiped too.
    m_Tracks.clear();
    CallAll(finished);
}

void Tween::CallAll(const std::vector<Completion>& completions)
{
    for (const Completion& done : completions)
    {
        if (done)
        {
            done();
        }
    }
}

void Tween::Apply(ETweenProperty property, const Vector2& value)
{
    Transform& transform = GetTransform();
    switch (property)
    {
        case ETweenProperty::Position:
            if (auto* layout = Object().GetComponent<RectTransform>())
            {
                layout->m_AnchoredPosition = value;
            }
            else
            {
                transform.SetLocalPosition({value.x, value.y, transform.LocalPosition().z});
            }
            break;
        case ETweenProperty::Scale:
            transform.SetLocalScale({value.x, value.y, transform.LocalScale().z});
            break;
        case ETweenProperty::Alpha:
            if (auto* graphic = Object().GetComponent<Graphic>(); graphic && std::isfinite(value.x))
            {
                // The clamp matters for curves that overshoot: 1.088 * 255 is about 277, too much
                // for a byte. In range it rounds: 0.5 gives 127.5, then 128.
                graphic->m_Color.a = static_cast<std::uint8_t>(
                    std::lround(std::clamp(value.x, 0.0f, 1.0f) * 255.0f));
            }
            break;
    }
}

}  // namespace wyrm
