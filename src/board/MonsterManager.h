#pragma once

#include <vector>

#include "core/CSingleton.h"
#include "core/ports/BoardPort.h"
#include "data/BigNumberValue.h"
#include "data/ESkill.h"
#include "data/MonsterStat.h"
#include "platform/Routine.h"
#include "platform/Vector3.h"

namespace wyrm
{

class CFabEvent_EvaluateTimePassed;
class CGameMode;
class MonsterManagerSubGroup;
class MonsterMeshGroup;
class MonsterTapGroup;

// The merge board and all its rules: areas of slots sharing one set of slot positions, only the
// shown area visible. New dragons take the lowest free slot of their area; dragging a dragon
// onto one of the same kind and level merges them one level up (two different kinds of the same
// level merge into Dark or Light); other drops move or swap dragons, also across areas. The
// board sums every dragon's income for the idle mode, places the powerup pickup, applies the
// offline time once per start and keeps the board part of the player state current.
//
// Built once per start from the player state (Init); survives scene loads together with its
// areas, slots and displays, which live under its object.
class MonsterManager : public CSingleton<MonsterManager>, public BoardPort
{
public:
    // Slots below this index never receive the pickup.
    static constexpr int kFirstPowerupSlot = 10;
    // Offline spawns per area at most.
    static constexpr int kMaxOfflineSpawns = 20;
    static constexpr int kBaseOfflineSeconds = 21600;

    static inline MonsterManager* m_Instance = nullptr;
    static inline int m_CurrentSubGroupIndex = 0;
    static inline int m_DragInitSubGroupIndex = 0;
    static inline int m_CurrentDragIndex = -1;
    static inline int m_CurrentHoverIndex = -1;
    static inline bool m_IsDragging = false;
    // While set (a developer key), releases on the board are ignored.
    static inline bool m_IsHolding = false;
    // Whether a drop that is no merge may move or swap dragons (the tutorial turns it off).
    static inline bool m_CanDragToOtherSlot = true;
    static inline bool m_IsWaitingToSpawnPowerup = false;
    static inline int m_PowerupSubgroupIndex = -1;
    static inline int m_PowerupCurrentSlotIndex = -1;
    static inline BigNumberValue m_OfflineGeneratedIncome;

    std::vector<Vector3> m_MonsterSlotUIPosition;
    std::vector<MonsterTapGroup*> m_MonsterTapGroupList;
    std::vector<MonsterManagerSubGroup*> m_MonsterSubGroup;
    bool m_HasInit = false;
    bool m_HasEvaluatedTimePassed = false;
    int m_OfflineTimePassed = 0;
    // Per kind, the stat gain per level.
    std::vector<MonsterStat> m_StatIncreasePerLevelData;

    // Registers the single instance (a later one removes itself) and offers itself to start-up.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Start-up's call, 0.2 s after start.
    void InitBoard() override { Init(); }
    void Init();

    static std::vector<MonsterMeshGroup*> GetMonsterMeshGroup(int index);
    static bool AddMonster(int groupIndex, int monsterIndex, int monsterLevel,
                           bool evaluateDoubleSpawn);
    static void RemoveMonster(int groupIndex, int slotIndex);
    static void RemoveAllMonsters();
    static bool SpawnPowerup();
    // Shows area `index`, or the next area in play for -1; false when nothing changed.
    static bool EvaluateSwapMonsterGroup(int index);
    static void EvaluateCanMergeIndicator(bool isDrag);
    static void UpdateCoinPerSecond();
    static void UpdateMonsterListSaveData();

    static void OnPointerPress(int index);
    static void OnPointerDrag(int index);
    static void OnPointerEnter(int index);
    static void OnPointerExit(int index);
    static void OnPointerRelease(int index);

    // (group1, index1) is the dragged dragon, (group2, index2) the target slot.
    static bool CanMerge(int group1, int group2, int index1, int index2);
    // 1 for a Dark merge, 2 for a Light merge, -1 for none.
    static int CanMergeDarkLight(int group1, int group2, int index1, int index2);

    // Skill slots of a dragon of the shown area; none of them saves.
    static void SetCurrentMonsterSkill(ESkill skill, int skillSlotIndex, int monsterSlotIndex);
    static bool IsSkillEquipped(ESkill skill, int skillSlotIndex, int monsterSlotIndex);
    static bool EquipCurrentMonsterSkill(ESkill skill, int skillSlotIndex, int monsterSlotIndex);

    void CPlayer_OnEvaluateTimePassed(const CFabEvent_EvaluateTimePassed& evt);
    // Applies the time the game was closed, once per start and only after the tutorial:
    // dragons spawn as their timers would have, and the income is offered.
    void EvaluateTimePassed(int timePassed);
    BigNumberValue GetMaxOfflineEarning() const;
    void TutorialForceEvaluateTimePassed() { m_HasEvaluatedTimePassed = true; }
    void SetCanDragToOtherSlot(bool canDrag) { m_CanDragToOtherSlot = canDrag; }

    // The display at a board place, or nothing for a place off the board.
    MonsterMeshGroup* DisplayAt(int subGroupIndex, int slotIndex) const;
    // Seconds of offline time that count at most: six hours plus the bought hours.
    static int MaxOfflineSeconds();

    static void ResetStatics();

private:
    Routine WaitForBoardThenEvaluate(int timePassed);
    void ApplyOfflineSpawns(int seconds);
    // One area's offline spawns; how many were placed.
    int SpawnOffline(const CGameMode& mode, int area, int seconds);
    // Builds one slot's display from the saved board.
    void LoadSlot(int area, int slot);
    // The end of a drag: merge, move, or back to its slot.
    void DropDraggedDragon();
    void Merge(MonsterMeshGroup& dragged, MonsterMeshGroup& target, int mergeIndex);
    void Move(MonsterMeshGroup& dragged, MonsterMeshGroup& target);
    void GoBack(MonsterMeshGroup& dragged);
    void ShowArea(int index, bool isActive);
    Vector3 SlotPosition(int slotIndex) const;
    // The lowest free slot of an area, or -1.
    int FreeSlotOf(int groupIndex) const;

    // While set, the income sum and the save mirror wait for the end of a batch of spawns.
    static inline bool s_DeferBoardTotals = false;
};

}  // namespace wyrm
