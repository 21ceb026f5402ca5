#pragma once

#include <memory>

#include "platform/Component.h"

namespace wyrm
{

class Button;
class GameObject;
class Image;
class LocalRewardedAd;
class Text;

// The local stand-in's ad as the player sees it: a full-screen "ad" of our own that plays for
// LocalAdService::kPlaySeconds of real time with a visible countdown, after which a close button
// appears; closing the played ad earns its reward. While it is there it presents every ad the
// local service shows.
class AdOverlayScreen : public Component
{
public:
    // --- Scene values
    GameObject* m_ScreenGroup = nullptr;
    Text* m_CountdownText = nullptr;
    // Fills up while the ad plays.
    Image* m_ProgressBar = nullptr;
    Button* m_CloseButton = nullptr;

    // Presents the local service's ads while enabled.
    void OnEnable() override;
    void OnDisable() override;
    // Runs the countdown of a playing ad.
    void Update() override;

    void Present(const std::shared_ptr<LocalRewardedAd>& ad);
    // The close button: the played ad earns its reward and closes.
    void OnPressClose();

    bool IsPlaying() const { return m_Ad != nullptr; }
    // Seconds the ad still plays before it can be closed.
    float SecondsLeft() const;

private:
    void ShowRemaining();

    std::shared_ptr<LocalRewardedAd> m_Ad;
    float m_Played = 0.0f;
};

}  // namespace wyrm
