/*
 * Carries a rewarded ad through loading, loaded and showing by flags, while the service answers
 * loads and presents. LoadAd sends a request that comes back through OnLoadAnswered, Show uses up
 * the loaded state, and Finish ends the showing and queues the notifications. After that the same
 * ad can be loaded again.
 */
#include "platform/services/LocalRewardedAd.h"

#include "platform/services/LocalAdService.h"

namespace wyrm
{

LocalRewardedAd::LocalRewardedAd(LocalAdService& service, std::string adUnitId)
    : m_Service(service), m_AdUnitId(std::move(adUnitId))
{
}

void LocalRewardedAd::LoadAd()
{
    // One load at a time; a loaded ad stays loaded until it is shown.
    if (m_IsLoaded || m_IsLoading || m_IsShowing)
    {
        return;
    }
    m_IsLoading = true;
    m_Service.RequestLoad(shared_from_this());
}

void LocalRewardedAd::Show()
{
    if (!m_IsLoaded || m_IsShowing)
    {
        return;
    }
    // Both flags change before Present, so a Finish called from inside it is not ignored.
    m_IsLoaded = false;
    m_IsShowing = true;
    m_Service.Present(shared_from_this());
}

void LocalRewardedAd::Finish(bool watchedToEnd)
{
    if (!m_IsShowing)
    {
        return;
    }
    m_IsShowing = false;
    // The queued lambdas hold this pointer, which keeps the ad alive until they have run.
    const std::shared_ptr<LocalRewardedAd> self = shared_from_this();
    if (watchedToEnd)
    {
        m_Service.Post(
            [self]
            {
                self->m_OnUserEarnedReward.Invoke(
                    AdReward{LocalAdService::kRewardAmount, LocalAdService::kRewardType});
            });
    }
    m_Service.Post([self] { self->m_OnAdClosed.Invoke(); });
}

void LocalRewardedAd::OnLoadAnswered(bool loaded)
{
    // The flags are settled before listeners run, so a failure handler can call LoadAd again at
    // once.
    m_IsLoading = false;
    m_IsLoaded = loaded;
    if (loaded)
    {
        m_OnAdLoaded.Invoke();
    }
    else
    {
        m_OnAdFailedToLoad.Invoke();
    }
}

}  // namespace wyrm
