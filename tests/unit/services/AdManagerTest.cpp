/*
 * Runs the ad manager frame by frame against a local ad service whose answers are scripted, and
 * reads the outcome from reward events, log lines, load counts and the manager's own fields. The
 * fixture resets the shared statics before each test, and the fill must be chosen before the
 * manager starts loading. The manager keeps a current ad and a spare. The tests follow both
 * through showing, closing, replacement, failure and the manager's own removal, checking that a
 * reward is neither lost nor paid twice.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CEventManager.h"
#include "core/events/PlayerEvents.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/services/LocalAdService.h"
#include "platform/services/LocalRewardedAd.h"
#include "platform/services/RewardedAd.h"
#include "scene/GameBoot.h"
#include "services/AdManager.h"
#include "support/EventProbe.h"

namespace wyrm
{
namespace
{
constexpr double kFrame = 1.0 / 60.0;

// A bus, a probe of finished ads and the ad manager over the local stand-in (no overlay, so a
// shown ad counts as watched at the stand-in's next dispatch).
class AdManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GameBoot::ResetAllStatics();
        Application::SetPlaying(true);  // the bus only carries events while the game plays
        AdManager::ResetStatics();
        LocalAdService::ResetStatics();
        // The tests count log lines, so capture has to start before the manager exists.
        Log::StartCapture();
    }

    void Start(EAdFill fill)
    {
        // Set before the manager is created, so that its first loads already get this answer.
        LocalAdService::SetScriptedFill(fill);
        Scene& scene = m_Engine.GetScene();
        scene.CreateObject("EventManager").AddComponent<CEventManager>();
        m_Finished = &scene.CreateObject("Probe")
                          .AddComponent<EventProbe<CEventPlayer_FinishedVideoWatchAd>>();
        m_Manager = &scene.CreateObject("AdManager").AddComponent<AdManager>();
    }

    void Step(double seconds)
    {
        // Adding 0.5 rounds to the nearest frame. 0.1 s is 6 frames, and a quotient slightly below
        // 6 would otherwise be cut to 5.
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i)
        {
            m_Engine.RunFrame(kFrame);
        }
    }
    // Past the start-up waits, with the first load answered.
    void StartAndLoad(EAdFill fill)
    {
        Start(fill);
        // The extra 0.1 s gives the first load six frames to be answered.
        Step(AdManager::kStartDelaySeconds + AdManager::kFirstLoadDelaySeconds + 0.1);
    }
    static int Loads() { return AdManager::LocalService().LoadRequestCount(); }
    std::vector<EAdType> Rewards() const
    {
        std::vector<EAdType> kinds;
        for (const auto& arrival : m_Finished->m_Arrivals)
        {
            kinds.push_back(arrival.m_Event.m_AdIndex);
        }
        return kinds;
    }

    Engine m_Engine;
    // The scene's objects hold these components; the fixture only points at them. After its object
    // is destroyed, the manager pointer must not be used.
    AdManager* m_Manager = nullptr;
    EventProbe<CEventPlayer_FinishedVideoWatchAd>* m_Finished = nullptr;
};

TEST_F(AdManagerTest, StartsTheServiceWithTheStoredConsentThenLoads)
{
    struct Case
    {
        std::string name;
        bool stored;
        int value;
        bool consent;
    };
    // Only a stored 1 counts as consent. A missing answer, a 0 and an unknown value such as 7 are
    // treated alike as no consent.
    const std::vector<Case> cases = {
        {"no answer yet", false, 0, false},
        {"consent given", true, 1, true},
        {"consent refused", true, 0, false},
        {"unknown answer", true, 7, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case is a new start: the statics, the engine and the stored answer of the case
        // before must not carry over.
        AdManager::ResetStatics();
        Engine engine;
        Prefs::DeleteAll();
        if (c.stored)
        {
            Prefs::SetInt(AdManager::kConsentPrefKey, c.value);
        }
        engine.GetScene().CreateObject("AdManager").AddComponent<AdManager>();
        LocalAdService& service = AdManager::LocalService();
        // 20 frames are about 0.33 s and the next 20 reach 0.67 s, so the two checks lie on either
        // side of the 0.5 s start delay.
        for (int i = 0; i < 20; ++i)
        {
            engine.RunFrame(kFrame);
        }
        EXPECT_FALSE(service.IsInitialized());  // not before 0.5 s
        for (int i = 0; i < 20; ++i)
        {
            engine.RunFrame(kFrame);
        }
        EXPECT_TRUE(service.IsInitialized());
        EXPECT_EQ(service.ConsentGiven(), c.consent);
        EXPECT_EQ(service.LoadRequestCount(), 0);  // loading waits another second
        // This makes 102 frames, or 1.7 s, just past the 1.5 s at which loading is due.
        for (int i = 0; i < 62; ++i)
        {
            engine.RunFrame(kFrame);
        }
        // The current ad for the first unit and the spare for the last.
        EXPECT_EQ(service.LoadRequestCount(), 2);
    }
}

TEST_F(AdManagerTest, AWatchedAdRaisesOneRewardOfTheKindAskedFor)
{
    StartAndLoad(EAdFill::Fill);
    ASSERT_TRUE(m_Manager->rewardedAd && m_Manager->rewardedAd->IsLoaded());
    EXPECT_TRUE(AdManager::ShowAd(EAdType::OfflineDoubleGold));
    Step(0.2);
    EXPECT_EQ(Rewards(), std::vector<EAdType>{EAdType::OfflineDoubleGold});
    for (const char* line : {"ShowAd", "Instance.rewardedAd.IsLoaded",
                             "HandleRewardedAdRewarded event received for 1 Reward",
                             "HandleRewardedAdClosed event received"})
    {
        // Each line must appear exactly once, so a handler attached twice would show up here even
        // if the reward gate hid its second event.
        EXPECT_EQ(Log::CountLines(line), 1u) << line;
    }
    // Closing moved on to the next ad unit and loaded a new ad there.
    EXPECT_EQ(m_Manager->m_CurrentRewardedListIndex, 1);
    EXPECT_TRUE(m_Manager->rewardedAd->IsLoaded());
}

TEST_F(AdManagerTest, TheSpareIsShownWhenTheCurrentAdIsNotLoaded)
{
    StartAndLoad(EAdFill::Fill);
    // The current ad is replaced by one that never answers; the spare is still loaded.
    LocalAdService::SetScriptedFill(EAdFill::None);
    // The new fill applies to loads from now on; the spare was answered earlier and stays loaded.
    m_Manager->CreateAndLoadRewardedAd();
    ASSERT_FALSE(m_Manager->rewardedAd->IsLoaded());
    ASSERT_TRUE(m_Manager->rewardedAdPreload->IsLoaded());
    EXPECT_TRUE(AdManager::ShowAd(EAdType::Gem));
    Step(0.2);
    EXPECT_TRUE(Log::HasLine("Instance.rewardedAdPreload.IsLoaded"));
    EXPECT_EQ(Rewards(), std::vector<EAdType>{EAdType::Gem});
}

TEST_F(AdManagerTest, LoadingTheNextAdWhileOneIsOnScreenKeepsItsReward)
{
    StartAndLoad(EAdFill::Fill);
    std::shared_ptr<LocalRewardedAd> onScreen;
    // The presenter keeps the ad open until the test finishes it, which leaves time to load
    // another ad in between.
    LocalAdService::SetPresenter([&](const std::shared_ptr<LocalRewardedAd>& ad)
                                 { onScreen = ad; });
    ASSERT_TRUE(AdManager::ShowAd(EAdType::OfflineDoubleGold));
    ASSERT_NE(onScreen, nullptr);
    EXPECT_FALSE(AdManager::ShowAd(EAdType::Gem));  // one ad at a time
    // This replaces the current ad while the old one is still showing. The old one must keep its
    // handlers until it closes, or its reward would be lost.
    m_Manager->CreateAndLoadRewardedAd();
    Step(0.1);
    onScreen->Finish(true);
    Step(0.1);
    // The refused gem request must not change the kind of reward already pending.
    EXPECT_EQ(Rewards(), std::vector<EAdType>{EAdType::OfflineDoubleGold});
    // Closed, the ad holds none of the manager's handlers any more.
    EXPECT_EQ(onScreen->m_OnUserEarnedReward.ListenerCount(), 0u);
    EXPECT_EQ(onScreen->m_OnAdClosed.ListenerCount(), 0u);
    // The presenter refers to a local variable of this test, so it has to be removed before that
    // variable goes away.
    LocalAdService::SetPresenter(nullptr);
}

TEST_F(AdManagerTest, TheRewardGateSwallowsAReportWithinOneSecond)
{
    StartAndLoad(EAdFill::Fill);
    ASSERT_TRUE(AdManager::ShowAd(EAdType::Gem));
    Step(0.1);
    ASSERT_EQ(m_Finished->Count(), 1u);
    EXPECT_FALSE(m_Manager->m_CanGetAdReward);

    // A second report 0.3 s later and a new request within the second do nothing.
    Step(0.3);
    // The first ad has closed by now, so this report comes from its successor; the gate must hold
    // across ads.
    m_Manager->rewardedAd->m_OnUserEarnedReward.Invoke(AdReward{1.0, "Reward"});
    // Counted beforehand to show that a request refused by the gate does not even reach its log
    // line.
    const std::size_t shows = Log::CountLines("ShowAd");
    EXPECT_FALSE(AdManager::ShowAd(EAdType::Gem));
    Step(0.1);
    EXPECT_EQ(m_Finished->Count(), 1u);
    EXPECT_EQ(Log::CountLines("ShowAd"), shows);

    // After the second the gate is open again.
    Step(0.6);
    // With this step 1.1 s have passed since the ad was shown, so the second that began with the
    // reward is over.
    EXPECT_TRUE(Log::HasLine("DelayRefreshCanGetAdReward"));
    EXPECT_TRUE(m_Manager->m_CanGetAdReward);
    EXPECT_TRUE(AdManager::ShowAd(EAdType::Gem));
    Step(0.1);
    EXPECT_EQ(m_Finished->Count(), 2u);
}

TEST_F(AdManagerTest, FailedLoadsWalkTheListAndStopAtTheSeventhFailure)
{
    StartAndLoad(EAdFill::Fail);
    Step(1.0);
    EXPECT_EQ(Log::CountLines("HandleRewardedAdLoadFailed"), 6u);
    // The handler's line is expected six times although the seventh failure is what ends the
    // retries; that one is known by this message instead.
    EXPECT_TRUE(Log::HasLine("Rewarded ad loads keep failing; retries stop"));
    EXPECT_EQ(m_Manager->m_RewardedAdFailRetryAmount, 6);
    EXPECT_EQ(m_Manager->m_CurrentRewardedListIndex, 1);
    EXPECT_TRUE(m_Manager->m_RefreshRewardAdFail);
    // Later load counts are measured from here, so they do not depend on how many loads the start
    // took.
    const int stopped = Loads();
    Step(2.0);
    EXPECT_EQ(Loads(), stopped);  // no more automatic retries

    // A request shows nothing and starts exactly one new load.
    EXPECT_FALSE(AdManager::ShowAd(EAdType::OfflineDoubleGold));
    Step(0.5);
    EXPECT_EQ(Loads(), stopped + 1);
    EXPECT_TRUE(m_Finished->m_Arrivals.empty());

    // The one pause of the run lets the retries start again.
    Step(AdManager::kFailPauseSeconds);
    EXPECT_EQ(m_Manager->m_RewardedAdFailRetryAmount, 0);
    EXPECT_FALSE(AdManager::ShowAd(EAdType::OfflineDoubleGold));
    Step(1.0);
    EXPECT_EQ(m_Manager->m_RewardedAdFailRetryAmount, 6);
    // One load came from the request made before the pause and six from the round after it, which
    // ends with the retry count at 6 again.
    EXPECT_EQ(Loads(), stopped + 1 + 6);
}

TEST_F(AdManagerTest, EachAdHoldsTheManagersHandlersOnceAndAReplacedAdNone)
{
    // An ad that never answers causes no failure and no retry, so the test alone decides when ads
    // are replaced.
    StartAndLoad(EAdFill::None);
    const std::shared_ptr<RewardedAd> spare = m_Manager->rewardedAdPreload;
    std::shared_ptr<RewardedAd> replaced;
    for (int i = 0; i < 4; ++i)
    {
        replaced = m_Manager->rewardedAd;
        // Each round loads for the first ad unit again. The spare has to stay the same object and
        // must not gain a second set of handlers.
        m_Manager->m_CurrentRewardedListIndex = 0;
        m_Manager->CreateAndLoadRewardedAd();
    }
    ASSERT_EQ(m_Manager->rewardedAdPreload, spare);
    EXPECT_EQ(spare->m_OnUserEarnedReward.ListenerCount(), 1u);
    EXPECT_EQ(spare->m_OnAdClosed.ListenerCount(), 1u);
    // The spare carries no failure handler, so its failed load does not count towards the retries.
    EXPECT_EQ(spare->m_OnAdFailedToLoad.ListenerCount(), 0u);
    const RewardedAd& current = *m_Manager->rewardedAd;
    for (const std::size_t count :
         {current.m_OnAdLoaded.ListenerCount(), current.m_OnUserEarnedReward.ListenerCount(),
          current.m_OnAdClosed.ListenerCount(), current.m_OnAdFailedToLoad.ListenerCount()})
    {
        EXPECT_EQ(count, 1u);
    }
    // The replaced ad can neither pay nor move the manager any more.
    ASSERT_NE(replaced, m_Manager->rewardedAd);
    const int index = m_Manager->m_CurrentRewardedListIndex;
    // These calls play late reports from an ad the manager has dropped. A handler left on it would
    // raise a reward or move the index.
    replaced->m_OnUserEarnedReward.Invoke(AdReward{1.0, "Reward"});
    replaced->m_OnAdClosed.Invoke();
    replaced->m_OnAdFailedToLoad.Invoke();
    Step(0.1);
    EXPECT_TRUE(m_Finished->m_Arrivals.empty());
    EXPECT_EQ(m_Manager->m_CurrentRewardedListIndex, index);
}

TEST_F(AdManagerTest, WithoutAnAdNothingIsShownAndALoadStarts)
{
    StartAndLoad(EAdFill::None);
    const int before = Loads();
    EXPECT_FALSE(AdManager::ShowAd(EAdType::OfflineDoubleGold));
    // Checked before any frame runs: the load starts inside the refused request itself.
    EXPECT_EQ(Loads(), before + 1);
    Step(1.0);
    EXPECT_TRUE(m_Finished->m_Arrivals.empty());
}

TEST_F(AdManagerTest, ALaterManagerLeavesAndAGoneManagerHearsNothing)
{
    StartAndLoad(EAdFill::Fill);
    Scene& scene = m_Engine.GetScene();
    scene.CreateObject("AdManager2").AddComponent<AdManager>();
    // The frames give the second manager time to leave; the first must remain both the only
    // component and the shared instance.
    Step(0.1);
    EXPECT_EQ(scene.FindComponents<AdManager>().size(), 1u);
    EXPECT_EQ(AdManager::m_Instance, m_Manager);

    // This shared pointer keeps the ad alive after its manager is destroyed, so its events can
    // still be raised.
    const std::shared_ptr<RewardedAd> ad = m_Manager->rewardedAd;
    scene.Destroy(m_Manager->Object());
    Step(0.1);
    EXPECT_EQ(AdManager::m_Instance, nullptr);
    EXPECT_EQ(ad->m_OnUserEarnedReward.ListenerCount(), 0u);
    // A handler still attached would now run on a destroyed manager.
    ad->m_OnAdFailedToLoad.Invoke();
    ad->m_OnAdClosed.Invoke();
}

}  // namespace
}  // namespace wyrm
