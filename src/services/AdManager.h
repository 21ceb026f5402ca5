#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/CSingleton.h"
#include "platform/Routine.h"
#include "platform/services/LocalAdService.h"
#include "services/EAdType.h"

namespace wyrm
{

class IRewardedAdService;
class RewardedAd;
struct AdReward;

// Wraps the ad service's rewarded ads: starts the service with the player's consent, keeps one
// rewarded ad (and a spare for the last ad unit) loaded, retries failed loads along the ad unit
// list, shows an ad on request and, when the player earned the reward, queues
// CEventPlayer_FinishedVideoWatchAd with the reward kind that was asked for. The screen that
// hears the event grants the reward; a reward gate of one second swallows a doubled report.
//
// Each ad object gets this manager's handlers exactly once, and the handlers of an ad object
// that is replaced (or of every ad when the manager goes) are dropped, so an old ad can neither
// pay nor trigger loads any more. The ad on screen is set aside until it closes, so loading the
// next one meanwhile never takes its reward away.
//
// The first manager is kept across scene loads; later ones destroy themselves.
class AdManager : public CSingleton<AdManager>
{
public:
    static constexpr float kStartDelaySeconds = 0.5f;
    static constexpr float kFirstLoadDelaySeconds = 1.0f;
    static constexpr float kRewardGateSeconds = 1.0f;
    static constexpr float kFailPauseSeconds = 10.0f;
    // Consecutive failures at the end of the ad unit list tolerated before retries stop.
    static constexpr int kMaxFailRetries = 5;
    static constexpr const char* kConsentPrefKey = "result_gdpr_sdk";
    // Our ad units; the local stand-in serves any id.
    static constexpr const char* kRewardedAdUnitMain = "wyrmforge-rewarded-main";
    static constexpr const char* kRewardedAdUnitSpare = "wyrmforge-rewarded-spare";

    static inline AdManager* m_Instance = nullptr;

    // The reward kind of the ad being shown.
    EAdType m_VideoAdIndex = EAdType::None;
    // The current ad and the spare for the last ad unit.
    std::shared_ptr<RewardedAd> rewardedAd;
    std::shared_ptr<RewardedAd> rewardedAdPreload;
    std::vector<std::string> m_RewardedIDList;
    int m_CurrentRewardedListIndex = 0;
    // Consecutive load failures at the end of the ad unit list.
    int m_RewardedAdFailRetryAmount = 0;
    // The one 10-second retry pause of the run has been started.
    bool m_RefreshRewardAdFail = false;
    // False for a second after each reward.
    bool m_CanGetAdReward = true;

    // The service every manager uses; nullptr goes back to the local stand-in.
    static void UseService(IRewardedAdService* service);
    static IRewardedAdService& Service();
    // The local stand-in (also when another service is in use).
    static LocalAdService& LocalService();

    ~AdManager() override;

    // Keeps the first manager across scene loads, fills the ad unit list and starts the service.
    void Awake() override;
    // Lets the service deliver its notifications, on the main thread, once a frame.
    void Update() override;
    // Drops the handlers on both ad objects.
    void OnDestroy() override;

    // Shows a rewarded ad for reward kind `index`. True when an ad is shown; false when the
    // reward gate is closed, an ad is already on screen, or no ad is loaded (then a load starts
    // and the player asks again).
    static bool ShowAd(EAdType index);
    void CreateAndLoadRewardedAd();

    // The ad service's notifications.
    void HandleRewardedAdLoaded();
    void HandleUserEarnedReward(const AdReward& reward);
    void HandleRewardedAdClosed();
    void HandleRewardedAdLoadFailed();

    static void ResetStatics();

private:
    // The manager's handler ids on one ad object (0: not subscribed).
    struct Subscription
    {
        int m_Loaded = 0;
        int m_Earned = 0;
        int m_Closed = 0;
        int m_Failed = 0;
    };

    Routine StartService();
    Routine DelayRefreshCanGetAdReward();
    Routine DelayResetFailCount();
    // Shows the ad of `slot`, which then belongs to the showing slot until it closes, so loading
    // the next ad meanwhile cannot take the reward away.
    bool ShowLoaded(std::shared_ptr<RewardedAd>& slot, Subscription& ids, const char* line);
    // Points `slot` at `ad`, dropping this manager's handlers on the ad it held before.
    static void Replace(std::shared_ptr<RewardedAd>& slot, Subscription& ids,
                        std::shared_ptr<RewardedAd> ad);
    static void Drop(RewardedAd* ad, Subscription& ids);
    // Adds the handlers the ad lacks; the spare gets no load handlers.
    void Subscribe(RewardedAd& ad, Subscription& ids, bool withLoadHandlers);

    Subscription m_Current;
    Subscription m_Spare;
    // The ad on screen, from its show until it closes.
    std::shared_ptr<RewardedAd> m_ShowingAd;
    Subscription m_Showing;

    static inline IRewardedAdService* s_Service = nullptr;
    static inline std::unique_ptr<LocalAdService> s_LocalService;
};

}  // namespace wyrm
