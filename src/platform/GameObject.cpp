/*
 * Maintains the object tree and carries activity changes down it. The cached m_ActiveInHierarchy
 * combines the object's own flag, its parent's cached value and the destroy mark, so SetActive and
 * SetParent both finish with RefreshHierarchyActivity, which informs components and then children.
 * Components are owned here, while parent and child links are plain pointers.
 */
#include "platform/GameObject.h"

#include <algorithm>

#include "platform/Scene.h"

namespace wyrm
{

GameObject::GameObject(Scene& scene, std::string name, std::uint64_t id)
    : m_Scene(scene), m_Name(std::move(name)), m_Id(id), m_Transform(*this)
{
}

GameObject::~GameObject() = default;

std::string GameObject::Path() const
{
    return m_Parent != nullptr ? m_Parent->Path() + "/" + m_Name : m_Name;
}

void GameObject::SetActive(bool active)
{
    if (m_ActiveSelf == active)
    {
        return;
    }
    m_ActiveSelf = active;
    RefreshHierarchyActivity();
}

void GameObject::SetParent(GameObject* parent)
{
    if (parent == m_Parent || parent == this)
    {
        return;
    }
    // If this object is found above the new parent, the link would close a loop and the recursion
    // in Path would never end.
    for (const GameObject* up = parent; up != nullptr; up = up->m_Parent)
    {
        if (up == this)
        {
            return;  // would make a cycle
        }
    }
    if (m_Parent != nullptr)
    {
        auto& siblings = m_Parent->m_Children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    m_Parent = parent;
    if (parent != nullptr)
    {
        parent->m_Children.push_back(this);
    }
    RefreshHierarchyActivity();
}

GameObject* GameObject::FindChild(std::string_view relativePath) const
{
    // "Row1/Buy" gives the head "Row1" and searches that child for "Buy". Without a slash the head
    // is the whole text.
    const std::size_t slash = relativePath.find('/');
    const std::string_view head = relativePath.substr(0, slash);
    for (GameObject* child : m_Children)
    {
        if (child->m_Name == head && !child->m_PendingDestroy)
        {
            return slash == std::string_view::npos
                       ? child
                       : child->FindChild(relativePath.substr(slash + 1));
        }
    }
    return nullptr;
}

void GameObject::DontDestroyOnLoad()
{
    m_KeepOnLoad = true;
}

bool GameObject::SurvivesSceneLoad() const
{
    for (const GameObject* up = this; up != nullptr; up = up->m_Parent)
    {
        if (up->m_KeepOnLoad)
        {
            return true;
        }
    }
    return false;
}

void GameObject::Attach(std::unique_ptr<Component> component)
{
    Component* raw = component.get();
    // The back pointer is set before the scene and the lifecycle code see the component. The raw
    // pointer outlives the move because only ownership changes hands.
    raw->m_Object = this;
    m_Components.push_back(std::move(component));
    m_Scene.RegisterComponent(raw);
    raw->RefreshLifecycle();
}

void GameObject::RefreshHierarchyActivity()
{
    const bool active =
        m_ActiveSelf && (m_Parent == nullptr || m_Parent->m_ActiveInHierarchy) && !m_PendingDestroy;
    if (active == m_ActiveInHierarchy)
    {
        return;  // nothing below this object changes either
    }
    m_ActiveInHierarchy = active;
    if (!active)
    {
        m_Scene.Routines().StopAllOfObject(*this);
    }
    // An index stays usable if a call appends to the vector, where an iterator could dangle.
    for (std::size_t i = 0; i < m_Components.size(); ++i)
    {
        m_Components[i]->RefreshLifecycle();
    }
    for (std::size_t i = 0; i < m_Children.size(); ++i)
    {
        m_Children[i]->RefreshHierarchyActivity();
    }
}

// Sets only the marks on the whole subtree; m_ActiveInHierarchy keeps its value until the next
// refresh.
void GameObject::MarkDestroyed()
{
    m_PendingDestroy = true;
    for (GameObject* child : m_Children)
    {
        child->MarkDestroyed();
    }
}

}  // namespace wyrm
