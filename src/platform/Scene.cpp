/*
 * Owns the game objects, runs component hooks in registration order and destroys objects in two
 * steps. Destroy marks an object and refreshes its activity; FlushDestroyed later runs the closing
 * hooks and frees the memory. m_Components holds plain pointers to components owned by the
 * objects, so it has to be cleared of destroyed ones before their objects are freed.
 */
#include "platform/Scene.h"

#include <algorithm>

namespace wyrm
{
namespace
{
Scene*& CurrentScene()
{
    static Scene* scene = nullptr;
    return scene;
}
}  // namespace

Scene::Scene() = default;

Scene::~Scene()
{
    // Runs first so that OnDisable and OnDestroy still find the routines, the component list and,
    // if this scene is current, Scene::Current().
    DestroyAllObjects();
    if (CurrentScene() == this)
    {
        CurrentScene() = nullptr;
    }
}

Scene* Scene::Current()
{
    return CurrentScene();
}

void Scene::SetCurrent(Scene* scene)
{
    CurrentScene() = scene;
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent)
{
    // Objects are held by pointer, so the returned reference stays valid when the vector grows.
    // Ids count up from 1 and are not reused.
    m_Objects.push_back(std::make_unique<GameObject>(*this, std::move(name), m_NextObjectId++));
    GameObject& object = *m_Objects.back();
    if (parent != nullptr)
    {
        object.SetParent(parent);
    }
    return object;
}

void Scene::Destroy(GameObject& object)
{
    // A second call for the same object does nothing.
    if (object.m_PendingDestroy)
    {
        return;
    }
    object.MarkDestroyed();
    object.RefreshHierarchyActivity();
    m_HasPendingDestroy = true;
}

GameObject* Scene::Find(std::string_view path) const
{
    // "UpgradeScreen/Row1/Buy" splits at index 13 into the root name "UpgradeScreen" and
    // "Row1/Buy" for FindChild. Without a slash the whole path is the root name. The first root
    // with a matching name decides the result, even if it lacks the child.
    const std::size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (const auto& object : m_Objects)
    {
        if (object->Parent() == nullptr && !object->m_PendingDestroy && object->Name() == head)
        {
            return slash == std::string_view::npos ? object.get()
                                                   : object->FindChild(path.substr(slash + 1));
        }
    }
    return nullptr;
}

void Scene::RegisterComponent(Component* component)
{
    m_Components.push_back(component);
}

template <class Hook>
void Scene::ForEachLiveComponent(Hook hook, std::uint8_t skipDefault)
{
    // Components added during the pass wait for the next frame.
    const std::size_t count = m_Components.size();
    // Goes by index because a hook may add components and make the vector reallocate. The list
    // must not shrink during the pass, so FlushDestroyed may not be called from a hook. With
    // skipDefault 0 the mask test excludes nothing.
    for (std::size_t i = 0; i < count; ++i)
    {
        Component* component = m_Components[i];
        if (component != nullptr && (component->m_DefaultHooks & skipDefault) == 0 &&
            component->IsActiveAndEnabled())
        {
            hook(*component);
        }
    }
}

void Scene::FixedUpdatePass()
{
    ForEachLiveComponent([](Component& c) { c.FixedUpdate(); }, Component::kFixedUpdateHook);
}

void Scene::UpdatePass()
{
    ForEachLiveComponent(
        [](Component& c)
        {
            if (!c.m_Started)
            {
                // Set before the call, so Start runs at most once per component.
                c.m_Started = true;
                c.Start();
                // Start may have disabled its own component or object. Update is then left out,
                // and a later pass goes straight to Update without a second Start.
                if (!c.IsActiveAndEnabled())
                {
                    return;
                }
            }
            c.Update();
        },
        Component::kUpdateHook);
}

void Scene::LateUpdatePass()
{
    ForEachLiveComponent([](Component& c) { c.LateUpdate(); }, Component::kLateUpdateHook);
}

// The broadcasts pass no skip mask, so they reach the active, enabled components whatever their
// m_DefaultHooks say.
void Scene::BroadcastPause(bool paused)
{
    ForEachLiveComponent([paused](Component& c) { c.OnApplicationPause(paused); });
}

void Scene::BroadcastQuit()
{
    ForEachLiveComponent([](Component& c) { c.OnApplicationQuit(); });
}

void Scene::BroadcastSceneLoaded()
{
    ForEachLiveComponent([this](Component& c) { c.OnSceneLoaded(m_Name); });
}

// Closes down an object's components without freeing them. Routines stop first, so none outlives
// its owner; OnDisable goes only to live components and OnDestroy only to awoken ones. m_Destroyed
// is set before OnDestroy, so FindComponents no longer returns the component from then on.
void Scene::Dispose(GameObject& object)
{
    for (const auto& component : object.m_Components)
    {
        if (component->m_Destroyed)
        {
            continue;
        }
        m_Routines.StopAllOf(component.get());
        if (component->m_Live)
        {
            component->m_Live = false;
            component->OnDisable();
        }
        component->m_Destroyed = true;
        if (component->m_Awoken)
        {
            component->OnDestroy();
        }
    }
}

void Scene::FlushDestroyed()
{
    while (m_HasPendingDestroy)
    {
        m_HasPendingDestroy = false;
        // OnDestroy may destroy more objects; the loop picks those up too.
        for (std::size_t i = 0; i < m_Objects.size(); ++i)
        {
            if (m_Objects[i]->m_PendingDestroy)
            {
                Dispose(*m_Objects[i]);
            }
        }
        // Drops the pointers to destroyed components while those components still exist, since the
        // test reads m_Destroyed through them.
        for (Component*& component : m_Components)
        {
            if (component != nullptr && component->m_Destroyed)
            {
                component = nullptr;
            }
        }
        m_Components.erase(std::remove(m_Components.begin(), m_Components.end(), nullptr),
                           m_Components.end());
        for (auto& object : m_Objects)
        {
            // A surviving parent must forget the child before it is freed. If the parent is going
            // too, its child list goes with it.
            if (object->m_PendingDestroy && object->m_Parent != nullptr &&
                !object->m_Parent->m_PendingDestroy)
            {
                auto& siblings = object->m_Parent->m_Children;
                siblings.erase(std::remove(siblings.begin(), siblings.end(), object.get()),
                               siblings.end());
            }
        }
        std::erase_if(m_Objects, [](const auto& object) { return object->m_PendingDestroy; });
    }
}

void Scene::DestroyUnkeptObjects()
{
    for (std::size_t i = 0; i < m_Objects.size(); ++i)
    {
        GameObject& object = *m_Objects[i];
        // Only roots are asked whether they survive; a child is not checked on its own. The flush
        // follows at once instead of waiting for the end of the frame.
        if (object.Parent() == nullptr && !object.SurvivesSceneLoad())
        {
            Destroy(object);
        }
    }
    FlushDestroyed();
}

void Scene::DestroyAllObjects()
{
    for (std::size_t i = 0; i < m_Objects.size(); ++i)
    {
        if (m_Objects[i]->Parent() == nullptr)
        {
            Destroy(*m_Objects[i]);
        }
    }
    FlushDestroyed();
}

}  // namespace wyrm
