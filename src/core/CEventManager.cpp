/*
 * Stores raised events in a queue and hands them to the handlers of their class once per frame.
 * Handlers are held twice: m_listeners groups them by event class for delivery, and
 * m_listenerLookup records each registration to detect duplicates. Adding and removing must keep
 * the two in step.
 */
#include "core/CEventManager.h"

#include "platform/Time.h"

namespace wyrm
{

CEventManager* CEventManager::EntryPoint()
{
    // Components that unregister while the game is quitting get null here, and their call does
    // nothing.
    if (!Application::IsRunning() || IsQuitting())
    {
        return nullptr;
    }
    return Instance();
}

void CEventManager::QueueEvent(std::unique_ptr<CEvent> evt)
{
    if (CEventManager* bus = EntryPoint())
    {
        bus->QueueEventPrivate(std::move(evt));
    }
}

bool CEventManager::QueueEventPrivate(std::unique_ptr<CEvent> evt)
{
    const CEvent* raised = evt.get();
    // The null test must come first, because typeid needs the real object to find its dynamic
    // class. A handler for a base class does not count.
    if (raised == nullptr || !m_listeners.contains(std::type_index(typeid(*raised))))
    {
        return false;
    }
    m_queueEvent.push_back(std::move(evt));
    return true;
}

void CEventManager::OnNotify(const CEvent& evt)
{
    const auto entry = m_listeners.find(std::type_index(typeid(evt)));
    if (entry == m_listeners.end())
    {
        return;
    }
    // Holding a copy of the shared pointer keeps this list alive while handlers add or remove
    // others. One removed during the delivery is therefore still called this time.
    const ListenerList listeners = entry->second;
    for (const Listener& listener : *listeners)
    {
        listener.m_Delegate(evt);
    }
}

void CEventManager::Update()
{
    float budgetUsed = 0.0f;
    // Each event is charged a whole frame time, not its measured cost. With a budget of 0.05 and
    // frames of 0.016, four events go out before 0.064 exceeds it. Without the limit, events
    // queued by handlers are delivered in this same pass.
    while (!m_queueEvent.empty() && (!m_limitQueueProcessing || budgetUsed <= m_queueProcessTime))
    {
        const std::unique_ptr<CEvent> evt = std::move(m_queueEvent.front());
        // The event leaves the queue before delivery, so handlers can queue more without
        // disturbing it.
        m_queueEvent.pop_front();
        OnNotify(*evt);
        if (m_limitQueueProcessing)
        {
            budgetUsed += Time::DeltaTime();
        }
    }
}

void CEventManager::AddListenerPrivate(const ListenerKey& key, EventDelegate wrapper)
{
    // Registering the same handler twice has no effect, so one removal is always enough.
    if (m_listenerLookup.contains(key))
    {
        return;
    }
    m_listenerLookup.emplace(key, wrapper);
    const std::type_index type = std::get<0>(key);
    auto list = std::make_shared<std::vector<Listener>>();
    if (const auto entry = m_listeners.find(type); entry != m_listeners.end())
    {
        *list = *entry->second;
    }
    list->push_back(Listener{key, std::move(wrapper)});
    m_listeners[type] = std::move(list);
}

void CEventManager::RemoveListenerPrivate(const ListenerKey& key)
{
    if (!m_listenerLookup.contains(key))
    {
        return;
    }
    const std::type_index type = std::get<0>(key);
    if (const auto entry = m_listeners.find(type); entry != m_listeners.end())
    {
        auto remaining = std::make_shared<std::vector<Listener>>();
        for (const Listener& listener : *entry->second)
        {
            if (listener.m_Key != key)
            {
                remaining->push_back(listener);
            }
        }
        if (remaining->empty())
        {
            // An empty list must not remain: QueueEventPrivate takes the mere presence of the
            // class as proof that someone listens.
            m_listeners.erase(entry);
        }
        else
        {
            entry->second = std::move(remaining);
        }
    }
    m_listenerLookup.erase(key);
}

void CEventManager::RemoveAll()
{
    // Both maps go together, since a key left in the lookup would make AddListenerPrivate ignore a
    // later registration.
    m_listeners.clear();
    m_listenerLookup.clear();
}

void CEventManager::ResetStatics()
{
    CSingleton<CEventManager>::ResetStatics();
}

}  // namespace wyrm
