/*
 * Runs the screen that sells upgrades for one element at a time. Opening picks the element of the
 * current area, and Init then fills the rows from the player's stored levels; swapping the element
 * or buying goes through Init again, so the rows are redrawn from the stored levels rather than
 * adjusted one by one. UpgradeLevelSlot is the way to a level here, both for reading it and for
 * raising it. A sale starts in a row, which passes its price and the result of its coin check to
 * OnBuyUpgrade.
 */
#include "economy/UpgradeScreen.h"

#include <limits>
#include <string>

#include "core/CEventManager.h"
#include "core/SoundManager.h"
#include "core/events/PlayerEvents.h"
#include "data/BoardLimits.h"
#include "data/CPlayerData.h"
#include "data/UpgradeDataList.h"
#include "economy/CGameMode.h"
#include "economy/UpgradeFeatureItem.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/PopupPanel.h"

namespace wyrm
{
namespace
{
template <class T>
bool InRange(const std::vector<T>& list, int index)
{
    return index >= 0 && static_cast<std::size_t>(index) < list.size();
}
}  // namespace

void UpgradeScreen::Start()
{
    if (!m_RowsReady)
    {
        InitRows();
    }
}

// Runs once, from Start or from the first Init, whichever comes first. The position in the list
// becomes the row's upgrade index, so the list order has to match the order of the stored levels.
void UpgradeScreen::InitRows()
{
    for (std::size_t i = 0; i < m_UpgradeFeatureItemList.size(); ++i)
    {
        if (UpgradeFeatureItem* row = m_UpgradeFeatureItemList[i])
        {
            row->Init(this, static_cast<int>(i));
        }
    }
    m_RowsReady = true;
}

void UpgradeScreen::OpenScreen()
{
    // The same call opens and closes: on an open screen it closes it, with the closing sound.
    if (m_IsScreenOpen)
    {
        OnPressCloseScreen();
        return;
    }
    if (const CGameMode* gameMode = CGameMode::Instance())
    {
        ScaleMenuButton(gameMode->m_MainMenuButtonLinkingUISelectedScaleUpAmount);
    }
    m_IsScreenOpen = true;
    SoundManager::PlayAudio("SFX_UIChime4");
    ShowLocks();
    // Set here because purchases and GetUpgradeLevel go by m_CurrentSpawnIndex, which Init itself
    // does not change.
    m_CurrentSpawnIndex = CurrentAreaSpawnIndex();
    Init(m_CurrentSpawnIndex);
    if (m_Panel != nullptr)
    {
        m_Panel->Show();
    }
    else if (m_ScreenGroup != nullptr)
    {
        m_ScreenGroup->SetActive(true);
    }
    CEventManager::Queue<CEventPlayer_OpenUpgradeScreen>();
}

void UpgradeScreen::OnPressCloseScreen()
{
    CloseScreen(true);
}

void UpgradeScreen::SilentCloseScreen()
{
    CloseScreen(false);
}

void UpgradeScreen::CloseScreen(bool playSound)
{
    ScaleMenuButton(1.0f);
    m_IsScreenOpen = false;
    if (playSound)
    {
        SoundManager::PlayAudio("SFX_Collect");
    }
    if (m_ScreenGroup != nullptr)
    {
        m_ScreenGroup->SetActive(false);
    }
}

void UpgradeScreen::ScaleMenuButton(float scale)
{
    if (m_MainMenuButtonLinking != nullptr)
    {
        m_MainMenuButtonLinking->GetTransform().SetLocalScale({scale, scale, 1.0f});
    }
}

void UpgradeScreen::ShowLocks()
{
    for (std::size_t i = 0; i < m_LockedImageList.size(); ++i)
    {
        if (GameObject* lock = m_LockedImageList[i])
        {
            lock->SetActive(!IsElementUnlocked(static_cast<int>(i)));
        }
    }
}

void UpgradeScreen::Init(int index)
{
    if (!m_RowsReady)
    {
        InitRows();
    }
    // EvaluateUI compares the level with m_MaxLevel, so the limit must be in place before the rows
    // are drawn.
    ApplySpawnRateLimit();
    for (std::size_t i = 0; i < m_UpgradeFeatureItemList.size(); ++i)
    {
        if (UpgradeFeatureItem* row = m_UpgradeFeatureItemList[i])
        {
            const int* level = UpgradeLevelSlot(index, static_cast<int>(i));
            row->EvaluateUI(level != nullptr ? *level : 0);
        }
    }
    for (std::size_t i = 0; i < m_ElementTabHighlightList.size(); ++i)
    {
        if (GameObject* highlight = m_ElementTabHighlightList[i])
        {
            highlight->SetActive(static_cast<int>(i) == index);
        }
    }
    if (m_BackgroundImage != nullptr && InRange(m_BGSpriteList, index))
    {
        m_BackgroundImage->m_Painter = m_BGSpriteList[index];
    }
}

void UpgradeScreen::OnPressSwapElement(int index)
{
    SoundManager::PlayAudio("SFX_UIChime3");
    // A locked or out-of-range element leaves the selection as it is; only the sound plays.
    if (IsElementUnlocked(index))
    {
        m_CurrentSpawnIndex = index;
        Init(index);
    }
}

void UpgradeScreen::OnSwapMonsterGroup()
{
    SoundManager::PlayAudio("SFX_UIChime3");
    Init(m_CurrentSpawnIndex);
}

bool UpgradeScreen::MaySell(int upgradeIndex) const
{
    if (InRange(m_UpgradeFeatureItemList, upgradeIndex) &&
        m_UpgradeFeatureItemList[upgradeIndex] != nullptr &&
        !m_UpgradeFeatureItemList[upgradeIndex]->CanBuy())
    {
        Log::Warning("OnBuyUpgrade refused: upgrade " + std::to_string(upgradeIndex) +
                     " is at its maximum or has no price");
        return false;
    }
    const int* level = UpgradeLevelSlot(m_CurrentSpawnIndex, upgradeIndex);
    // The largest int is refused because a purchase adds 1 to the level. Passing this check also
    // promises OnBuyUpgrade a slot it can dereference.
    if (level == nullptr || *level == std::numeric_limits<int>::max())
    {
        Log::Warning("OnBuyUpgrade refused: upgrade " + std::to_string(upgradeIndex) +
                     " of element " + std::to_string(m_CurrentSpawnIndex) +
                     " has no level that can rise");
        return false;
    }
    return true;
}

void UpgradeScreen::OnBuyUpgrade(bool hasEnoughCoin, BigNumberValue price, int upgradeIndex)
{
    if (!MaySell(upgradeIndex))
    {
        return;
    }
    if (hasEnoughCoin)
    {
        SoundManager::PlayAudio("SFX_UIChime3");
        CPlayerData::ReduceCoin(price);
        int& level = *UpgradeLevelSlot(m_CurrentSpawnIndex, upgradeIndex);
        // A negative stored level counts as 0, as it does on the row, so -3 becomes 1. Init has to
        // follow, as it reads the new level for the texts and the next price.
        level = std::max(0, level) + 1;
        Init(m_CurrentSpawnIndex);
        if (CGameMode* gameMode = CGameMode::Instance())
        {
            gameMode->EvaluateUpgradeStat();
        }
        Log::Info("OnBuyUpgrade enough coin");
    }
    else
    {
        Log::Info("OnBuyUpgrade not enough coin");
    }
    // Queued for a sale and for too few coins alike; a refusal by MaySell returns before it.
    CEventManager::Queue<CEventPlayer_OnBuyUpgrade>(upgradeIndex);
}

int UpgradeScreen::GetUpgradeLevel(int upgradeIndex) const
{
    const int* level = UpgradeLevelSlot(m_CurrentSpawnIndex, upgradeIndex);
    return level != nullptr ? std::max(0, *level) : 0;
}

bool UpgradeScreen::IsElementUnlocked(int index)
{
    return index >= 0 && index < BoardLimits::kSpawnableKindCount &&
           InRange(CPlayerData::m_UnlockedDragonElement, index) &&
           CPlayerData::m_UnlockedDragonElement[index];
}

// Falls back to element 0 when there is no game mode, or when the area or its element is out of
// range.
int UpgradeScreen::CurrentAreaSpawnIndex()
{
    const CGameMode* gameMode = CGameMode::Instance();
    const int area = CPlayerData::m_CurrentSubGroupIndex;
    if (gameMode == nullptr || !InRange(gameMode->m_SpawnIndex, area))
    {
        return 0;
    }
    const int spawnIndex = gameMode->m_SpawnIndex[area];
    return spawnIndex >= 0 && spawnIndex < BoardLimits::kSpawnableKindCount ? spawnIndex : 0;
}

// The current area picks the group, then spawnIndex the element and upgradeIndex the level; an
// index out of range at any step gives null. The pointer leads into the player's own lists, so
// writing through it changes the stored level, and it must not be kept across a change in the size
// of those lists.
int* UpgradeScreen::UpgradeLevelSlot(int spawnIndex, int upgradeIndex)
{
    const int group = CGameMode::GetUpgradeIsUniversal(CPlayerData::m_CurrentSubGroupIndex);
    if (!InRange(CPlayerData::m_UpgradeList, group))
    {
        return nullptr;
    }
    auto& elements = CPlayerData::m_UpgradeList[group].m_AllElementUpgradeList;
    if (!InRange(elements, spawnIndex) ||
        !InRange(elements[spawnIndex].m_UpgradeList, upgradeIndex))
    {
        return nullptr;
    }
    return &elements[spawnIndex].m_UpgradeList[upgradeIndex];
}

void UpgradeScreen::ApplySpawnRateLimit()
{
    const CGameMode* gameMode = CGameMode::Instance();
    if (gameMode != nullptr && InRange(m_UpgradeFeatureItemList, UpgradeDataList::kSpawnRateIndex))
    {
        if (UpgradeFeatureItem* row = m_UpgradeFeatureItemList[UpgradeDataList::kSpawnRateIndex])
        {
            row->m_MaxLevel = gameMode->MaxSpawnRateLevel();
        }
    }
}

}  // namespace wyrm
