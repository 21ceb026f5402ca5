#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/services/RewardedAd.h"

namespace wyrm
{

// The advertising service as the game sees it: the player's consent, start-up, and rewarded ads
// per ad unit. The service keeps its answers until DispatchPending, which the game calls once a
// frame on the main thread, so every notification arrives at a known point of the frame.
class IRewardedAdService
{
public:
    virtual ~IRewardedAdService() = default;

    virtual void SetConsent(bool consentGiven) = 0;
    virtual void Initialize(std::function<void()> onComplete) = 0;
    virtual std::shared_ptr<RewardedAd> CreateRewardedAd(const std::string& adUnitId) = 0;
    // Delivers the notifications that are due.
    virtual void DispatchPending() = 0;
};

}  // namespace wyrm
