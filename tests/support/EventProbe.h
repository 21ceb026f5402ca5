#pragma once

#include <vector>

#include "core/CEventManager.h"
#include "platform/Time.h"

namespace wyrm
{

// A test listener that records when each event of class T arrived (game time) and keeps a copy
// of the events' payloads. Add it to any object of the scene.
template <class T>
class EventProbe : public Component
{
public:
    struct Arrival
    {
        double m_GameTime;
        T m_Event;
    };

    void OnEnable() override { CEventManager::AddListener(this, &EventProbe::OnEvent); }
    void OnDisable() override { CEventManager::RemoveListener(this, &EventProbe::OnEvent); }
    void OnEvent(const T& evt) { m_Arrivals.push_back(Arrival{Time::GameTime(), evt}); }

    std::size_t Count() const { return m_Arrivals.size(); }

    std::vector<Arrival> m_Arrivals;
};

}  // namespace wyrm
