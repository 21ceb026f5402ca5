#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "platform/services/EAdFill.h"
#include "platform/services/LocalAdService.h"
#include "platform/services/LocalRewardedAd.h"

namespace wyrm
{
namespace
{
// What one ad of the stand-in reported.
struct Heard
{
    // Counts instead of flags, so that an event raised twice fails a test.
    int m_Loaded = 0;
    int m_Failed = 0;
    int m_Earned = 0;
    int m_Closed = 0;
};

// The listeners keep a reference to heard, so it must outlive every event the ad can still raise.
void Listen(RewardedAd& ad, Heard& heard)
{
    ad.m_OnAdLoaded.AddListener([&heard] { ++heard.m_Loaded; });
    ad.m_OnAdFailedToLoad.AddListener([&heard] { ++heard.m_Failed; });
    ad.m_OnUserEarnedReward.AddListener([&heard](const AdReward&) { ++heard.m_Earned; });
    ad.m_OnAdClosed.AddListener([&heard] { ++heard.m_Closed; });
}

TEST(LocalAdServiceTest, TheScriptedFillDecidesEveryLoadAtTheNextDispatch)
{
    struct Case
    {
        std::string name;
        EAdFill fill;
        int loaded;
        int failed;
    };
    const std::vector<Case> cases = {
        {"fill", EAdFill::Fill, 1, 0},
        {"no fill: loads never finish", EAdFill::None, 0, 0},
        {"failure", EAdFill::Fail, 0, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        LocalAdService::ResetStatics();
        LocalAdService::SetScriptedFill(c.fill);
        LocalAdService service;
        const std::shared_ptr<RewardedAd> ad = service.CreateRewardedAd("unit");
        Heard heard;
        Listen(*ad, heard);
        ad->LoadAd();
        ad->LoadAd();  // one load at a time
        EXPECT_EQ(service.LoadRequestCount(), 1);
        EXPECT_EQ(heard.m_Loaded + heard.m_Failed, 0);  // nothing before the dispatch
        // The second dispatch must find nothing left to report: the fill case still counts 1 load,
        // not 2.
        service.DispatchPending();
        service.DispatchPending();
        EXPECT_EQ(heard.m_Loaded, c.loaded);
        EXPECT_EQ(heard.m_Failed, c.failed);
        EXPECT_EQ(ad->IsLoaded(), c.loaded == 1);
    }
}

TEST(LocalAdServiceTest, AShownAdGoesToThePresenterAndEarnsOnlyWhenWatched)
{
    for (const bool watched : {true, false})
    {
        SCOPED_TRACE(watched ? "watched to the end" : "cut off");
        LocalAdService::ResetStatics();
        std::shared_ptr<LocalRewardedAd> presented;
        // The presenter writes to a local of this loop pass, so it must not be called once that
        // pass has ended.
        LocalAdService::SetPresenter([&](const std::shared_ptr<LocalRewardedAd>& ad)
                                     { presented = ad; });
        LocalAdService service;
        const std::shared_ptr<RewardedAd> ad = service.CreateRewardedAd("unit");
        Heard heard;
        Listen(*ad, heard);
        ad->Show();  // not loaded: nothing
        EXPECT_EQ(presented, nullptr);
        ad->LoadAd();
        service.DispatchPending();
        ad->Show();
        // Stops the test on a mismatch, since presented is dereferenced below.
        ASSERT_EQ(presented, ad);
        EXPECT_FALSE(ad->IsLoaded());
        presented->Finish(watched);
        presented->Finish(watched);  // a second close is ignored
        service.DispatchPending();
        // The close is reported either way; only the reward depends on watched.
        EXPECT_EQ(heard.m_Earned, watched ? 1 : 0);
        EXPECT_EQ(heard.m_Closed, 1);
    }
    // The last presenter still refers to a local that no longer exists, so it must not stay set
    // for later tests.
    LocalAdService::ResetStatics();
}

TEST(LocalAdServiceTest, TheAdsOptionNamesTheFill)
{
    struct Case
    {
        std::string name;
        std::vector<std::string> arguments;
        // Empty means that parsing must fail.
        std::optional<EAdFill> fill;
    };
    const std::vector<Case> cases = {
        {"default", {}, EAdFill::Fill},
        {"fill", {"--ads", "fill"}, EAdFill::Fill},
        {"none", {"--ads", "none"}, EAdFill::None},
        {"fail", {"--ads", "fail"}, EAdFill::Fail},
        {"unknown word", {"--ads", "sometimes"}, std::nullopt},
        {"wrong case", {"--ads", "FAIL"}, std::nullopt},
        {"missing value", {"--ads"}, std::nullopt},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::string error;
        const std::optional<CommandLine> line = CommandLine::Parse(c.arguments, error);
        // Once both sides agree, a parsed line implies an expected fill, so *c.fill below needs no
        // check of its own.
        ASSERT_EQ(line.has_value(), c.fill.has_value()) << error;
        if (line)
        {
            EXPECT_EQ(line->m_AdFill, *c.fill);
        }
        else
        {
            EXPECT_EQ(error, "--ads needs a valid value");
        }
    }
}

}  // namespace
}  // namespace wyrm
