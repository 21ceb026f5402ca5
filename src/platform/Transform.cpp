/*
 * Converts between local and world values by walking up the parent objects. Nothing is cached, so
 * each query reflects the current parents and costs one step per ancestor.
 */
#include "platform/Transform.h"

#include <numbers>

#include "platform/GameObject.h"

namespace wyrm
{
namespace
{
constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180.0f;
}

const Transform* Transform::ParentTransform() const
{
    const GameObject* parent = m_Owner.Parent();
    return parent != nullptr ? &parent->GetTransform() : nullptr;
}

// Applies scale, then rotation, then translation. With scale 2, rotation 90 and position (5, 0,
// 0), the point (1, 0, 0) becomes (2, 0, 0), then (0, 2, 0), then about (5, 2, 0).
Vector3 Transform::ToParentSpace(const Vector3& local) const
{
    const float radians = m_LocalRotation * kDegreesToRadians;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    const Vector3 scaled{local.x * m_LocalScale.x, local.y * m_LocalScale.y,
                         local.z * m_LocalScale.z};
    return Vector3{scaled.x * c - scaled.y * s, scaled.x * s + scaled.y * c, scaled.z} +
           m_LocalPosition;
}

Vector3 Transform::WorldPosition() const
{
    // The local position is already in the parent's space, so the walk starts with the parent's
    // own mapping.
    Vector3 position = m_LocalPosition;
    for (const Transform* parent = ParentTransform(); parent != nullptr;
         parent = parent->ParentTransform())
    {
        position = parent->ToParentSpace(position);
    }
    return position;
}

void Transform::SetWorldPosition(const Vector3& position)
{
    const Transform* parent = ParentTransform();
    if (parent == nullptr)
    {
        m_LocalPosition = position;
        return;
    }
    // Undo the parent's world rotation and scale around its world position.
    const Vector3 offset = position - parent->WorldPosition();
    // The reverse order of ToParentSpace: with that same transform as a root parent, world (5, 2,
    // 0) gives offset (0, 2, 0), rotated back (2, 0, 0), local (1, 0, 0).
    const float radians = -parent->WorldRotation() * kDegreesToRadians;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    const Vector3 scale = parent->WorldScale();
    const Vector3 rotated{offset.x * c - offset.y * s, offset.x * s + offset.y * c, offset.z};
    // A parent scale of zero on an axis cannot be undone, so that local coordinate becomes 0
    // instead of dividing by zero.
    m_LocalPosition = Vector3{scale.x != 0.0f ? rotated.x / scale.x : 0.0f,
                              scale.y != 0.0f ? rotated.y / scale.y : 0.0f,
                              scale.z != 0.0f ? rotated.z / scale.z : 0.0f};
}

float Transform::WorldRotation() const
{
    const Transform* parent = ParentTransform();
    return m_LocalRotation + (parent != nullptr ? parent->WorldRotation() : 0.0f);
}

Vector3 Transform::WorldScale() const
{
    const Transform* parent = ParentTransform();
    if (parent == nullptr)
    {
        return m_LocalScale;
    }
    const Vector3 p = parent->WorldScale();
    return {m_LocalScale.x * p.x, m_LocalScale.y * p.y, m_LocalScale.z * p.z};
}

}  // namespace wyrm
