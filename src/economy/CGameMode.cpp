#include "economy/CGameMode.h"

#include "board/MonsterManager.h"
#include "core/CEventManager.h"
#include "core/CGameManager.h"
#include "core/events/PlayerEvents.h"
#include "data/CPlayerData.h"
#include "platform/GameObject.h"
#include "platform/RandomStream.h"
#include "platform/input/Input.h"
#include "platform/ui/Text.h"

namespace wyrm
{

void CGameMode::OnEnable()
{
    CEventManager::AddListener(this, &CGameMode::CPlayer_OnGameDataFinishLoaded);
}

void CGameMode::OnDisable()
{
    CEventManager::RemoveListener(this, &CGameMode::CPlayer_OnGameDataFinishLoaded);
}

void CGameMode::CPlayer_OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded& evt)
{
    (void)evt;
    // A short list (an old or damaged record) would leave areas without a spawn kind.
    if (CPlayerData::m_SpawnIndex.size() > 9)
    {
        m_SpawnIndex = CPlayerData::m_SpawnIndex;
    }
}

void CGameMode::Start()
{
    MonsterManager::UpdateCoinPerSecond();
    EvaluateBackground();
}

void CGameMode::Update()
{
    if (IsDeveloperMode())
    {
        ReadDeveloperKeys();
    }
}

void CGameMode::GoToMonsterGroup(int index)
{
    if (index != -1 && MonsterManager::EvaluateSwapMonsterGroup(index))
    {
        EvaluateBackground();
    }
}

void CGameMode::OnPressSwapMonsterGroup()
{
    if (MonsterManager::EvaluateSwapMonsterGroup(-1))
    {
        EvaluateBackground();
    }
}

void CGameMode::EvaluateBackground()
{
    for (int area = 0; area < static_cast<int>(m_AreaBackgroundList.size()); ++area)
    {
        m_AreaBackgroundList[area]->SetActive(area == MonsterManager::m_CurrentSubGroupIndex);
    }
}

void CGameMode::Debug_RemoveAllMonsterPress()
{
    if (IsDeveloperMode())
    {
        MonsterManager::RemoveAllMonsters();
    }
}

void CGameMode::DebugSpawnMonsterPress()
{
    const int area = MonsterManager::m_CurrentSubGroupIndex;
    if (IsDeveloperMode() && area >= 0 && area < static_cast<int>(m_SpawnIndex.size()))
    {
        MonsterManager::AddMonster(area, m_SpawnIndex[area], 1, true);
    }
}

void CGameMode::DebugFillBoardPress()
{
    if (!IsDeveloperMode())
    {
        return;
    }
    // Every kind at every level: a lively board to test merges, moves and the look with.
    RandomStream& random = Random::Gameplay();
    for (int area = 0; area < BoardLimits::kAreaCount; ++area)
    {
        while (MonsterManager::AddMonster(area, random.Range(0, BoardLimits::kKindCount),
                                          random.Range(1, BoardLimits::kMaxLevel + 1), false))
        {
        }
    }
}

bool CGameMode::IsDeveloperMode()
{
    // Asked without creating a game manager: a scene without one has no developer mode.
    const CGameManager* manager = CGameManager::StoredInstance();
    return manager != nullptr && manager->m_DeveloperModeEnabled;
}

void CGameMode::ReadDeveloperKeys()
{
    MonsterManager::m_IsHolding = Input::KeyHeld(EKey::F);
    if (Input::KeyPressedThisFrame(EKey::R))
    {
        Debug_RemoveAllMonsterPress();
    }
    if (Input::KeyPressedThisFrame(EKey::T))
    {
        CPlayerData::m_UpgradeList.assign(BoardLimits::kUpgradeGroupCount, SubgroupDataList{});
    }
    if (Input::KeyPressedThisFrame(EKey::S))
    {
        DebugSpawnMonsterPress();
    }
    if (Input::KeyPressedThisFrame(EKey::G))
    {
        DebugFillBoardPress();
    }
    if (Input::KeyPressedThisFrame(EKey::N) || Input::KeyPressedThisFrame(EKey::Tab))
    {
        OnPressSwapMonsterGroup();
    }
    const int step = Input::KeyPressedThisFrame(EKey::Right)  ? 1
                     : Input::KeyPressedThisFrame(EKey::Left) ? BoardLimits::kAreaCount - 1
                                                              : 0;
    if (step != 0)
    {
        GoToMonsterGroup((MonsterManager::m_CurrentSubGroupIndex + step) % BoardLimits::kAreaCount);
    }
}

BigNumberValue CGameMode::GetCoinValuePerSecond() const
{
    BigNumberValue perSecond = m_CoinValuePerSecond;
    BigNumberValue::Scale(perSecond, static_cast<float>(CPlayerData::m_PermaEarningLevel + 1));
    BigNumberValue::Scale(perSecond, m_ItemUpgradeMultiplierList.m_EarningUpgrade);
    return perSecond;
}

void CGameMode::ResetCoinPerSecond()
{
    m_CoinValuePerSecond = BigNumberValue{};
}

void CGameMode::UpdateCoinPerSecond(BigNumberValue value)
{
    BigNumberValue::Add(m_CoinValuePerSecond, value);
}

std::string CGameMode::GetCoinPerSecondText() const
{
    return BigNumberValue::GetCoinValueString(GetCoinValuePerSecond(), true, "/s", "+");
}

void CGameMode::UpdateCoinPerSecondText()
{
    if (m_CoinPerSecondText != nullptr)
    {
        m_CoinPerSecondText->SetText(GetCoinPerSecondText());
    }
}

int CGameMode::GetUpgradeIsUniversal(int groupIndex)
{
    const CGameMode* mode = Instance();
    return (mode == nullptr || mode->m_UpgradeIsUniversal) ? 0 : groupIndex;
}

void CGameMode::ResetStatics()
{
    CSingleton<CGameMode>::ResetStatics();
    m_IsPowerupSpawned = false;
}

}  // namespace wyrm
