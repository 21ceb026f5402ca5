/*
 * Offers an amount of offline income and pays it out plain or doubled. Opening stores both amounts
 * and sets m_HasOffer. The plain button goes straight to Collect, while the double button only
 * asks for an ad and the payment waits for the finished-ad event. Both ways end in Collect, which
 * clears the flag, so a second press or a late event finds no offer.
 */
#include "economy/OfflineIncomeScreen.h"

#include <charconv>

#include "core/CEventManager.h"
#include "core/SoundManager.h"
#include "core/events/PlayerEvents.h"
#include "core/ports/GamePorts.h"
#include "data/CPlayerData.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/PopupPanel.h"
#include "platform/ui/Text.h"
#include "services/AdManager.h"

namespace wyrm
{
namespace
{
// The shortest text that reads back as the same float ("1.2", not "1.200000").
std::string FloatText(float value)
{
    char buffer[32];
    // to_chars writes no terminating zero, so the string is cut at result.ptr.
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}
}  // namespace

void OfflineIncomeScreen::OnEnable()
{
    CEventManager::AddListener(this, &OfflineIncomeScreen::CPlayer_OnFinishedVideoWatchAd);
}

void OfflineIncomeScreen::OnDisable()
{
    CEventManager::RemoveListener(this, &OfflineIncomeScreen::CPlayer_OnFinishedVideoWatchAd);
}

BigNumberValue OfflineIncomeScreen::Doubled(BigNumberValue value)
{
    value.value = value.value * 2.0f;
    // 600 doubled is 1200 and becomes 1.2 one notation higher. One step is enough for a mantissa
    // below 1000, whose double stays under 2000. At MaxNotation there is no higher step, so the
    // mantissa is left as it is.
    if (value.value >= 1000.0f &&
        static_cast<std::int32_t>(value.notation) < BigNumberValue::MaxNotation)
    {
        value.value = value.value / 1000.0f;
        value.notation =
            static_cast<ENumberNotation>(static_cast<std::int32_t>(value.notation) + 1);
    }
    return value;
}

std::string OfflineIncomeScreen::IncomeText(const BigNumberValue& value)
{
    return BigNumberValue::GetCoinValueString(value, value.value < 10.0f, "", "");
}

void OfflineIncomeScreen::OpenOfflineIncomeScreen(BigNumberValue value)
{
    // The negated test also refuses NaN, which a check for 0 or less would let through.
    if (!BigNumberValue::IsValid(value) || !(value.value > 0.0f))
    {
        Log::Warning("No offline income to offer");
        return;
    }
    m_IncomeToAdd = value;
    m_IncomeDoubleToAdd = Doubled(value);
    m_HasOffer = true;
    if (m_IncomeText != nullptr)
    {
        m_IncomeText->SetText(IncomeText(m_IncomeToAdd));
    }
    if (m_IncomeDoubleText != nullptr)
    {
        m_IncomeDoubleText->SetText(IncomeText(m_IncomeDoubleToAdd));
    }
    if (m_NoAdHint != nullptr)
    {
        m_NoAdHint->SetActive(false);
    }
    Log::Info("Offline income offered: " + IncomeText(m_IncomeToAdd) + ", doubled " +
              IncomeText(m_IncomeDoubleToAdd));
    SoundManager::PlayAudio("SFX_UIChime4");
    if (m_Panel != nullptr)
    {
        m_Panel->Show();
    }
    else if (m_ScreenGroup != nullptr)
    {
        m_ScreenGroup->SetActive(true);
    }
}

void OfflineIncomeScreen::GetNormalIncome()
{
    if (m_HasOffer)
    {
        Collect(m_IncomeToAdd);
    }
}

void OfflineIncomeScreen::GetDoubleIncome()
{
    if (!m_HasOffer)
    {
        return;
    }
    // Nothing is paid here and the offer stays open, so the plain amount can still be collected.
    const bool shown = AdManager::ShowAd(EAdType::OfflineDoubleGold);
    if (m_NoAdHint != nullptr)
    {
        m_NoAdHint->SetActive(!shown);
    }
}

void OfflineIncomeScreen::CPlayer_OnFinishedVideoWatchAd(
    const CEventPlayer_FinishedVideoWatchAd& evt)
{
    if (evt.m_AdIndex != EAdType::OfflineDoubleGold || !m_HasOffer)
    {
        return;
    }
    Log::Info(FloatText(m_IncomeDoubleToAdd.value));
    Collect(m_IncomeDoubleToAdd);
}

void OfflineIncomeScreen::Collect(const BigNumberValue& amount)
{
    // Cleared first, so that nothing called below can collect the same offer again.
    m_HasOffer = false;
    CPlayerData::AddCoin(amount);
    GamePorts::IdleMode().UpdateCurrentCoinText();
    Log::Info("Offline income collected: " + IncomeText(amount));
    // The same choice as on opening: the panel if there is one, else the bare group.
    if (m_Panel != nullptr)
    {
        m_Panel->Hide();
    }
    else if (m_ScreenGroup != nullptr)
    {
        m_ScreenGroup->SetActive(false);
    }
    SoundManager::PlayAudio("SFX_Collect");
}

}  // namespace wyrm
