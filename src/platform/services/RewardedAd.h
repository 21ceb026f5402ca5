#pragma once

#include <string>

#include "platform/ui/UiEvent.h"

namespace wyrm
{

// What an earned-reward notification carries; the game only logs it.
struct AdReward
{
    double m_Amount = 0.0;
    std::string m_Type;
};

// One rewarded ad of the ad service, for one ad unit: it loads, says whether it is loaded, and
// shows. Its notifications may come long after the call that caused them, but always on the main
// thread; each notification is a listener list whose ids let a subscriber drop exactly its own
// handlers when it lets the ad go.
class RewardedAd
{
public:
    virtual ~RewardedAd() = default;

    virtual const std::string& AdUnitId() const = 0;
    // Starts loading; the answer is m_OnAdLoaded or m_OnAdFailedToLoad.
    virtual void LoadAd() = 0;
    virtual bool IsLoaded() const = 0;
    // Plays a loaded ad; m_OnUserEarnedReward (when watched to the end) and m_OnAdClosed follow.
    // An ad that is not loaded shows nothing.
    virtual void Show() = 0;

    UiEvent<> m_OnAdLoaded;
    UiEvent<> m_OnAdFailedToLoad;
    UiEvent<const AdReward&> m_OnUserEarnedReward;
    UiEvent<> m_OnAdClosed;
};

}  // namespace wyrm
