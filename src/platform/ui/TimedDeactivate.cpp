/*
 * Adds up frame time from each enabling and switches its own object off once m_Seconds is reached.
 */
#include "platform/ui/TimedDeactivate.h"

#include "platform/GameObject.h"
#include "platform/Time.h"

namespace wyrm
{

void TimedDeactivate::OnEnable()
{
    m_Elapsed = 0.0f;
}

void TimedDeactivate::Update()
{
    m_Elapsed += m_RealTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    if (!(m_Elapsed < m_Seconds))
    {
        Object().SetActive(false);
    }
}

}  // namespace wyrm
