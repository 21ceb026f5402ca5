#include "platform/services/LocalAdService.h"

#include "platform/Log.h"
#include "platform/services/LocalRewardedAd.h"

namespace wyrm
{

void LocalAdService::SetScriptedFill(EAdFill fill)
{
    s_ScriptedFill = fill;
}

EAdFill LocalAdService::ScriptedFill()
{
    return s_ScriptedFill;
}

void LocalAdService::SetPresenter(Presenter presenter)
{
    s_Presenter = std::move(presenter);
}

bool LocalAdService::HasPresenter()
{
    return static_cast<bool>(s_Presenter);
}

void LocalAdService::SetConsent(bool consentGiven)
{
    m_ConsentGiven = consentGiven;
}

void LocalAdService::Initialize(std::function<void()> onComplete)
{
    m_IsInitialized = true;
    Log::Info(std::string("Local ad service ready, fill: ") + AdFillName(s_ScriptedFill));
    if (onComplete)
    {
        Post(std::move(onComplete));
    }
}

std::shared_ptr<RewardedAd> LocalAdService::CreateRewardedAd(const std::string& adUnitId)
{
    return std::make_shared<LocalRewardedAd>(*this, adUnitId);
}

void LocalAdService::DispatchPending()
{
    // What the notifications post meanwhile waits for the next dispatch, so a chain of answers
    // advances one step a frame instead of looping within one.
    std::vector<std::function<void()>> due;
    due.swap(m_Pending);
    for (const std::function<void()>& notification : due)
    {
        notification();
    }
}

void LocalAdService::RequestLoad(const std::shared_ptr<LocalRewardedAd>& ad)
{
    ++m_LoadRequestCount;
    if (s_ScriptedFill == EAdFill::None)
    {
        return;
    }
    const bool loaded = s_ScriptedFill == EAdFill::Fill;
    // An ad nobody holds any more is not answered.
    Post(
        [weak = std::weak_ptr<LocalRewardedAd>(ad), loaded]
        {
            if (const std::shared_ptr<LocalRewardedAd> held = weak.lock())
            {
                held->OnLoadAnswered(loaded);
            }
        });
}

void LocalAdService::Present(const std::shared_ptr<LocalRewardedAd>& ad)
{
    if (s_Presenter)
    {
        s_Presenter(ad);
        return;
    }
    // Nobody to show it to (a run without the overlay): it counts as watched.
    Post([ad] { ad->Finish(true); });
}

void LocalAdService::Post(std::function<void()> notification)
{
    m_Pending.push_back(std::move(notification));
}

void LocalAdService::ResetStatics()
{
    s_ScriptedFill = EAdFill::Fill;
    s_Presenter = nullptr;
}

}  // namespace wyrm
