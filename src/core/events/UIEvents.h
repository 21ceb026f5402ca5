#pragma once

// Events that open screens from afar.

#include "core/events/CEvent.h"

namespace wyrm
{

// Ask for the rating prompt; the count says which of its occasions this is.
class CEventUI_OpenRateScreen : public CEvent
{
public:
    explicit CEventUI_OpenRateScreen(int eventCount) : m_EventCount(eventCount) {}
    const int m_EventCount;
};

// The installed version is older than the published one.
class CEventUI_GameVersionNotLatest : public CEvent
{
public:
    CEventUI_GameVersionNotLatest(float currentVersion, float latestVersion)
        : m_CurrentVersion(currentVersion), m_LatestVersion(latestVersion)
    {
    }
    const float m_CurrentVersion;
    const float m_LatestVersion;
};

}  // namespace wyrm
