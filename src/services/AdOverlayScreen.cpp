/*
 * Plays a simulated rewarded ad in front of the game. While enabled it is LocalAdService's
 * presenter: Present stores the ad and starts the clock, Update advances it, ShowRemaining brings
 * the widgets in line, and OnPressClose ends it. An accepted ad is finished once, with true when
 * it is closed after a full play and with false when the overlay is disabled before that.
 */
#include "services/AdOverlayScreen.h"

#include <algorithm>
#include <cmath>

#include "core/SoundManager.h"
#include "platform/GameObject.h"
#include "platform/Localisation.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/services/LocalAdService.h"
#include "platform/services/LocalRewardedAd.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace wyrm
{
namespace
{
constexpr const char* kCountdownTerm = "Reward in XXX s";
constexpr const char* kReadyTerm = "Reward earned! Close the ad to collect it.";
}  // namespace

void AdOverlayScreen::OnEnable()
{
    LocalAdService::SetPresenter([this](const std::shared_ptr<LocalRewardedAd>& ad)
                                 { Present(ad); });
}

void AdOverlayScreen::OnDisable()
{
    // The presenter is cleared first because its lambda holds this object's address.
    LocalAdService::SetPresenter(nullptr);
    // An ad cut off by the overlay going away earns nothing but still closes.
    if (std::shared_ptr<LocalRewardedAd> ad = std::move(m_Ad))
    {
        ad->Finish(false);
    }
}

void AdOverlayScreen::Present(const std::shared_ptr<LocalRewardedAd>& ad)
{
    if (m_Ad != nullptr)
    {
        // One ad at a time: a second one closes unwatched.
        ad->Finish(false);
        return;
    }
    m_Ad = ad;
    m_Played = 0.0f;
    Log::Info("Ad overlay playing");
    if (m_ScreenGroup != nullptr)
    {
        m_ScreenGroup->SetActive(true);
    }
    ShowRemaining();
}

void AdOverlayScreen::Update()
{
    if (m_Ad == nullptr || SecondsLeft() <= 0.0f)
    {
        return;
    }
    // The ad plays in real time: a slowed or paused game does not stretch it.
    m_Played += Time::UnscaledDeltaTime();
    // The guard above tests the time before this frame is added, so the frame that reaches zero
    // still gets here and reveals the close button.
    ShowRemaining();
}

float AdOverlayScreen::SecondsLeft() const
{
    return std::max(0.0f, LocalAdService::kPlaySeconds - m_Played);
}

void AdOverlayScreen::ShowRemaining()
{
    const float left = SecondsLeft();
    if (m_CountdownText != nullptr)
    {
        if (left > 0.0f)
        {
            std::string text = Localisation::Translate(kCountdownTerm);
            const std::size_t at = text.find("XXX");
            if (at != std::string::npos)
            {
                // Rounding up keeps the number at 1 or more while the ad plays: 4.2 seconds left
                // reads 5, and 0.1 reads 1.
                text.replace(at, 3, std::to_string(static_cast<int>(std::ceil(left))));
            }
            m_CountdownText->SetText(text);
        }
        else
        {
            m_CountdownText->SetTerm(kReadyTerm);
        }
    }
    if (m_ProgressBar != nullptr)
    {
        m_ProgressBar->m_FillAmount = 1.0f - left / LocalAdService::kPlaySeconds;
    }
    if (m_CloseButton != nullptr)
    {
        m_CloseButton->Object().SetActive(left <= 0.0f);
    }
}

void AdOverlayScreen::OnPressClose()
{
    if (m_Ad == nullptr || SecondsLeft() > 0.0f)
    {
        return;
    }
    // The ad is taken out and the group hidden before Finish, so an ad presented during Finish is
    // accepted and stays on screen.
    const std::shared_ptr<LocalRewardedAd> ad = std::move(m_Ad);
    m_Ad = nullptr;
    if (m_ScreenGroup != nullptr)
    {
        m_ScreenGroup->SetActive(false);
    }
    SoundManager::PlayAudio("SFX_Collect");
    Log::Info("Ad overlay closed");
    ad->Finish(true);
}

}  // namespace wyrm
