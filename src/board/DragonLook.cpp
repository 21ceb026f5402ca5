#include "board/DragonLook.h"

#include "art/DragonPainter.h"
#include "platform/GameObject.h"
#include "platform/RandomStream.h"
#include "platform/Time.h"
#include "platform/render/Camera.h"

namespace wyrm
{
namespace
{
// Start phases spread over a few idle loops, so neighbours never breathe or blink together.
constexpr float kPhaseSpanSeconds = 10.0f;
// The painter stands the dragon on the bottom edge of its square. Putting that edge this share
// of the square below the object's point centres the body a little above it, leaving the foot
// of a slot for the income label.
constexpr float kFeetBelowPoint = 0.4f;
}  // namespace

void DragonLook::SetMaterial(int monsterIndex, int monsterLevel)
{
    if (m_Kind < 0)
    {
        m_AnimationTime = Random::Cosmetic().Range(0.0f, kPhaseSpanSeconds);
    }
    m_Kind = monsterIndex;
    m_Level = monsterLevel;
}

void DragonLook::Update()
{
    m_AnimationTime += Time::DeltaTime();
}

void DragonLook::Draw(DrawList& drawList) const
{
    const Camera* camera = Camera::Main();
    if (camera == nullptr)
    {
        return;
    }
    const Vector2 point = camera->WorldToScreen(GetTransform().WorldPosition());
    const float side = m_WorldSize * GetTransform().WorldScale().y * camera->PixelsPerWorldUnit();
    const Rect square{point.x - side * 0.5f, point.y + side * (kFeetBelowPoint - 1.0f), side, side};
    DragonPainter::Paint(drawList, square, m_Kind, m_Level, m_Color, m_AnimationTime);
}

}  // namespace wyrm
