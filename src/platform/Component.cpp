/*
 * Turns a component's enabled flag and its object's active state into paired OnEnable and
 * OnDisable calls, and hands its routines to the scene's scheduler with the component as owner.
 * SetEnabled only changes the flag; RefreshLifecycle compares the wanted state with m_Live and
 * calls a hook where the two differ.
 */
#include "platform/Component.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace wyrm
{

Transform& Component::GetTransform() const
{
    return m_Object->GetTransform();
}

void Component::SetEnabled(bool enabled)
{
    if (m_Enabled == enabled)
    {
        return;
    }
    m_Enabled = enabled;
    RefreshLifecycle();
}

void Component::Update()
{
    // Runs only where a class does not override the hook or calls this base version. The bit marks
    // the hook as having no work, so an override that needs its visits must not call the base.
    m_DefaultHooks |= kUpdateHook;
}

void Component::FixedUpdate()
{
    m_DefaultHooks |= kFixedUpdateHook;
}

void Component::LateUpdate()
{
    m_DefaultHooks |= kLateUpdateHook;
}

bool Component::IsActiveAndEnabled() const
{
    return m_Live && m_Enabled && !m_Destroyed && m_Object->ActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    // Only the object's state counts here: a disabled component on an active object can still
    // start routines.
    if (m_Destroyed || !m_Object->ActiveInHierarchy())
    {
        return {};
    }
    return m_Object->GetScene().Routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle)
{
    m_Object->GetScene().Routines().Stop(handle);
}

void Component::StopAllRoutines()
{
    m_Object->GetScene().Routines().StopAllOf(this);
}

bool Component::IsRoutineRunning(RoutineHandle handle) const
{
    return m_Object->GetScene().Routines().IsRunning(handle);
}

void Component::RefreshLifecycle()
{
    const bool objectActive = !m_Destroyed && m_Object->ActiveInHierarchy();
    if (objectActive && !m_Awoken)
    {
        m_Awoken = true;
        Awake();
    }
    // Awake may have deactivated the object or disabled this component, so the conditions are read
    // again instead of relying on objectActive alone.
    const bool shouldBeLive =
        objectActive && m_Enabled && !m_Destroyed && m_Object->ActiveInHierarchy();
    if (shouldBeLive && !m_Live)
    {
        // Set before the hook, so a refresh triggered from inside OnEnable does not call OnEnable
        // a second time.
        m_Live = true;
        OnEnable();
    }
    else if (!shouldBeLive && m_Live)
    {
        m_Live = false;
        OnDisable();
    }
}

}  // namespace wyrm
