#include "platform/ui/LoopAnimation.h"

#include <cmath>
#include <numbers>

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/RectTransform.h"

namespace wyrm
{
namespace
{
struct Pose
{
    float m_ScaleX = 1.0f;
    float m_ScaleY = 1.0f;
    float m_Y = 0.0f;

    bool operator==(const Pose&) const = default;
};

Pose CurrentPose(const GameObject& object)
{
    const Vector3 scale = object.GetTransform().LocalScale();
    const RectTransform* rect = object.GetComponent<RectTransform>();
    return {scale.x, scale.y, rect != nullptr ? rect->m_AnchoredPosition.y : 0.0f};
}

void ApplyPose(GameObject& object, const Pose& pose)
{
    Vector3 scale = object.GetTransform().LocalScale();
    scale.x = pose.m_ScaleX;
    scale.y = pose.m_ScaleY;
    object.GetTransform().SetLocalScale(scale);
    if (RectTransform* rect = object.GetComponent<RectTransform>())
    {
        rect->m_AnchoredPosition.y = pose.m_Y;
    }
}
// The clip's pose `time` seconds into its loop.
Pose PoseAt(const LoopAnimation& clip, const Pose& rest, float time)
{
    if (!(clip.m_Period > 0.0f) || !std::isfinite(clip.m_Period))
    {
        return rest;
    }
    // 0 at the clip's start, 1 half a loop later: a smooth swell and settle.
    const float swell =
        0.5f - 0.5f * std::cos(2.0f * std::numbers::pi_v<float> * time / clip.m_Period);
    const float grow = 1.0f + clip.m_ScaleAmount * swell;
    return {rest.m_ScaleX * grow, rest.m_ScaleY * grow, rest.m_Y - clip.m_BobPixels * swell};
}
}  // namespace

void LoopAnimation::Play()
{
    const Pose rest{m_RestScaleX, m_RestScaleY, m_RestY};
    // Restarted while showing its own pulse (its label hidden mid-loop and shown again), the
    // clip keeps its rest pose, so the label never creeps bigger; a pose set by anyone else
    // since becomes the new rest pose.
    const bool showsOwnPose = m_HasRestPose && CurrentPose(Object()) == PoseAt(*this, rest, m_Time);
    if (!showsOwnPose)
    {
        const Pose now = CurrentPose(Object());
        m_RestScaleX = now.m_ScaleX;
        m_RestScaleY = now.m_ScaleY;
        m_RestY = now.m_Y;
    }
    m_HasRestPose = true;
    m_Time = 0.0f;
    Apply();
}

void LoopAnimation::Update()
{
    if (!m_HasRestPose)
    {
        Play();
    }
    const float advance = Time::DeltaTime() * m_Speed;
    if (std::isfinite(advance) && m_Period > 0.0f && std::isfinite(m_Period))
    {
        // Wrapped so a label shown for hours pulses as smoothly as a fresh one.
        m_Time = std::fmod(m_Time + advance, m_Period);
        if (m_Time < 0.0f)
        {
            m_Time += m_Period;
        }
    }
    Apply();
}

void LoopAnimation::Apply()
{
    ApplyPose(Object(), PoseAt(*this, {m_RestScaleX, m_RestScaleY, m_RestY}, m_Time));
}

}  // namespace wyrm
