#pragma once

#include <vector>

#include "data/BigNumberValue.h"
#include "data/ESkill.h"
#include "data/MonsterStat.h"
#include "platform/Component.h"
#include "platform/Vector3.h"

namespace wyrm
{

class DragonLook;
class GameObject;

// The one dragon display of the game: it stands for a dragon of a kind and level and derives
// everything else from them — income per second, true level (its weight in merges), which look
// is shown, the skills it has learned and carries, and its stats. On the board every slot of
// every area has one; the display of the shown area writes its level and income into its slot's
// touch area. While dragged it follows a finger; after a drop it glides to its rest position,
// speeding up as it goes.
//
// Kinds: 0 Fire, 1 Earth, 2 Water, 3 Air, 4 Dark, 5 Light, -1 empty. Levels 1..30, -1 empty. A
// kind or level outside its range (a corrupt caller) is shown as an empty display, so no list is
// ever indexed with it.
class MonsterMeshGroup : public Component
{
public:
    static constexpr float kDefaultLerpSpeed = 5.0f;
    // A glide ends (and snaps) this close to the rest position.
    static constexpr float kRestDistance = 0.1f;
    // Depth of the finger point when a dragged dragon follows it.
    static constexpr float kDragDepth = 100.0f;
    // Size of a dragged dragon against one standing in its slot.
    static constexpr float kLiftScale = 1.15f;

    int m_MonsterLevel = -1;
    // 2^(level - 1), 0 when empty; -1 before the first evaluation.
    int m_MonsterTrueLevel = -1;
    BigNumberValue m_ValuePerSecond;
    int m_MonsterIndex = -1;
    // Root of the visuals; shown only while a dragon is present.
    GameObject* m_MeshGroup = nullptr;
    // On the board: the display belongs to the shown area and writes into its slot's labels.
    bool m_IsActive = false;
    bool m_IsPowerup = false;
    // Where the display returns after a drag; its own parent when it was created.
    GameObject* m_Parent = nullptr;
    // The look variants, one shown at a time, and the look setter of each.
    std::vector<GameObject*> m_MeshList;
    std::vector<DragonLook*> m_DragonLookList;
    MonsterStat m_Stat;
    std::vector<ESkill> m_SkillList = std::vector<ESkill>(4, ESkill::None);
    std::vector<ESkill> m_UnlockableSkillList;
    std::vector<ESkill> m_UnlockedSkillList;
    std::vector<ESkill> m_EquippedSkillList;
    // The battle-team slot (0..2) holding this dragon, or -1.
    int m_EquippedToBattleSlotIndex = -1;
    int m_CurrentSubGroupIndex = -1;
    int m_CurrentSlotIndex = -1;
    bool m_IsDragging = false;
    bool m_IsLerpingPos = false;
    float m_LerpSpeed = kDefaultLerpSpeed;
    int m_FingerID = -1;
    // Last finger point: reference-canvas pixels, with the drag depth as z.
    Vector3 m_MousePos;
    Vector3 m_RestPosition;
    Vector3 m_LastRestPosition;

    // Takes its own parent as the parent to return to.
    void Awake() override;
    // Follows the finger while dragged, else glides towards the rest position.
    void Update() override;

    // Sets kind and level and derives income, look, labels, skills and stats (with the item
    // bonuses when useItemUpgrade: the player's own dragons). A dragon replaces a pickup.
    void SetMonsterIndexLevel(int monsterIndex, int monsterLevel, bool useItemUpgrade);
    // Copies up to four saved skill slots in (a list of three or fewer first becomes four
    // empty slots).
    void SetSkillList(const std::vector<ESkill>& skillList);
    // One level up, the same kind.
    void MergeMonster();
    // One level up, turning Dark (1) or Light (2); any other value keeps the kind.
    void MergeMonsterDarkLight(int mergeIndex);
    // Empties the display and drops it from the battle team.
    void ClearMonster();
    // Shows or takes away the powerup pickup; refused while a dragon is shown.
    void SetAsPowerup(bool isPowerup);
    void ForceRemovePowerup();
    // Its place on the board; a team dragon tells the battle-team selector where it went.
    void UpdateSubGroupAndSlotIndex(int subGroup, int slotIndex);
    // noLerp places the display at once; otherwise it glides there, remembering the previous
    // rest position (the first time: the new one).
    void SetRestPosition(const Vector3& position, bool noLerp);
    // Detaches from the parent and follows the newest finger (true), or re-attaches (false).
    void SetIsDragging(bool isDragging);
    void SetIsActive(bool isActive);
    bool IsEmpty() const;
    GameObject* GetParent() const { return m_Parent; }
    void SetParent(GameObject* parent);

    void EvaluateTrueLevel();
    void EvaluateMesh();
    // Writes kind, level and income into the slot's touch area, when on the shown area.
    void EvaluateUI();
    void EvaluateSkill();
    void EvaluateStat(bool useItemUpgrade);

private:
    void EvaluateAfterLevelChange();
    void FollowFinger();
    void GlideToRest();
    bool HasValidKindAndLevel() const;
};

}  // namespace wyrm
