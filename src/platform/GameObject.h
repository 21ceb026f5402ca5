#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Transform.h"

namespace wyrm
{

class Scene;

// A named object of the scene with a transform, components and child objects. Its path
// ("UpgradeScreen/Row1/Buy") names it for tests and scripted input. Objects are made and
// destroyed only through their Scene; destruction takes effect at the end of the frame.
class GameObject
{
public:
    GameObject(Scene& scene, std::string name, std::uint64_t id);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& Name() const { return m_Name; }
    std::string Path() const;
    std::uint64_t Id() const { return m_Id; }
    Scene& GetScene() const { return m_Scene; }
    Transform& GetTransform() { return m_Transform; }
    const Transform& GetTransform() const { return m_Transform; }

    bool ActiveSelf() const { return m_ActiveSelf; }
    bool ActiveInHierarchy() const { return m_ActiveInHierarchy; }
    void SetActive(bool active);

    GameObject* Parent() const { return m_Parent; }
    const std::vector<GameObject*>& Children() const { return m_Children; }
    void SetParent(GameObject* parent);
    // A descendant by relative path ("Row1/Buy"), or nothing.
    GameObject* FindChild(std::string_view relativePath) const;

    // Root objects paint (and catch the pointer) in ascending sorting order, objects of equal
    // order in creation order; the order of a child object has no effect. Layers the world
    // (backdrop, board) under the screens whatever order they were made in.
    int SortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }
    // Survives scene loads (with its children).
    void DontDestroyOnLoad();
    bool SurvivesSceneLoad() const;
    bool IsDestroyed() const { return m_PendingDestroy; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args)
    {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    template <class T>
    T* GetComponent() const
    {
        for (const auto& component : m_Components)
        {
            if (auto* match = dynamic_cast<T*>(component.get()); match && !component->m_Destroyed)
            {
                return match;
            }
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }

private:
    friend class Scene;

    void Attach(std::unique_ptr<Component> component);
    void RefreshHierarchyActivity();
    void MarkDestroyed();

    Scene& m_Scene;
    std::string m_Name;
    std::uint64_t m_Id;
    Transform m_Transform;
    GameObject* m_Parent = nullptr;
    std::vector<GameObject*> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;
    int m_SortingOrder = 0;
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = true;
    bool m_KeepOnLoad = false;
    bool m_PendingDestroy = false;
};

}  // namespace wyrm
