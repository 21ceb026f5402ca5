#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/GameObject.h"
#include "platform/RoutineScheduler.h"

namespace wyrm
{

// All live objects of the game: those of the loaded scene and those kept across scene loads.
// It runs the per-frame passes for the engine (Engine.h gives the order) and answers lookups by
// path and by component class.
class Scene
{
public:
    Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    // The scene of the running engine, or nothing before boot.
    static Scene* Current();
    static void SetCurrent(Scene* scene);

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }

    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // Deactivates at once, destroys (OnDisable, OnDestroy, free) at the end of the frame.
    void Destroy(GameObject& object);

    // By full path from a root object: "UpgradeScreen/Row1/Buy".
    GameObject* Find(std::string_view path) const;
    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return m_Objects; }

    // Every live component of class T on an object active in the hierarchy, in creation order.
    template <class T>
    std::vector<T*> FindComponents() const
    {
        std::vector<T*> found;
        for (Component* component : m_Components)
        {
            if (component == nullptr || component->m_Destroyed ||
                !component->Object().ActiveInHierarchy())
            {
                continue;
            }
            if (auto* match = dynamic_cast<T*>(component))
            {
                found.push_back(match);
            }
        }
        return found;
    }

    RoutineScheduler& Routines() { return m_Routines; }

    // The engine's passes over enabled components, in creation order.
    void FixedUpdatePass();
    void UpdatePass();
    void LateUpdatePass();
    void BroadcastPause(bool paused);
    void BroadcastQuit();
    void BroadcastSceneLoaded();

    // End of frame: frees what Destroy marked.
    void FlushDestroyed();
    // A scene load: destroys every object not kept across loads.
    void DestroyUnkeptObjects();
    void DestroyAllObjects();

private:
    friend class GameObject;

    void RegisterComponent(Component* component);
    // Visits the enabled, active components in creation order, except those whose class was
    // found to leave the hooks of `skipDefault` as the do-nothing default.
    template <class Hook>
    void ForEachLiveComponent(Hook hook, std::uint8_t skipDefault = 0);
    void Dispose(GameObject& object);

    std::string m_Name;
    std::vector<std::unique_ptr<GameObject>> m_Objects;
    // Creation order of every component ever added; freed slots are null until compacted.
    std::vector<Component*> m_Components;
    RoutineScheduler m_Routines;
    std::uint64_t m_NextObjectId = 1;
    bool m_HasPendingDestroy = false;
};

}  // namespace wyrm
