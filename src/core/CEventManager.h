#pragma once

#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/CSingleton.h"
#include "core/events/CEvent.h"
#include "platform/Application.h"

namespace wyrm
{

// The game's event bus. Publishers queue events; the bus delivers them on its next per-frame
// pass, in order, to the handlers registered for the event's exact class at delivery time. An
// event whose class has no handler when it is queued is dropped. Components add their handlers
// in OnEnable and remove them in OnDisable, so only enabled components hear events.
//
//     CEventManager::AddListener(this, &CPlayerData::CPlayer_OnAddGem);
//     CEventManager::Queue<CEventPlayer_AddGem>(5);
class CEventManager : public CSingleton<CEventManager>
{
public:
    // Scene values: whether one frame's pass is limited, and its budget in seconds.
    bool m_limitQueueProcessing = false;
    float m_queueProcessTime = 0.0f;

    static void QueueEvent(std::unique_ptr<CEvent> evt);

    template <class T, class... Args>
    static void Queue(Args&&... args)
    {
        QueueEvent(std::make_unique<T>(std::forward<Args>(args)...));
    }

    template <class T, class O>
    static void AddListener(O* target, void (O::*handler)(const T&))
    {
        if (CEventManager* bus = EntryPoint())
        {
            bus->AddListenerPrivate(KeyOf(target, handler), [target, handler](const CEvent& evt)
                                    { (target->*handler)(static_cast<const T&>(evt)); });
        }
    }

    template <class T, class O>
    static void RemoveListener(O* target, void (O::*handler)(const T&))
    {
        if (CEventManager* bus = EntryPoint())
        {
            bus->RemoveListenerPrivate(KeyOf(target, handler));
        }
    }

    template <class T, class O>
    bool HasListener(O* target, void (O::*handler)(const T&)) const
    {
        return m_listenerLookup.contains(KeyOf(target, handler));
    }

    // Forgets every handler; queued events stay queued.
    void RemoveAll();
    // Delivers one event at once to the handlers of its exact class.
    void OnNotify(const CEvent& evt);
    // Queues the event if its class has a handler; answers whether it was queued.
    bool QueueEventPrivate(std::unique_ptr<CEvent> evt);

    std::size_t QueuedCount() const { return m_queueEvent.size(); }

    // The queue pass, once per frame.
    void Update() override;

    static void ResetStatics();

private:
    // Identifies a handler: event class, target object and method.
    using ListenerKey = std::tuple<std::type_index, const void*, std::string>;
    using EventDelegate = std::function<void(const CEvent&)>;
    struct Listener
    {
        ListenerKey m_Key;
        EventDelegate m_Delegate;
    };
    // The handlers of one class; replaced, never changed in place, so a delivery in progress
    // keeps the handlers it started with.
    using ListenerList = std::shared_ptr<const std::vector<Listener>>;

    template <class T, class O>
    static ListenerKey KeyOf(O* target, void (O::*handler)(const T&))
    {
        std::string method(sizeof handler, '\0');
        std::memcpy(method.data(), &handler, sizeof handler);
        return ListenerKey{std::type_index(typeid(T)), static_cast<const void*>(target),
                           std::move(method)};
    }

    // The bus when the static entry points may act: while playing and not quitting.
    static CEventManager* EntryPoint();
    void AddListenerPrivate(const ListenerKey& key, EventDelegate wrapper);
    void RemoveListenerPrivate(const ListenerKey& key);

    std::deque<std::unique_ptr<CEvent>> m_queueEvent;
    std::unordered_map<std::type_index, ListenerList> m_listeners;
    std::map<ListenerKey, EventDelegate> m_listenerLookup;
};

}  // namespace wyrm
