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
    if (m_CoinText != nullptr)
    {
        m_CoinText->SetText(
            BigNumberValue::GetCoinValueString(CPlayerData::CurrentCoin(), true, "", ""));
    }
    if (m_CoinPerSecondText != nullptr)
    {
        m_CoinPerSecondText->SetText(
            "+" + BigNumberValue::GetCoinValueString(BigNumberValue{}, true, "/s", ""));
    }
    if (m_GemText != nullptr)
    {
        m_GemText->SetText(std::to_string(CPlayerData::GemAmount()));
    }
}

}  // namespace wyrm
