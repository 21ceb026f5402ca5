#pragma once

#include "platform/Vector3.h"

namespace wyrm
{

class GameObject;

// Where an object sits: local position, rotation about the view axis (degrees) and scale,
// relative to the parent object. World values are composed through the parent chain.
class Transform
{
public:
    explicit Transform(GameObject& owner) : m_Owner(owner) {}

    const Vector3& LocalPosition() const { return m_LocalPosition; }
    void SetLocalPosition(const Vector3& position) { m_LocalPosition = position; }
    float LocalRotation() const { return m_LocalRotation; }
    void SetLocalRotation(float degrees) { m_LocalRotation = degrees; }
    const Vector3& LocalScale() const { return m_LocalScale; }
    void SetLocalScale(const Vector3& scale) { m_LocalScale = scale; }

    Vector3 WorldPosition() const;
    void SetWorldPosition(const Vector3& position);
    float WorldRotation() const;
    Vector3 WorldScale() const;

private:
    const Transform* ParentTransform() const;
    // Maps a point from this transform's local space to its parent's space.
    Vector3 ToParentSpace(const Vector3& local) const;

    GameObject& m_Owner;
    Vector3 m_LocalPosition;
    float m_LocalRotation = 0.0f;
    Vector3 m_LocalScale = Vector3::One();
};

}  // namespace wyrm
