/*
 * Polls the player's balances and compares them with the figures last shown, which start at -1 so
 * that a first balance of 0 is still written.
 */
#include "scene/IdleHud.h"

#include <string>

#include "core/SoundManager.h"
#include "data/CPlayerData.h"
#include "platform/ui/Text.h"

namespace wyrm
{

void IdleHud::Start()
{
    SoundManager::BlendToMusic("BGM_MainMenu", 1.0f);
}

void IdleHud::Update()
{
    const BigNumberValue coins = CPlayerData::CurrentCoin();
    // Value and notation are compared together, because the same value under another notation is a
    // different amount.
    if (m_CoinText != nullptr &&
        (coins.notation != m_ShownCoins.notation || coins.value != m_ShownCoins.value))
    {
        m_ShownCoins = coins;
        m_CoinText->SetText(BigNumberValue::GetCoinValueString(coins, true, "", ""));
    }
    if (m_GemText != nullptr && CPlayerData::GemAmount() != m_ShownGems)
    {
        m_ShownGems = CPlayerData::GemAmount();
        m_GemText->SetText(std::to_string(m_ShownGems));
    }
}

}  // namespace wyrm
