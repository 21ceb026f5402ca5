/*
 * Moves rewarded ads through three slots: the current one, a spare, and the one on screen.
 * StartService sets up the ad service and asks for the first ad; Update then pumps the service's
 * notifications into the Handle methods, which pay out, pick the next ad unit and load again.
 * ShowAd moves a loaded ad into the showing slot and refuses further ads until
 * HandleRewardedAdClosed empties it. A slot and its Subscription must change together, since the
 * ids belong to that one ad object.
 */
#include "services/AdManager.h"

#include <algorithm>
#include <sstream>

#include "core/CEventManager.h"
#include "core/events/PlayerEvents.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/services/IRewardedAdService.h"
#include "platform/services/LocalAdService.h"

namespace wyrm
{

// The pointer is kept without ownership, so the service has to outlive its use here.
void AdManager::UseService(IRewardedAdService* service)
{
    s_Service = service;
}

IRewardedAdService& AdManager::Service()
{
    return s_Service != nullptr ? *s_Service : LocalService();
}

LocalAdService& AdManager::LocalService()
{
    if (!s_LocalService)
    {
        s_LocalService = std::make_unique<LocalAdService>();
    }
    return *s_LocalService;
}

AdManager::~AdManager()
{
    Drop(rewardedAd.get(), m_Current);
    Drop(rewardedAdPreload.get(), m_Spare);
    Drop(m_ShowingAd.get(), m_Showing);
    if (m_Instance == this)
    {
        m_Instance = nullptr;
    }
}

void AdManager::Awake()
{
    if (m_Instance != nullptr && m_Instance != this)
    {
        Object().GetScene().Destroy(Object());
        return;
    }
    m_Instance = this;
    Object().DontDestroyOnLoad();
    m_RewardedIDList = {kRewardedAdUnitMain, kRewardedAdUnitSpare};
    StartRoutine(StartService());
}

Routine AdManager::StartService()
{
    co_await WaitForSeconds{kStartDelaySeconds};
    // Consent is passed on before the service is initialised, and a missing preference counts as
    // no consent.
    Service().SetConsent(Prefs::GetInt(kConsentPrefKey, 0) == 1);
    Service().Initialize([] {});
    co_await WaitForSeconds{kFirstLoadDelaySeconds};
    CreateAndLoadRewardedAd();
}

void AdManager::Update()
{
    // A duplicate manager waiting to be destroyed must not pump the shared service as well.
    if (m_Instance == this)
    {
        Service().DispatchPending();
    }
}

void AdManager::OnDestroy()
{
    Drop(rewardedAd.get(), m_Current);
    Drop(rewardedAdPreload.get(), m_Spare);
    Drop(m_ShowingAd.get(), m_Showing);
}

bool AdManager::ShowAd(EAdType index)
{
    AdManager* self = m_Instance != nullptr ? m_Instance : Instance();
    if (self == nullptr || !self->m_CanGetAdReward || self->m_ShowingAd)
    {
        return false;
    }
    Log::Info("ShowAd");
    // The kind is stored after the guard above, so a call refused during a running ad cannot
    // change what that ad pays.
    self->m_VideoAdIndex = index;
    if (self->rewardedAd && self->rewardedAd->IsLoaded())
    {
        return self->ShowLoaded(self->rewardedAd, self->m_Current, "Instance.rewardedAd.IsLoaded");
    }
    if (self->rewardedAdPreload && self->rewardedAdPreload->IsLoaded())
    {
        return self->ShowLoaded(self->rewardedAdPreload, self->m_Spare,
                                "Instance.rewardedAdPreload.IsLoaded");
    }
    // Nothing to show: load one; the player asks again.
    self->CreateAndLoadRewardedAd();
    return false;
}

bool AdManager::ShowLoaded(std::shared_ptr<RewardedAd>& slot, Subscription& ids, const char* line)
{
    m_RewardedAdFailRetryAmount = 0;
    Log::Info(line);
    m_ShowingAd = std::move(slot);
    // The ids move along with the ad, so a later Replace on the emptied slot cannot drop the
    // handlers of the ad on screen.
    m_Showing = ids;
    ids = Subscription{};
    m_ShowingAd->Show();
    return true;
}

void AdManager::CreateAndLoadRewardedAd()
{
    if (m_RewardedIDList.empty())
    {
        Log::Warning("No rewarded ad units to load");
        return;
    }
    const int last = static_cast<int>(m_RewardedIDList.size()) - 1;
    m_CurrentRewardedListIndex = std::clamp(m_CurrentRewardedListIndex, 0, last);
    Replace(rewardedAd, m_Current,
            Service().CreateRewardedAd(m_RewardedIDList[m_CurrentRewardedListIndex]));
    if (rewardedAd)
    {
        Subscribe(*rewardedAd, m_Current, true);
        rewardedAd->LoadAd();
    }

    if (!rewardedAdPreload)
    {
        Replace(rewardedAdPreload, m_Spare, Service().CreateRewardedAd(m_RewardedIDList[last]));
    }
    // The spare serves the last ad unit. Once the current slot has reached that unit too, loading
    // the spare would request the same unit twice, so it is left as it is.
    if (!rewardedAdPreload || rewardedAdPreload->IsLoaded() || m_CurrentRewardedListIndex == last)
    {
        return;
    }
    Subscribe(*rewardedAdPreload, m_Spare, false);
    rewardedAdPreload->LoadAd();
}

void AdManager::HandleRewardedAdLoaded() {}

void AdManager::HandleUserEarnedReward(const AdReward& reward)
{
    std::ostringstream line;
    line << "HandleRewardedAdRewarded event received for " << reward.m_Amount << ' '
         << reward.m_Type;
    Log::Info(line.str());
    if (!m_CanGetAdReward)
    {
        return;
    }
    // The gate closes before the event is queued, so a second report within one second is logged
    // but pays nothing. ShowAd refuses during that second as well.
    m_CanGetAdReward = false;
    StartRoutine(DelayRefreshCanGetAdReward());
    CEventManager::Queue<CEventPlayer_FinishedVideoWatchAd>(m_VideoAdIndex);
}

Routine AdManager::DelayRefreshCanGetAdReward()
{
    co_await WaitForSeconds{kRewardGateSeconds};
    Log::Info("DelayRefreshCanGetAdReward");
    m_CanGetAdReward = true;
}

void AdManager::HandleRewardedAdClosed()
{
    // The shown ad is done; its notification that is running keeps it alive until it returns.
    Drop(m_ShowingAd.get(), m_Showing);
    m_ShowingAd.reset();
    if (!m_RewardedIDList.empty())
    {
        m_CurrentRewardedListIndex =
            (m_CurrentRewardedListIndex + 1) % static_cast<int>(m_RewardedIDList.size());
    }
    CreateAndLoadRewardedAd();
    Log::Info("HandleRewardedAdClosed event received");
}

void AdManager::HandleRewardedAdLoadFailed()
{
    if (m_Instance == nullptr)
    {
        return;
    }
    const int last = static_cast<int>(m_RewardedIDList.size()) - 1;
    // Past the end of the list the index stays on the last unit and the failure is counted. With
    // two units and a count of 0, the first failure moves from unit 0 to 1, and the next five
    // reload unit 1 while the count rises to 5. One more makes it 6, above kMaxFailRetries, and
    // this handler stops loading.
    ++m_CurrentRewardedListIndex;
    if (m_CurrentRewardedListIndex > last)
    {
        m_CurrentRewardedListIndex = std::max(last, 0);
        ++m_RewardedAdFailRetryAmount;
        if (m_RewardedAdFailRetryAmount > kMaxFailRetries)
        {
            if (!m_RefreshRewardAdFail)
            {
                m_RefreshRewardAdFail = true;
                StartRoutine(DelayResetFailCount());
            }
            Log::Info("Rewarded ad loads keep failing; retries stop");
            return;
        }
    }
    CreateAndLoadRewardedAd();
    Log::Info("HandleRewardedAdLoadFailed");
}

Routine AdManager::DelayResetFailCount()
{
    co_await WaitForSeconds{kFailPauseSeconds};
    m_RewardedAdFailRetryAmount = 0;
}

void AdManager::Replace(std::shared_ptr<RewardedAd>& slot, Subscription& ids,
                        std::shared_ptr<RewardedAd> ad)
{
    Drop(slot.get(), ids);
    slot = std::move(ad);
}

void AdManager::Drop(RewardedAd* ad, Subscription& ids)
{
    if (ad != nullptr)
    {
        ad->m_OnAdLoaded.RemoveListener(ids.m_Loaded);
        ad->m_OnUserEarnedReward.RemoveListener(ids.m_Earned);
        ad->m_OnAdClosed.RemoveListener(ids.m_Closed);
        ad->m_OnAdFailedToLoad.RemoveListener(ids.m_Failed);
    }
    // Zeroed ids mark the slot as unsubscribed, so dropping the same ad again, in OnDestroy and
    // then in the destructor, uses no stale id.
    ids = Subscription{};
}

void AdManager::Subscribe(RewardedAd& ad, Subscription& ids, bool withLoadHandlers)
{
    // A non-zero id means the handler is in place. CreateAndLoadRewardedAd can therefore call this
    // again for a spare it has kept, without doubling that ad's reward.
    if (withLoadHandlers && ids.m_Loaded == 0)
    {
        ids.m_Loaded = ad.m_OnAdLoaded.AddListener([this] { HandleRewardedAdLoaded(); });
    }
    if (ids.m_Earned == 0)
    {
        ids.m_Earned = ad.m_OnUserEarnedReward.AddListener([this](const AdReward& reward)
                                                           { HandleUserEarnedReward(reward); });
    }
    if (ids.m_Closed == 0)
    {
        ids.m_Closed = ad.m_OnAdClosed.AddListener([this] { HandleRewardedAdClosed(); });
    }
    if (withLoadHandlers && ids.m_Failed == 0)
    {
        ids.m_Failed = ad.m_OnAdFailedToLoad.AddListener([this] { HandleRewardedAdLoadFailed(); });
    }
}

void AdManager::ResetStatics()
{
    CSingleton<AdManager>::ResetStatics();
    m_Instance = nullptr;
    s_Service = nullptr;
    s_LocalService.reset();
}

}  // namespace wyrm
