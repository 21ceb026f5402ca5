/*
 * Draws a random reward for a pickup, shows it and hands it out. Opening fixes the gold amount and
 * the type; a button press or a finished ad of the matching kind then leads to StartPowerup. Timed
 * rewards are passed on to CGameMode, while gold, gems and treasure end the pickup there first and
 * are then paid through the player data or a queued event. Closing the screen ends the pickup
 * without a reward.
 */
#include "economy/PowerupScreen.h"

#include "core/CEventManager.h"
#include "core/SoundManager.h"
#include "core/events/PlayerEvents.h"
#include "core/ports/GamePorts.h"
#include "data/CPlayerData.h"
#include "economy/CGameMode.h"
#include "platform/GameObject.h"
#include "platform/Localisation.h"
#include "platform/Log.h"
#include "platform/RandomStream.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PopupPanel.h"
#include "platform/ui/Text.h"
#include "treasure/ECrateType.h"

namespace wyrm
{
namespace
{
// In the order of the EPowerupType values, which NameOf uses as the index. A new type needs its
// name here, or its entry is null.
constexpr const char* kTypeNames[kPowerupTypeCount] = {
    "None", "SpeedUpSpawnRate", "LevelUpSpawn", "Gold", "Gem", "Treasure"};

const char* NameOf(EPowerupType type)
{
    const int index = static_cast<int>(type);
    return index >= 0 && index < kPowerupTypeCount ? kTypeNames[index] : "None";
}

void SetActive(GameObject* object, bool active)
{
    if (object != nullptr)
    {
        object->SetActive(active);
    }
}

std::string ReplaceAll(std::string text, const std::string& marker, const std::string& with)
{
    // The search goes on behind the inserted text, so a marker inside the replacement is not
    // replaced again. The marker must not be empty, as that would match forever.
    for (std::size_t at = text.find(marker); at != std::string::npos;
         at = text.find(marker, at + with.size()))
    {
        text.replace(at, marker.size(), with);
    }
    return text;
}
}  // namespace

void PowerupScreen::Start()
{
    TakeOriGoldText();
}

// Keeps the label's term, or its plain text when it has no term, before UpdateGoldText overwrites
// the label. Opening calls this too, in case it comes before Start; the flag stops a later call
// from taking a filled-in amount as the template.
void PowerupScreen::TakeOriGoldText()
{
    if (!m_HasOriGoldText && m_GoldText != nullptr)
    {
        m_OriGoldText = m_GoldText->m_Term.empty() ? m_GoldText->m_Text : m_GoldText->m_Term;
        m_HasOriGoldText = true;
    }
}

void PowerupScreen::OnEnable()
{
    CEventManager::AddListener(this, &PowerupScreen::CPlayer_OnFinishedVideoWatchAd);
}

void PowerupScreen::OnDisable()
{
    CEventManager::RemoveListener(this, &PowerupScreen::CPlayer_OnFinishedVideoWatchAd);
}

// Both timed types share one kind, so StartPowerup still needs m_PowerupType to tell them apart.
EAdType PowerupScreen::RewardKindOf(EPowerupType type)
{
    switch (type)
    {
        case EPowerupType::SpeedUpSpawnRate:
        case EPowerupType::LevelUpSpawn:
            return EAdType::Powerup;
        case EPowerupType::Gold:
            return EAdType::Gold;
        case EPowerupType::Gem:
            return EAdType::Gem;
        case EPowerupType::Treasure:
            return EAdType::Treasure;
        case EPowerupType::None:
        case EPowerupType::MAXCOUNT:
            break;
    }
    return EAdType::None;
}

float PowerupScreen::DurationOf(EPowerupType type)
{
    return RewardKindOf(type) == EAdType::Powerup ? kTimedPowerupSeconds : 0.0f;
}

bool PowerupScreen::IsOpen() const
{
    if (m_Panel != nullptr)
    {
        return m_Panel->IsShown();
    }
    return m_ScreenGroup != nullptr && m_ScreenGroup->ActiveSelf();
}

void PowerupScreen::OpenPowerupScreen()
{
    TakeOriGoldText();
    if (CGameMode* mode = CGameMode::Instance())
    {
        // The income is read once on opening, so the amount shown is the amount paid even if the
        // income changes meanwhile.
        m_GoldRewardAmount = mode->GetCoinValuePerSecond();
    }
    if (!BigNumberValue::Scale(m_GoldRewardAmount, kGoldRewardSeconds))
    {
        Log::Warning("The gold powerup pays one second of income: more would not fit");
    }
    UpdateGoldText();
    // Starting at 1 leaves out None.
    ShowPowerup(static_cast<EPowerupType>(Random::Gameplay().Range(1, kPowerupTypeCount)));
    SetActive(m_WatchAdButton != nullptr ? &m_WatchAdButton->Object() : nullptr, false);
    SetActive(m_NoAdButton != nullptr ? &m_NoAdButton->Object() : nullptr, true);
    SoundManager::PlayAudio("SFX_UIChime4");
    if (m_Panel != nullptr)
    {
        m_Panel->Show();
    }
    else
    {
        SetActive(m_ScreenGroup, true);
    }
}

// Both lists are indexed by the type's value, so entry 0 belongs to None: Gem, value 4, turns on
// group 4 and turns off the rest. With too few terms the description keeps its old text.
void PowerupScreen::ShowPowerup(EPowerupType type)
{
    m_PowerupType = type;
    m_PowerupTime = DurationOf(type);
    const int index = static_cast<int>(type);
    for (int i = 0; i < static_cast<int>(m_PowerupUIGroup.size()); ++i)
    {
        SetActive(m_PowerupUIGroup[i], i == index);
    }
    if (m_DescriptionText != nullptr && index < static_cast<int>(m_DescriptionTerms.size()))
    {
        m_DescriptionText->SetTerm(m_DescriptionTerms[index]);
    }
    if (m_PowerupCountdownIconImage != nullptr)
    {
        m_PowerupCountdownIconImage->Object().SetActive(m_PowerupTime > 0.0f);
    }
}

void PowerupScreen::UpdateGoldText()
{
    if (m_GoldText == nullptr)
    {
        return;
    }
    const std::string amount = BigNumberValue::GetCoinValueString(
        m_GoldRewardAmount.notation, m_GoldRewardAmount.value, true, "", "");
    // The marker is replaced in a translated copy, so m_OriGoldText still has it at the next
    // opening.
    m_GoldText->SetText(ReplaceAll(Localisation::Translate(m_OriGoldText), kAmountMarker, amount));
}

void PowerupScreen::OnPressWatchAd()
{
    if (IsOpen())
    {
        StartPowerup(RewardKindOf(m_PowerupType));
    }
}

void PowerupScreen::StartPowerup(EAdType adType)
{
    Log::Info(std::string("Powerup ") + NameOf(m_PowerupType));
    CGameMode* mode = CGameMode::Instance();
    switch (adType)
    {
        case EAdType::Powerup:
            // No EndPowerup here: CGameMode holds back the next pickup until the timed effect is
            // over.
            if (mode != nullptr)
            {
                mode->StartPowerup(m_PowerupType, m_PowerupTime);
            }
            break;
        case EAdType::Gold:
            if (mode != nullptr)
            {
                mode->EndPowerup();
            }
            CPlayerData::AddCoin(m_GoldRewardAmount);
            GamePorts::IdleMode().UpdateCurrentCoinText();
            break;
        case EAdType::Gem:
            if (mode != nullptr)
            {
                mode->EndPowerup();
            }
            PayGems();
            break;
        case EAdType::Treasure:
            if (mode != nullptr)
            {
                mode->EndPowerup();
            }
            CEventManager::Queue<CEventPlayer_OpenCrateBox>(false, ECrateType::Common);
            break;
        default:
            // Returns before Hide, so a type without a reward leaves the screen open.
            return;
    }
    Hide();
    SoundManager::PlayAudio("SFX_UIChime4");
}

void PowerupScreen::CPlayer_OnFinishedVideoWatchAd(const CEventPlayer_FinishedVideoWatchAd& evt)
{
    // A gem ad (the gem panel's) pays its gems and nothing else: whatever powerup runs or is
    // on offer is left alone.
    if (evt.m_AdIndex == EAdType::Gem)
    {
        PayGems();
        return;
    }
    if (IsOpen() && evt.m_AdIndex == RewardKindOf(m_PowerupType))
    {
        StartPowerup(evt.m_AdIndex);
    }
}

void PowerupScreen::OnPressCloseScreen()
{
    // Without this check a stray close would call EndPowerup and cut short a timed powerup already
    // running.
    if (!IsOpen())
    {
        return;
    }
    if (CGameMode* mode = CGameMode::Instance())
    {
        mode->EndPowerup();
    }
    SoundManager::PlayAudio("SFX_Collect");
    Hide();
}

void PowerupScreen::Hide()
{
    if (m_Panel != nullptr)
    {
        m_Panel->Hide();
    }
    else
    {
        SetActive(m_ScreenGroup, false);
    }
}

// Shared by the gem powerup and the gem ad, so it neither hides the screen nor ends the pickup.
void PowerupScreen::PayGems()
{
    Log::Info("Powerup gems " + std::to_string(m_GemRewardAmount));
    CEventManager::Queue<CEventPlayer_AddGem>(m_GemRewardAmount);
}

}  // namespace wyrm
