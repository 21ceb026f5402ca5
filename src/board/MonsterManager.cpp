/*
 * Runs the dragon board: it loads saved dragons into the displays of each area, spawns, merges,
 * moves and removes them, places the power-up pickup, and catches up on time spent away. The
 * displays hold the live state, and both the coin rate and the save records in CPlayerData are
 * worked out from them. Pointer calls run from drag through enter and exit to release and share
 * the static drag and hover indexes. Init has to run before anything is spawned, and offline time
 * is applied once, after Init.
 */
#include "board/MonsterManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "board/MonsterManagerSubGroup.h"
#include "board/MonsterMeshGroup.h"
#include "board/MonsterTapGroup.h"
#include "core/CEventManager.h"
#include "core/PoolingManager.h"
#include "core/SoundManager.h"
#include "core/ports/GamePorts.h"
#include "data/CPlayerData.h"
#include "economy/CGameMode.h"
#include "online/FabEvents.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/RandomStream.h"
#include "platform/Scene.h"

namespace wyrm
{
namespace
{
// Merge results of two different spawnable kinds of one level: Dark for the pairs among Fire,
// Earth and Water, Light for any of them with Air.
constexpr int kDarkMerge = 1;
constexpr int kLightMerge = 2;
constexpr int kAirKind = 3;
// Kinds above this one can still merge with their own kind through CanMerge, but CanMergeDarkLight
// refuses them.
constexpr int kLastSpawnableKind = 3;

// Null when there is no board and also when the slot is out of range, so one test covers both.
MonsterMeshGroup* ShownDisplay(int slotIndex)
{
    MonsterManager* board = MonsterManager::m_Instance;
    return board == nullptr ? nullptr
                            : board->DisplayAt(MonsterManager::m_CurrentSubGroupIndex, slotIndex);
}

bool HoldsDragon(const MonsterMeshGroup* display)
{
    return display != nullptr && display->m_MonsterIndex != -1;
}

// The upgrade row of an area; rows missing from a damaged record read as nothing bought.
const SubgroupDataList& UpgradeRowOf(int groupIndex)
{
    // The function returns a reference, so the fallback has to outlive the call; a plain local
    // would dangle.
    static const SubgroupDataList kNothingBought;
    const int row = CGameMode::GetUpgradeIsUniversal(groupIndex);
    const auto& rows = CPlayerData::m_UpgradeList;
    return (row >= 0 && row < static_cast<int>(rows.size())) ? rows[row] : kNothingBought;
}

int SpawnLevelPercent()
{
    const CGameMode* mode = CGameMode::Instance();
    return mode == nullptr ? 0 : mode->m_UpgradeSpawnLevelPercent;
}

// The value part of a coin amount rounded down to a whole number, as offers show it.
BigNumberValue FlooredIncome(BigNumberValue perSecond, int seconds)
{
    // perSecond is a copy, so the caller's rate stays as it was. After scaling, a value of 12.5
    // becomes 12 and 0.8 becomes 0, which EvaluateTimePassed treats as nothing to offer.
    BigNumberValue::Scale(perSecond, static_cast<float>(seconds));
    perSecond.value = std::floor(perSecond.value);
    return perSecond;
}
}  // namespace

void MonsterManager::Awake()
{
    if (m_Instance != nullptr && m_Instance != this)
    {
        // The first board wins. A duplicate leaves before it can replace the instance or the board
        // port.
        Object().GetScene().Destroy(Object());
        return;
    }
    m_Instance = this;
    GamePorts::Use(static_cast<BoardPort*>(this));
}

void MonsterManager::OnEnable()
{
    CEventManager::AddListener(this, &MonsterManager::CPlayer_OnEvaluateTimePassed);
}

// Paired with OnEnable: time events raised while the board is disabled do not reach it.
void MonsterManager::OnDisable()
{
    CEventManager::RemoveListener(this, &MonsterManager::CPlayer_OnEvaluateTimePassed);
}

void MonsterManager::OnDestroy()
{
    // A duplicate turned away by Awake is destroyed too; without this test it would clear the
    // instance and port of the board still in play.
    if (m_Instance == this)
    {
        m_Instance = nullptr;
        GamePorts::Use(static_cast<BoardPort*>(nullptr));
    }
}

// Fills the board from CPlayerData once; later calls return at once. Slot positions are gathered
// first because LoadSlot places each display with SlotPosition, and the coin sum comes last
// because it needs the loaded dragons.
void MonsterManager::Init()
{
    if (m_HasInit)
    {
        return;
    }
    m_HasInit = true;
    m_MonsterSlotUIPosition.clear();
    for (const MonsterTapGroup* tapGroup : m_MonsterTapGroupList)
    {
        // A tap group without a locator still adds a zero vector, so entry i keeps belonging to
        // slot i. All areas share these positions.
        m_MonsterSlotUIPosition.push_back(
            tapGroup->m_Locator ? tapGroup->m_Locator->GetTransform().WorldPosition() : Vector3{});
    }
    for (int area = 0; area < static_cast<int>(m_MonsterSubGroup.size()); ++area)
    {
        ShowArea(area, false);
        for (int slot = 0; slot < static_cast<int>(m_MonsterTapGroupList.size()); ++slot)
        {
            LoadSlot(area, slot);
        }
    }
    const int savedArea = CPlayerData::m_CurrentSubGroupIndex;
    // A saved area that does not exist falls back to the first: index 7 with five areas becomes 0.
    m_CurrentSubGroupIndex =
        (savedArea >= 0 && savedArea < static_cast<int>(m_MonsterSubGroup.size())) ? savedArea : 0;
    ShowArea(m_CurrentSubGroupIndex, true);
    GamePorts::BattleTeam().LoadSelectedDragonGroupAndSlotIndex();
    UpdateCoinPerSecond();
}

void MonsterManager::LoadSlot(int area, int slot)
{
    MonsterMeshGroup* display = DisplayAt(area, slot);
    if (display == nullptr)
    {
        return;
    }
    display->UpdateSubGroupAndSlotIndex(area, slot);
    display->SetRestPosition(SlotPosition(slot), true);
    const auto& skills = CPlayerData::m_MonsterSkillSaveData;
    if (area < static_cast<int>(skills.size()) &&
        slot < static_cast<int>(skills[area].m_MonsterList.size()))
    {
        display->SetSkillList(skills[area].m_MonsterList[slot].m_Skill);
    }
    int kind = -1;
    int level = -1;
    const auto& saved = CPlayerData::m_MonsterSaveData;
    // The two lists may differ in length. With six kinds but four levels, slot 5 fails the last
    // test and stays empty.
    if (area < static_cast<int>(saved.size()) &&
        slot < static_cast<int>(saved[area].m_MonsterIndexList.size()) &&
        slot < static_cast<int>(saved[area].m_MonsterLevelList.size()))
    {
        kind = saved[area].m_MonsterIndexList[slot];
        level = saved[area].m_MonsterLevelList[slot];
    }
    // A damaged record's kind or level outside its range is an empty slot.
    const bool valid = kind >= 0 && kind < BoardLimits::kKindCount && level >= 1 &&
                       level <= BoardLimits::kMaxLevel;
    // Kind and level are dropped together: kind 2 with level 0 is loaded as -1 and -1, so no
    // display gets half a dragon.
    display->SetMonsterIndexLevel(valid ? kind : -1, valid ? level : -1, true);
}

// The list is returned by value, so changing it does not change the board, but its pointers lead
// to the live displays. A later Move swaps entries on the board and not in such a copy.
std::vector<MonsterMeshGroup*> MonsterManager::GetMonsterMeshGroup(int index)
{
    if (m_Instance == nullptr || index < 0 ||
        index >= static_cast<int>(m_Instance->m_MonsterSubGroup.size()))
    {
        return {};
    }
    return m_Instance->m_MonsterSubGroup[index]->m_MonsterMeshList;
}

// Returns true when the requested dragon was placed, and false when the board is not ready, the
// area is locked or full, or the kind or level is out of range. The dragon takes the lowest free
// slot.
bool MonsterManager::AddMonster(int groupIndex, int monsterIndex, int monsterLevel,
                                bool evaluateDoubleSpawn)
{
    MonsterManager* board = m_Instance;
    if (board == nullptr || !board->m_HasInit || groupIndex < 0 ||
        groupIndex >= static_cast<int>(board->m_MonsterSubGroup.size()) ||
        !board->m_MonsterSubGroup[groupIndex]->m_IsUnlocked || monsterIndex < 0 ||
        monsterIndex >= BoardLimits::kKindCount || monsterLevel < 1)
    {
        return false;
    }
    // This runs before FreeSlotOf so that a waiting pickup gets its chance at a freed slot before
    // the new dragon can fill it.
    if (m_IsWaitingToSpawnPowerup && groupIndex == CPlayerData::m_CurrentSubGroupIndex)
    {
        SpawnPowerup();
    }
    const int slot = board->FreeSlotOf(groupIndex);
    if (slot < 0)
    {
        return false;
    }
    const SubgroupDataList& row = UpgradeRowOf(groupIndex);
    const int roll = Random::Gameplay().Range(0, 100);
    // The comparison is strict: a chance of 25 wins on rolls 0 to 24, and a chance of 0 never
    // wins.
    const bool levelUp = row.GetSpawnChance(monsterIndex, SpawnLevelPercent()) > roll;
    // The cap holds whether or not the roll won, so a dragon already at kMaxLevel gains nothing
    // from a level-up.
    const int level = std::min(levelUp ? monsterLevel + 1 : monsterLevel, BoardLimits::kMaxLevel);
    MonsterMeshGroup& display = *board->DisplayAt(groupIndex, slot);
    display.SetMonsterIndexLevel(monsterIndex, level, true);
    UpdateCoinPerSecond();
    // No effect for areas out of sight, nor for offline spawns: EvaluateTimePassed sets the flag
    // only after those are done.
    if (groupIndex == m_CurrentSubGroupIndex && board->m_HasEvaluatedTimePassed)
    {
        PoolingManager::ActivateObject(PoolObjectType::spawnFX, board->SlotPosition(slot), 0.0f);
    }
    UpdateMonsterListSaveData();
    if (evaluateDoubleSpawn)
    {
        const CGameMode* mode = CGameMode::Instance();
        // Halves round to even, as the lucky charm's bonus is meant to be a whole percentage.
        const float charm =
            mode == nullptr
                ? 0.0f
                : std::nearbyint(mode->m_ItemUpgradeMultiplierList.m_DoubleSpawnUpgrade);
        const int secondRoll = Random::Gameplay().Range(0, 100);
        // With a charm of 4 and a double spawn chance of 10, rolls 0 to 13 give a second dragon.
        if (charm + row.GetDoubleSpawnChance(monsterIndex) > static_cast<float>(secondRoll))
        {
            // Passing false ends the chain at one extra dragon. It starts from the requested level
            // and makes its own level-up roll. Its result is ignored: if the area is now full the
            // bonus is lost, but the first dragon still counts.
            AddMonster(groupIndex, monsterIndex, monsterLevel, false);
        }
    }
    return true;
}

// Empties the display in place rather than taking it out of its list, so the slot indexes of the
// other displays do not shift. Slot -1 means no slot and is ignored.
void MonsterManager::RemoveMonster(int groupIndex, int slotIndex)
{
    MonsterManager* board = m_Instance;
    if (board == nullptr || !board->m_HasInit || slotIndex == -1)
    {
        return;
    }
    MonsterMeshGroup* display = board->DisplayAt(groupIndex, slotIndex);
    if (HoldsDragon(display))
    {
        display->ClearMonster();
        display->SetIsDragging(false);
        display->SetIsActive(true);
        UpdateCoinPerSecond();
        PoolingManager::ActivateObject(PoolObjectType::spawnFX, board->SlotPosition(slotIndex),
                                       0.0f);
    }
    UpdateMonsterListSaveData();
}

void MonsterManager::RemoveAllMonsters()
{
    MonsterManager* board = m_Instance;
    if (board == nullptr)
    {
        return;
    }
    for (MonsterManagerSubGroup* area : board->m_MonsterSubGroup)
    {
        for (MonsterMeshGroup* display : area->m_MonsterMeshList)
        {
            display->ClearMonster();
            display->EvaluateUI();
        }
    }
    // One sum and one copy after the loops are enough, as both read the whole board.
    UpdateCoinPerSecond();
    UpdateMonsterListSaveData();
}

// Places the pickup in a random free slot of the shown area, from kFirstPowerupSlot up. Returns
// true only when a new one was placed.
bool MonsterManager::SpawnPowerup()
{
    MonsterManager* board = m_Instance;
    if (board == nullptr || !board->m_HasInit)
    {
        return false;
    }
    std::vector<int> freeSlots;
    for (int slot = kFirstPowerupSlot; slot < static_cast<int>(board->m_MonsterTapGroupList.size());
         ++slot)
    {
        const MonsterMeshGroup* display = ShownDisplay(slot);
        if (display == nullptr)
        {
            // Null here means the area's display list has ended, so higher slots would be null as
            // well.
            break;
        }
        if (display->m_IsPowerup)
        {
            // The shown area already has its pickup. The flags are brought into line with it and
            // nothing is added, even if free slots were found earlier in the loop.
            CGameMode::m_IsPowerupSpawned = true;
            m_IsWaitingToSpawnPowerup = false;
            return false;
        }
        if (display->IsEmpty())
        {
            freeSlots.push_back(slot);
        }
    }
    if (freeSlots.empty())
    {
        // Only a pickup already counted as spawned waits for room, and AddMonster tries again for
        // it. A first request on a full area simply fails.
        if (CGameMode::m_IsPowerupSpawned)
        {
            m_IsWaitingToSpawnPowerup = true;
        }
        return false;
    }
    const int slot = freeSlots[Random::Gameplay().Range(0, static_cast<int>(freeSlots.size()))];
    ShownDisplay(slot)->SetAsPowerup(true);
    // EvaluateSwapMonsterGroup uses this area and slot to find the pickup again once another area
    // is shown.
    m_PowerupSubgroupIndex = m_CurrentSubGroupIndex;
    m_PowerupCurrentSlotIndex = slot;
    CGameMode::m_IsPowerupSpawned = true;
    m_IsWaitingToSpawnPowerup = false;
    return true;
}

// Shows another area, with -1 meaning the next one in play. Returns false when nothing changes,
// including a request for the area already shown.
bool MonsterManager::EvaluateSwapMonsterGroup(int index)
{
    MonsterManager* board = m_Instance;
    if (board == nullptr || !board->m_HasInit)
    {
        return false;
    }
    const int areaCount = static_cast<int>(board->m_MonsterSubGroup.size());
    const int inPlay = std::clamp(CPlayerData::m_UnlockedSubgroupIndex + 1, 1, areaCount);
    if (index == -1)
    {
        // Wraps around the unlocked areas only: with m_UnlockedSubgroupIndex at 2, three areas are
        // in play and area 2 leads to (2 + 1) % 3 = 0. An explicit index is checked against the
        // number of existing areas instead.
        index = (m_CurrentSubGroupIndex + 1) % inPlay;
    }
    if (index < 0 || index >= areaCount || index == m_CurrentSubGroupIndex)
    {
        return false;
    }
    board->ShowArea(m_CurrentSubGroupIndex, false);
    m_CurrentSubGroupIndex = index;
    CPlayerData::m_CurrentSubGroupIndex = index;
    board->ShowArea(index, true);
    // The area can change in the middle of a drag. The slots now stand for other dragons, so their
    // merge marks are worked out again.
    EvaluateCanMergeIndicator(m_IsDragging);
    if (CGameMode::m_IsPowerupSpawned && m_PowerupSubgroupIndex != -1 &&
        m_PowerupCurrentSlotIndex != -1)
    {
        MonsterMeshGroup* pickup =
            board->DisplayAt(m_PowerupSubgroupIndex, m_PowerupCurrentSlotIndex);
        if (pickup != nullptr && pickup->m_IsPowerup)
        {
            // The pickup follows the player to the new area. SpawnPowerup looks only at the shown
            // area and overwrites the recorded place, so the old pickup has to be removed first or
            // it would stay behind as a second one.
            pickup->ForceRemovePowerup();
            SpawnPowerup();
        }
    }
    return true;
}

// Marks the slots of the shown area that the dragged dragon could merge with, or clears all marks
// when isDrag is false. It reads the static drag indexes, so they must be set before a call with
// true.
void MonsterManager::EvaluateCanMergeIndicator(bool isDrag)
{
    MonsterManager* board = m_Instance;
    if (board == nullptr)
    {
        return;
    }
    for (int slot = 0; slot < static_cast<int>(board->m_MonsterTapGroupList.size()); ++slot)
    {
        MonsterTapGroup& tapGroup = *board->m_MonsterTapGroupList[slot];
        if (!isDrag)
        {
            tapGroup.ShowCanMergeIndicator(false);
            continue;
        }
        if (CanMerge(m_DragInitSubGroupIndex, m_CurrentSubGroupIndex, m_CurrentDragIndex, slot))
        {
            tapGroup.ShowCanMergeIndicator(true);
            continue;
        }
        const int darkLight = CanMergeDarkLight(m_DragInitSubGroupIndex, m_CurrentSubGroupIndex,
                                                m_CurrentDragIndex, slot);
        if (darkLight == -1)
        {
            tapGroup.ShowCanMergeIndicator(false);
        }
        else
        {
            tapGroup.ShowCanMergeDarkLightIndicator(darkLight);
        }
    }
}

void MonsterManager::UpdateCoinPerSecond()
{
    CGameMode* mode = CGameMode::Instance();
    if (m_Instance == nullptr || mode == nullptr || s_DeferBoardTotals)
    {
        return;
    }
    // The total is rebuilt from zero, so callers need not know how much a change added or took
    // away. While s_DeferBoardTotals is set the call does nothing.
    mode->ResetCoinPerSecond();
    for (const MonsterManagerSubGroup* area : m_Instance->m_MonsterSubGroup)
    {
        for (const MonsterMeshGroup* display : area->m_MonsterMeshList)
        {
            mode->UpdateCoinPerSecond(display->m_ValuePerSecond);
        }
    }
    // Refreshed here, at the end of the sum, so the label never shows a half-built total.
    mode->UpdateCoinPerSecondText();
}

void MonsterManager::UpdateMonsterListSaveData()
{
    MonsterManager* board = m_Instance;
    if (board == nullptr || s_DeferBoardTotals)
    {
        return;
    }
    const int areaCount = static_cast<int>(board->m_MonsterSubGroup.size());
    auto& saved = CPlayerData::m_MonsterSaveData;
    auto& skills = CPlayerData::m_MonsterSkillSaveData;
    // The records only grow. With 12 saved slots and 10 displays, slots 0 to 9 are overwritten and
    // the last two are kept; slots added here start at -1, which means empty.
    saved.resize(std::max<std::size_t>(saved.size(), areaCount));
    skills.resize(std::max<std::size_t>(skills.size(), areaCount));
    for (int area = 0; area < areaCount; ++area)
    {
        const auto& displays = board->m_MonsterSubGroup[area]->m_MonsterMeshList;
        const std::size_t slots = displays.size();
        auto& kinds = saved[area].m_MonsterIndexList;
        auto& levels = saved[area].m_MonsterLevelList;
        auto& skillSlots = skills[area].m_MonsterList;
        kinds.resize(std::max(kinds.size(), slots), -1);
        levels.resize(std::max(levels.size(), slots), -1);
        skillSlots.resize(std::max(skillSlots.size(), slots));
        for (std::size_t slot = 0; slot < slots; ++slot)
        {
            kinds[slot] = displays[slot]->m_MonsterIndex;
            levels[slot] = displays[slot]->m_MonsterLevel;
            skillSlots[slot].SetSkillList(displays[slot]->m_SkillList);
        }
    }
}

void MonsterManager::OnPointerPress(int index)
{
    MonsterMeshGroup* display = ShownDisplay(index);
    if (display == nullptr || !display->m_IsPowerup)
    {
        return;
    }
    // The pickup leaves the board on press, before the screen opens, rather than on release.
    display->SetAsPowerup(false);
    GamePorts::BoardScreens().OpenPowerupScreen();
}

void MonsterManager::OnPointerDrag(int index)
{
    MonsterMeshGroup* display = ShownDisplay(index);
    // Further drag calls during the same drag are ignored, so the starting area and slot stay
    // fixed even if the shown area changes.
    if (m_IsDragging || !HoldsDragon(display))
    {
        return;
    }
    m_IsDragging = true;
    m_DragInitSubGroupIndex = m_CurrentSubGroupIndex;
    m_CurrentDragIndex = index;
    // Hover starts on the dragon's own slot, so a release before another slot is entered counts as
    // a drop at home and sends it back.
    m_CurrentHoverIndex = index;
    display->SetIsDragging(true);
    EvaluateCanMergeIndicator(true);
    GamePorts::BattleTeam().OnBoardDragStart();
}

void MonsterManager::OnPointerEnter(int index)
{
    if (index != m_CurrentDragIndex)
    {
        m_CurrentHoverIndex = index;
    }
}

void MonsterManager::OnPointerExit(int index)
{
    (void)index;
    // Leaving a slot makes the dragged dragon's own slot the target again; with no drag running,
    // this is -1.
    m_CurrentHoverIndex = m_CurrentDragIndex;
}

// Ends a tap or a drag. The slot passed in matters only for a tap; a drop uses the hover index,
// since the pointer may be released over a different slot from the one it started on.
void MonsterManager::OnPointerRelease(int index)
{
    MonsterManager* board = m_Instance;
    if (m_IsHolding || board == nullptr)
    {
        return;
    }
    // Until the tutorial is finished, a release without a drag opens no stat screen and carries on
    // to the index check below.
    if (!m_IsDragging && CPlayerData::m_HasFinishedTutorial)
    {
        MonsterMeshGroup* tapped = ShownDisplay(index);
        if (tapped != nullptr && (HoldsDragon(tapped) || tapped->m_IsPowerup))
        {
            GamePorts::BoardScreens().OpenDragonStatScreen(*tapped, m_CurrentSubGroupIndex, index);
        }
        return;
    }
    EvaluateCanMergeIndicator(false);
    m_IsDragging = false;
    // The battle team is told while the drag indexes still name the dragon; DropDraggedDragon
    // resets them to -1.
    GamePorts::BattleTeam().OnPointerRelease(m_DragInitSubGroupIndex, m_CurrentDragIndex);
    if (m_CurrentDragIndex == -1 || m_CurrentHoverIndex == -1)
    {
        return;
    }
    board->DropDraggedDragon();
}

// Decides where a dragged dragon ends up: a merge comes first, then a swap of slots if that is
// allowed, and otherwise it goes back. Both indexes are -1 afterwards whichever way it ends.
void MonsterManager::DropDraggedDragon()
{
    MonsterMeshGroup* dragged = DisplayAt(m_DragInitSubGroupIndex, m_CurrentDragIndex);
    MonsterMeshGroup* target = DisplayAt(m_CurrentSubGroupIndex, m_CurrentHoverIndex);
    // Both area and slot must match. Slot 3 of area 0 dropped on slot 3 of area 1 is a real drop.
    const bool sameSlot = m_DragInitSubGroupIndex == m_CurrentSubGroupIndex &&
                          m_CurrentDragIndex == m_CurrentHoverIndex;
    if (dragged == nullptr || target == nullptr || sameSlot || target->m_IsPowerup)
    {
        // The indexes are cleared too, so no later tap acts on a drag that has ended.
        if (dragged != nullptr)
        {
            GoBack(*dragged);
        }
        m_CurrentDragIndex = -1;
        m_CurrentHoverIndex = -1;
        return;
    }
    const int darkLight = CanMergeDarkLight(m_DragInitSubGroupIndex, m_CurrentSubGroupIndex,
                                            m_CurrentDragIndex, m_CurrentHoverIndex);
    const bool canMerge = CanMerge(m_DragInitSubGroupIndex, m_CurrentSubGroupIndex,
                                   m_CurrentDragIndex, m_CurrentHoverIndex);
    // At most one of the two can hold: CanMerge needs equal kinds and CanMergeDarkLight needs
    // different ones.
    if (darkLight != -1 || canMerge)
    {
        Merge(*dragged, *target, darkLight);
    }
    else if (m_CanDragToOtherSlot)
    {
        Move(*dragged, *target);
    }
    else
    {
        GoBack(*dragged);
    }
    m_CurrentDragIndex = -1;
    m_CurrentHoverIndex = -1;
    // Saves for Merge and Move alike, as neither does it itself. The early return above skips it
    // because no dragon changed.
    UpdateMonsterListSaveData();
}

void MonsterManager::GoBack(MonsterMeshGroup& dragged)
{
    dragged.SetIsDragging(false);
    dragged.SetRestPosition(SlotPosition(dragged.m_CurrentSlotIndex), false);
}

// The target display takes the result and the dragged one is emptied; neither changes slot. A
// darkLight of -1 asks for the plain merge, other values for the mixed one. The caller must have
// checked the pair with CanMerge or CanMergeDarkLight.
void MonsterManager::Merge(MonsterMeshGroup& dragged, MonsterMeshGroup& target, int darkLight)
{
    const bool sameArea = dragged.m_CurrentSubGroupIndex == target.m_CurrentSubGroupIndex;
    const int targetSlot = target.m_CurrentSlotIndex;
    target.SetRestPosition(SlotPosition(targetSlot), false);
    dragged.SetRestPosition(SlotPosition(dragged.m_CurrentSlotIndex), !sameArea);
    if (darkLight == -1)
    {
        target.MergeMonster();
    }
    else
    {
        target.MergeMonsterDarkLight(darkLight);
    }
    dragged.ClearMonster();
    dragged.SetIsDragging(false);
    target.SetIsActive(true);
    // The dragged display still belongs to the area where the drag began, so it is hidden if that
    // area is no longer shown.
    dragged.SetIsActive(sameArea);
    // Summed after ClearMonster, or the dragon that was used up would still earn.
    UpdateCoinPerSecond();
    SoundManager::PlayAudioPitchUp("SFX_Merge", 1.0f, 1.0f);
    PoolingManager::ActivateObject(PoolObjectType::mergeFX, SlotPosition(targetSlot), 0.0f);
}

// Swaps two displays completely: parent, rest position, stored indexes and list entry. An empty
// target is swapped in the same way, so both slots keep a display. The dragons on the board stay
// the same, so the coin rate is not summed again.
void MonsterManager::Move(MonsterMeshGroup& dragged, MonsterMeshGroup& target)
{
    // All four indexes are read before UpdateSubGroupAndSlotIndex overwrites them; the list
    // entries below need the old values.
    const int draggedArea = dragged.m_CurrentSubGroupIndex;
    const int draggedSlot = dragged.m_CurrentSlotIndex;
    const int targetArea = target.m_CurrentSubGroupIndex;
    const int targetSlot = target.m_CurrentSlotIndex;
    const bool sameArea = draggedArea == targetArea;
    GameObject* draggedParent = dragged.GetParent();
    dragged.SetParent(target.GetParent());
    target.SetParent(draggedParent);
    dragged.SetIsDragging(false);
    target.SetRestPosition(SlotPosition(draggedSlot), !sameArea);
    dragged.SetRestPosition(SlotPosition(targetSlot), false);
    target.UpdateSubGroupAndSlotIndex(draggedArea, draggedSlot);
    dragged.UpdateSubGroupAndSlotIndex(targetArea, targetSlot);
    // List position and stored indexes must agree, because DisplayAt looks up by position while
    // GoBack and Merge trust the display's own indexes.
    m_MonsterSubGroup[targetArea]->m_MonsterMeshList[targetSlot] = &dragged;
    m_MonsterSubGroup[draggedArea]->m_MonsterMeshList[draggedSlot] = &target;
    dragged.SetIsActive(true);
    // After a swap between areas the target belongs to the area out of sight, so it is hidden.
    target.SetIsActive(sameArea);
}

// True for two dragons of the same kind and level below kMaxLevel. Two empty slots also have equal
// values, which is why -1 is ruled out explicitly.
bool MonsterManager::CanMerge(int group1, int group2, int index1, int index2)
{
    // The same slot number is refused only within one area. Across areas it names two different
    // displays, and an index of -1 is caught by DisplayAt returning null.
    if (group1 == group2 && (index2 == -1 || index1 == -1 || index1 == index2))
    {
        return false;
    }
    const MonsterMeshGroup* dragged = m_Instance ? m_Instance->DisplayAt(group1, index1) : nullptr;
    const MonsterMeshGroup* target = m_Instance ? m_Instance->DisplayAt(group2, index2) : nullptr;
    if (dragged == nullptr || target == nullptr)
    {
        return false;
    }
    return dragged->m_MonsterIndex == target->m_MonsterIndex &&
           dragged->m_MonsterLevel == target->m_MonsterLevel &&
           dragged->m_MonsterLevel != BoardLimits::kMaxLevel && dragged->m_MonsterIndex != -1 &&
           target->m_MonsterLevel != -1;
}

// Returns kDarkMerge, kLightMerge or -1 for no mixed merge. The indicator and
// MergeMonsterDarkLight take this same value.
int MonsterManager::CanMergeDarkLight(int group1, int group2, int index1, int index2)
{
    if (group1 == group2 && (index2 == -1 || index1 == -1 || index1 == index2))
    {
        return -1;
    }
    const MonsterMeshGroup* dragged = m_Instance ? m_Instance->DisplayAt(group1, index1) : nullptr;
    const MonsterMeshGroup* target = m_Instance ? m_Instance->DisplayAt(group2, index2) : nullptr;
    if (dragged == nullptr || target == nullptr ||
        dragged->m_MonsterLevel != target->m_MonsterLevel ||
        dragged->m_MonsterLevel == BoardLimits::kMaxLevel || dragged->m_MonsterIndex == -1 ||
        target->m_MonsterLevel == -1)
    {
        return -1;
    }
    // Sorting the pair makes the result independent of which dragon is dragged. Kinds 2 and 0 give
    // a high of 2 and so Dark, kinds 1 and 3 give Light, and kinds 5 and 2 are refused because 5
    // is above kLastSpawnableKind.
    const int low = std::min(dragged->m_MonsterIndex, target->m_MonsterIndex);
    const int high = std::max(dragged->m_MonsterIndex, target->m_MonsterIndex);
    if (low == high || low < 0 || high > kLastSpawnableKind)
    {
        return -1;
    }
    return high == kAirKind ? kLightMerge : kDarkMerge;
}

// Changes only the display's skill slot, not its equipped list; EquipCurrentMonsterSkill updates
// both. An invalid slot is ignored.
void MonsterManager::SetCurrentMonsterSkill(ESkill skill, int skillSlotIndex, int monsterSlotIndex)
{
    MonsterMeshGroup* display = ShownDisplay(monsterSlotIndex);
    if (display != nullptr && skillSlotIndex >= 0 &&
        skillSlotIndex < static_cast<int>(display->m_SkillList.size()))
    {
        display->m_SkillList[skillSlotIndex] = skill;
    }
}

// Looks through the dragon's whole equipped list, so a skill equipped from a different skill slot
// counts too.
bool MonsterManager::IsSkillEquipped(ESkill skill, int skillSlotIndex, int monsterSlotIndex)
{
    (void)skillSlotIndex;
    const MonsterMeshGroup* display = ShownDisplay(monsterSlotIndex);
    return display != nullptr &&
           std::find(display->m_EquippedSkillList.begin(), display->m_EquippedSkillList.end(),
                     skill) != display->m_EquippedSkillList.end();
}

// Puts a skill into a slot and into the equipped list in place of the one that slot held. Returns
// false and changes nothing if the dragon already has it equipped, so the list gains no duplicates
// here.
bool MonsterManager::EquipCurrentMonsterSkill(ESkill skill, int skillSlotIndex,
                                              int monsterSlotIndex)
{
    MonsterMeshGroup* display = ShownDisplay(monsterSlotIndex);
    if (display == nullptr || skillSlotIndex < 0 ||
        skillSlotIndex >= static_cast<int>(display->m_SkillList.size()) ||
        IsSkillEquipped(skill, skillSlotIndex, monsterSlotIndex))
    {
        return false;
    }
    auto& equipped = display->m_EquippedSkillList;
    // The old skill must be looked up before the slot is overwritten, or it would stay in the
    // equipped list. If the slot's skill was not equipped, nothing is erased.
    const auto previous =
        std::find(equipped.begin(), equipped.end(), display->m_SkillList[skillSlotIndex]);
    if (previous != equipped.end())
    {
        equipped.erase(previous);
    }
    equipped.push_back(skill);
    display->m_SkillList[skillSlotIndex] = skill;
    return true;
}

// The first event to arrive is the one applied, whether it comes from the server or the device.
// Later ones only update the stored device time or log a difference.
void MonsterManager::CPlayer_OnEvaluateTimePassed(const CFabEvent_EvaluateTimePassed& evt)
{
    if (evt.m_IsServer)
    {
        // The difference is server minus device: 7200 against 7000 logs 200. The cast to long long
        // keeps the subtraction from overflowing an int.
        Log::Info("Server offline time differs from the device's by " +
                  std::to_string(static_cast<long long>(evt.m_TimePassed) - m_OfflineTimePassed) +
                  " s");
    }
    else
    {
        m_OfflineTimePassed = evt.m_TimePassed;
    }
    if (m_HasEvaluatedTimePassed)
    {
        return;
    }
    if (m_HasInit)
    {
        EvaluateTimePassed(evt.m_TimePassed);
    }
    else
    {
        StartRoutine(WaitForBoardThenEvaluate(evt.m_TimePassed));
    }
}

// Checks once a second until Init has run. The time is taken by value because the event may be
// gone when the routine resumes. If two routines are waiting, the flag in EvaluateTimePassed lets
// only one take effect.
Routine MonsterManager::WaitForBoardThenEvaluate(int timePassed)
{
    while (!m_HasInit)
    {
        co_await WaitForSeconds{1.0f};
    }
    EvaluateTimePassed(timePassed);
}

void MonsterManager::EvaluateTimePassed(int timePassed)
{
    // Returning for an unfinished tutorial leaves the flag unset, so a later event can still be
    // evaluated.
    if (m_HasEvaluatedTimePassed || !CPlayerData::m_HasFinishedTutorial)
    {
        return;
    }
    // A negative time, as from a clock set back, counts as 0.
    const int seconds = std::clamp(timePassed, 0, MaxOfflineSeconds());
    // Spawns come before income, so the whole absence is paid at the rate the board has after
    // them.
    ApplyOfflineSpawns(seconds);
    const CGameMode* mode = CGameMode::Instance();
    if (mode != nullptr)
    {
        m_OfflineGeneratedIncome = FlooredIncome(mode->GetCoinValuePerSecond(), seconds);
        if (m_OfflineGeneratedIncome.value > 0.0f)
        {
            GamePorts::BoardScreens().OpenOfflineIncomeScreen(m_OfflineGeneratedIncome);
        }
    }
    // The amount is kept only while the screen is being opened.
    m_OfflineGeneratedIncome = BigNumberValue{};
    m_HasEvaluatedTimePassed = true;
}

// Spawns for each unlocked area that has a spawn time. The board totals are put off until the end.
void MonsterManager::ApplyOfflineSpawns(int seconds)
{
    const CGameMode* mode = CGameMode::Instance();
    if (mode == nullptr)
    {
        return;
    }
    const int areaCount = std::min<int>(m_MonsterSubGroup.size(), mode->m_SpawnTime.size());
    // Every spawn would sum the whole board's income and rewrite its save mirror; the totals
    // after the last spawn are the same when worked out once at the end.
    s_DeferBoardTotals = true;
    int placed = 0;
    for (int area = 0; area < areaCount && area <= CPlayerData::m_UnlockedSubgroupIndex; ++area)
    {
        placed += SpawnOffline(*mode, area, seconds);
    }
    // Must be cleared before the two calls below, which do nothing while it is set.
    s_DeferBoardTotals = false;
    if (placed > 0)
    {
        UpdateCoinPerSecond();
        UpdateMonsterListSaveData();
    }
}

// Returns how many AddMonster calls succeeded. Extra dragons from double spawns are not counted,
// as the caller only needs to know whether the board changed.
int MonsterManager::SpawnOffline(const CGameMode& mode, int area, int seconds)
{
    const int kind =
        area < static_cast<int>(mode.m_SpawnIndex.size()) ? mode.m_SpawnIndex[area] : -1;
    if (!m_MonsterSubGroup[area]->m_IsUnlocked || kind < 0 || kind > kLastSpawnableKind)
    {
        return 0;
    }
    const float spawnTime = mode.m_SpawnTime[area];
    // Clamped as a real number first: a tiny spawn time must not overflow the count, and a spawn
    // time of 0 or less (or no number) means the timer would have filled at every chance.
    const double count =
        spawnTime > 0.0f ? std::floor(seconds / double{spawnTime}) : double{kMaxOfflineSpawns};
    const int spawns = static_cast<int>(std::clamp(count, 0.0, double{kMaxOfflineSpawns}));
    // The starting level is worked out once for all spawns; AddMonster still makes a level-up roll
    // for each.
    const int level = UpgradeRowOf(area).GetSpawnLevel(kind, SpawnLevelPercent());
    int placed = 0;
    // A full area stays full: the rest of its offline spawns are lost.
    while (placed < spawns && AddMonster(area, kind, level, true))
    {
        ++placed;
    }
    return placed;
}

// The income for the longest absence that counts, at the current rate and with no offline spawns
// added. It is zero without a game mode.
BigNumberValue MonsterManager::GetMaxOfflineEarning() const
{
    const CGameMode* mode = CGameMode::Instance();
    return mode == nullptr ? BigNumberValue{}
                           : FlooredIncome(mode->GetCoinValuePerSecond(), MaxOfflineSeconds());
}

int MonsterManager::MaxOfflineSeconds()
{
    // Negative hours count as 0, and the product is worked out in 64 bits: 600000 hours is
    // 2160000000 seconds, which does not fit an int and is cut to its maximum.
    const long long hours = std::max(CPlayerData::m_PermaOfflineMaxHour, 0);
    const long long total = hours * 3600 + kBaseOfflineSeconds;
    return static_cast<int>(std::min<long long>(total, std::numeric_limits<int>::max()));
}

// The common lookup for a slot's display. Out-of-range indexes, including the -1 used for no slot,
// give null.
MonsterMeshGroup* MonsterManager::DisplayAt(int subGroupIndex, int slotIndex) const
{
    if (subGroupIndex < 0 || subGroupIndex >= static_cast<int>(m_MonsterSubGroup.size()) ||
        slotIndex < 0)
    {
        return nullptr;
    }
    const auto& displays = m_MonsterSubGroup[subGroupIndex]->m_MonsterMeshList;
    return slotIndex < static_cast<int>(displays.size()) ? displays[slotIndex] : nullptr;
}

void MonsterManager::ShowArea(int index, bool isActive)
{
    if (index >= 0 && index < static_cast<int>(m_MonsterSubGroup.size()))
    {
        m_MonsterSubGroup[index]->SetIsActive(isActive);
    }
}

// Before Init has gathered the positions, this gives the zero vector for every slot.
Vector3 MonsterManager::SlotPosition(int slotIndex) const
{
    return (slotIndex >= 0 && slotIndex < static_cast<int>(m_MonsterSlotUIPosition.size()))
               ? m_MonsterSlotUIPosition[slotIndex]
               : Vector3{};
}

// Returns the lowest empty slot, or -1 when the area is full. The area index is not checked here,
// so the caller must do that first, as AddMonster does.
int MonsterManager::FreeSlotOf(int groupIndex) const
{
    const auto& displays = m_MonsterSubGroup[groupIndex]->m_MonsterMeshList;
    for (int slot = 0; slot < static_cast<int>(displays.size()); ++slot)
    {
        if (displays[slot]->IsEmpty())
        {
            return slot;
        }
    }
    return -1;
}

// Statics outlive the board object, so a drag, a waiting pickup or the shown area would otherwise
// carry over to the next board. A new static that holds board state needs a line here.
void MonsterManager::ResetStatics()
{
    CSingleton<MonsterManager>::ResetStatics();
    m_Instance = nullptr;
    m_CurrentSubGroupIndex = 0;
    m_DragInitSubGroupIndex = 0;
    m_CurrentDragIndex = -1;
    m_CurrentHoverIndex = -1;
    m_IsDragging = false;
    m_IsHolding = false;
    m_CanDragToOtherSlot = true;
    m_IsWaitingToSpawnPowerup = false;
    m_PowerupSubgroupIndex = -1;
    m_PowerupCurrentSlotIndex = -1;
    m_OfflineGeneratedIncome = BigNumberValue{};
    s_DeferBoardTotals = false;
}

}  // namespace wyrm
