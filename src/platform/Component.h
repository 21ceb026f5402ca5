#pragma once

#include <cstdint>
#include <string>

#include "platform/Routine.h"

namespace wyrm
{

class GameObject;
class Transform;

// A behaviour attached to a GameObject. The engine calls the hooks below; each comment says
// when. Components read only engine time (Time) and never call each other's hooks.
class Component
{
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject& Object() const { return *m_Object; }
    Transform& GetTransform() const;

    bool Enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    // Enabled, on an object that is active in the hierarchy, and not destroyed.
    bool IsActiveAndEnabled() const;

    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineHandle handle) const;

    // Once, when the component is added to an active object (or when its object first becomes
    // active), before OnEnable.
    virtual void Awake() {}
    // Each time the component becomes enabled and active in the hierarchy.
    virtual void OnEnable() {}
    // Once, just before the component's first Update.
    virtual void Start() {}
    // Every frame while enabled and active, in creation order, after the fixed steps.
    virtual void Update();
    // At every fixed step of 0.02 s of scaled time, before Update.
    virtual void FixedUpdate();
    // Every frame after Update and the routines.
    virtual void LateUpdate();
    // Each time the component stops being enabled and active (also just before destruction).
    virtual void OnDisable() {}
    // Once, when the object or component is destroyed (at the end of the frame).
    virtual void OnDestroy() {}
    // When the application goes to the background (true) and returns (false).
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    // Once, when the application quits, before everything is destroyed.
    virtual void OnApplicationQuit() {}
    // After a scene load has finished building the scene (also the first scene).
    virtual void OnSceneLoaded(const std::string& sceneName) { (void)sceneName; }

private:
    static constexpr std::uint8_t kUpdateHook = 1;
    static constexpr std::uint8_t kFixedUpdateHook = 2;
    static constexpr std::uint8_t kLateUpdateHook = 4;

    friend class GameObject;
    friend class Scene;

    // Brings the enable state in line with the flags, calling Awake/OnEnable/OnDisable.
    void RefreshLifecycle();

    GameObject* m_Object = nullptr;
    bool m_Enabled = true;
    bool m_Awoken = false;
    bool m_Live = false;
    bool m_Started = false;
    bool m_Destroyed = false;
    // Per-frame hooks this component's class leaves as the do-nothing default; the scene stops
    // visiting it for them once the default has run (most components have no per-frame work).
    std::uint8_t m_DefaultHooks = 0;
};

}  // namespace wyrm
