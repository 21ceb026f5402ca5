#pragma once

#include <string>
#include <vector>

#include "data/BigNumberValue.h"
#include "economy/EPowerupType.h"
#include "platform/Component.h"
#include "services/EAdType.h"

namespace wyrm
{

class Button;
class CEventPlayer_FinishedVideoWatchAd;
class GameObject;
class Image;
class PopupPanel;
class Text;

// The screen a tapped board pickup opens: it draws one of the five powerups at random, shows its
// picture and what it brings, and grants it when the player takes it (no ad is needed); closing
// it instead uses the pickup up. Timed powerups (faster spawning, higher spawns) run in the idle
// mode for m_PowerupTime seconds; gold, gems and the crate are paid at once.
//
// The component stays enabled while its panel is hidden, because it also pays the gems of every
// finished gem ad (the gem panel's ad). Such a reward only adds the gems: a running powerup, the
// pickup timer and an open screen are left as they are.
class PowerupScreen : public Component
{
public:
    static constexpr float kTimedPowerupSeconds = 60.0f;
    static constexpr float kGoldRewardSeconds = 10000.0f;
    static constexpr int kGemReward = 10;
    // The gold text's place holder for the amount.
    static constexpr const char* kAmountMarker = "XXX";

    // --- Scene values
    GameObject* m_ScreenGroup = nullptr;
    PopupPanel* m_Panel = nullptr;
    Button* m_WatchAdButton = nullptr;
    // The take-it button.
    Button* m_NoAdButton = nullptr;
    // One picture group per EPowerupType (entry 0, None, may be missing).
    std::vector<GameObject*> m_PowerupUIGroup;
    Text* m_DescriptionText = nullptr;
    // One description term per EPowerupType.
    std::vector<std::string> m_DescriptionTerms;
    Image* m_Image = nullptr;
    Image* m_PowerupCountdownIconImage = nullptr;
    // Its term's text holds "XXX" where the amount goes.
    Text* m_GoldText = nullptr;

    // --- State
    EPowerupType m_PowerupType = EPowerupType::None;
    float m_PowerupTime = kTimedPowerupSeconds;
    BigNumberValue m_GoldRewardAmount;
    int m_GemRewardAmount = kGemReward;
    // The gold text as the scene set it (a term, or raw text when it has none).
    std::string m_OriGoldText;

    // Takes the gold text as the scene set it.
    void Start() override;
    // Hears finished ads while enabled.
    void OnEnable() override;
    void OnDisable() override;

    // The player tapped a pickup: draw a powerup, price the gold, show the panel.
    void OpenPowerupScreen();
    // The take-it button: grants the drawn powerup at once.
    void OnPressWatchAd();
    // Closing without taking it: the pickup is used up.
    void OnPressCloseScreen();
    // Grants the drawn powerup as reward kind `adType` and closes the panel; other kinds do
    // nothing.
    void StartPowerup(EAdType adType);
    // A finished gem ad pays its gems; a finished ad of a powerup's own kind grants the drawn
    // powerup while the panel is open.
    void CPlayer_OnFinishedVideoWatchAd(const CEventPlayer_FinishedVideoWatchAd& evt);

    bool IsOpen() const;
    // The reward kind that grants `type`.
    static EAdType RewardKindOf(EPowerupType type);
    // How long `type` runs: 60 s for the timed ones, 0 for the instant ones.
    static float DurationOf(EPowerupType type);

private:
    void TakeOriGoldText();
    void ShowPowerup(EPowerupType type);
    void UpdateGoldText();
    void Hide();
    void PayGems();

    bool m_HasOriGoldText = false;
};

}  // namespace wyrm
