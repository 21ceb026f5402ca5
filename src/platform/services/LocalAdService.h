#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/EAdFill.h"
#include "platform/services/IRewardedAdService.h"

namespace wyrm
{

class LocalRewardedAd;

// The ad service of our own that stands in for an outside one on every platform: its ads are a
// full-screen overlay of the game that plays for kPlaySeconds and can then be closed, which
// earns the reward. Loads are answered at the next dispatch by the scripted fill (class-wide,
// set by --ads or by a test), so tests can give ads, withhold them or make every load fail.
class LocalAdService : public IRewardedAdService
{
public:
    static constexpr float kPlaySeconds = 5.0f;
    // What an earned reward of the stand-in reports.
    static constexpr double kRewardAmount = 1.0;
    static constexpr const char* kRewardType = "Reward";

    // Shows a shown ad to the player; the presenter calls LocalRewardedAd::Finish when done.
    using Presenter = std::function<void(const std::shared_ptr<LocalRewardedAd>& ad)>;

    static void SetScriptedFill(EAdFill fill);
    static EAdFill ScriptedFill();
    // Set by the ad overlay while it is there; an empty presenter removes it.
    static void SetPresenter(Presenter presenter);
    static bool HasPresenter();

    void SetConsent(bool consentGiven) override;
    void Initialize(std::function<void()> onComplete) override;
    std::shared_ptr<RewardedAd> CreateRewardedAd(const std::string& adUnitId) override;
    void DispatchPending() override;

    bool ConsentGiven() const { return m_ConsentGiven; }
    bool IsInitialized() const { return m_IsInitialized; }
    // Loads asked for since the service was made.
    int LoadRequestCount() const { return m_LoadRequestCount; }

    // Used by the stand-in's ads.
    void RequestLoad(const std::shared_ptr<LocalRewardedAd>& ad);
    void Present(const std::shared_ptr<LocalRewardedAd>& ad);
    // Runs `notification` at the next dispatch.
    void Post(std::function<void()> notification);

    static void ResetStatics();

private:
    static inline EAdFill s_ScriptedFill = EAdFill::Fill;
    static inline Presenter s_Presenter;

    bool m_ConsentGiven = false;
    bool m_IsInitialized = false;
    int m_LoadRequestCount = 0;
    std::vector<std::function<void()>> m_Pending;
};

}  // namespace wyrm
