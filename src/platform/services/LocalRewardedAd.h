#pragma once

#include <memory>
#include <string>

#include "platform/services/RewardedAd.h"

namespace wyrm
{

class LocalAdService;

// A rewarded ad of the local stand-in. Loading asks the service, which answers at its next
// dispatch as its scripted fill says; a load asked for while one is under way or while the ad
// is loaded or showing is not asked again. Showing hands the ad to the service's presenter (the ad
// overlay), which plays it and calls Finish; without a presenter the ad counts as watched at
// the next dispatch.
class LocalRewardedAd : public RewardedAd, public std::enable_shared_from_this<LocalRewardedAd>
{
public:
    LocalRewardedAd(LocalAdService& service, std::string adUnitId);

    const std::string& AdUnitId() const override { return m_AdUnitId; }
    void LoadAd() override;
    bool IsLoaded() const override { return m_IsLoaded; }
    void Show() override;

    bool IsShowing() const { return m_IsShowing; }
    // The player closed the ad: after the earned reward when it was watched to the end, then the
    // closed notification, both at the service's next dispatch. Ignored when not showing.
    void Finish(bool watchedToEnd);

    // The service's answers to a load.
    void OnLoadAnswered(bool loaded);

private:
    LocalAdService& m_Service;
    std::string m_AdUnitId;
    bool m_IsLoaded = false;
    bool m_IsLoading = false;
    bool m_IsShowing = false;
};

}  // namespace wyrm
