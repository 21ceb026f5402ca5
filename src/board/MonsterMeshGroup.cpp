/*
 * Turns a kind and level into what a board slot shows and what its dragon earns, and moves the
 * display between finger and slot. A change of kind or level runs through
 * EvaluateAfterLevelChange, which derives income, look and skills, and EvaluateStat follows it. An
 * invalid pair takes the empty branch of each step, so no list is indexed with it. Level and
 * income labels go to touch areas shared by all board areas, so they are written only while
 * m_IsActive is set. Update does the moving, and a drag takes priority over a glide.
 */
#include "board/MonsterMeshGroup.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "battle/Skill.h"
#include "board/DragonLook.h"
#include "board/MonsterManager.h"
#include "board/MonsterTapGroup.h"
#include "board/TouchManager.h"
#include "core/CGameManager.h"
#include "core/ports/GamePorts.h"
#include "data/BoardLimits.h"
#include "economy/CGameMode.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/render/Camera.h"

namespace wyrm
{
namespace
{
// How fast a glide speeds up, per second.
constexpr float kGlideAcceleration = 5.0f;
// The last rest position counts as never set while this close to the origin (squared).
constexpr float kUnsetRestSquared = 1e-10f;

// The touch area that shows the labels of a board slot, or nothing off the board.
MonsterTapGroup* TapGroupOf(int slotIndex)
{
    // Touch areas are counted by slot alone, so the same slot in two areas gets the same one.
    // Without a board the result is null and callers skip the label.
    const MonsterManager* board = MonsterManager::m_Instance;
    if (board == nullptr || slotIndex < 0 ||
        slotIndex >= static_cast<int>(board->m_MonsterTapGroupList.size()))
    {
        return nullptr;
    }
    return board->m_MonsterTapGroupList[slotIndex];
}

bool IsFinite(const Vector3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

float SquaredLength(const Vector3& v)
{
    return v.x * v.x + v.y * v.y + v.z * v.z;
}

// Coins per second of a level-1 dragon; a broken tuning value earns nothing rather than hanging
// the notation steps (an infinite value never drops below 1000).
float BaseIncome()
{
    const CGameMode* mode = CGameMode::Instance();
    const float base = mode != nullptr ? mode->m_CoinValueEachLevel : 0.0f;
    return std::isfinite(base) && base > 0.0f ? base : 0.0f;
}

bool IsDeveloperMode()
{
    const CGameManager* manager = CGameManager::StoredInstance();
    return manager != nullptr && manager->m_DeveloperModeEnabled;
}

GameObject& RootOf(GameObject& object)
{
    GameObject* root = &object;
    while (root->Parent() != nullptr)
    {
        root = root->Parent();
    }
    return *root;
}

// Changes the parent without the object jumping on screen.
void AttachKeepingWorldPosition(GameObject& object, GameObject* parent)
{
    // The world position is read before the parent changes, because the local position means
    // another place under a new parent.
    const Vector3 world = object.GetTransform().WorldPosition();
    object.SetParent(parent);
    object.GetTransform().SetWorldPosition(world);
}
}  // namespace

void MonsterMeshGroup::Awake()
{
    m_Parent = Object().Parent();
}

void MonsterMeshGroup::Update()
{
    // Dragging is tested first, so a display picked up in mid-glide follows the finger.
    // m_IsLerpingPos stays set meanwhile.
    if (m_IsDragging)
    {
        FollowFinger();
    }
    else if (m_IsLerpingPos)
    {
        GlideToRest();
    }
}

void MonsterMeshGroup::FollowFinger()
{
    const Vector3 finger = TouchManager::GetTouchPositionUsingID(m_FingerID);
    m_MousePos = {finger.x, finger.y, kDragDepth};
    const Camera* camera = Camera::Main();
    if (camera == nullptr)
    {
        return;
    }
    Vector3 world = camera->ScreenToWorld({m_MousePos.x, m_MousePos.y}, kDragDepth);
    // The view is flat, so depth changes nothing on screen; keeping the board's depth lets the
    // glide back after the drop run in the board's plane only.
    world.z = GetTransform().WorldPosition().z;
    GetTransform().SetWorldPosition(world);
}

void MonsterMeshGroup::GlideToRest()
{
    const float deltaTime = Time::DeltaTime();
    // A frame covers the fraction deltaTime * m_LerpSpeed of the remaining distance, after raising
    // the speed. A 0.02 s frame from the default speed 5 gives 5.1 and a fraction of 0.102. The
    // clamp stops a long frame from overshooting: 1 s gives speed 10 and fraction 10, cut to 1.
    m_LerpSpeed += deltaTime * kGlideAcceleration;
    const float f = std::clamp(deltaTime * m_LerpSpeed, 0.0f, 1.0f);
    const Vector3 position = GetTransform().WorldPosition();
    Vector3 next = position + (m_RestPosition - position) * f;
    // Steps that are fractions of the remaining distance only creep closer, so the last bit is
    // snapped. The speed returns to its default for the next glide.
    if ((m_RestPosition - next).Length() < kRestDistance)
    {
        m_IsLerpingPos = false;
        m_LerpSpeed = kDefaultLerpSpeed;
        next = m_RestPosition;
    }
    GetTransform().SetWorldPosition(next);
}

bool MonsterMeshGroup::HasValidKindAndLevel() const
{
    // Level 0 passes this test, so the steps that follow have to cope with it.
    return m_MonsterIndex >= 0 && m_MonsterIndex < BoardLimits::kKindCount && m_MonsterLevel >= 0 &&
           m_MonsterLevel <= BoardLimits::kMaxLevel;
}

void MonsterMeshGroup::SetMonsterIndexLevel(int monsterIndex, int monsterLevel, bool useItemUpgrade)
{
    m_MonsterIndex = monsterIndex;
    m_MonsterLevel = monsterLevel;
    // The pair -1, -1 is the ordinary way to empty a slot and is not logged. Other values out of
    // range, such as kind 2 with level -1, are logged and become that same pair, so both fields
    // are empty together.
    if (!HasValidKindAndLevel() && (monsterIndex != -1 || monsterLevel != -1))
    {
        Log::Warning("Dragon display: kind " + std::to_string(monsterIndex) + " level " +
                     std::to_string(monsterLevel) + " is out of range, showing an empty slot");
        m_MonsterIndex = -1;
        m_MonsterLevel = -1;
    }
    EvaluateAfterLevelChange();
    // An emptied slot needs this call: without a dragon EvaluateTrueLevel returns before it writes
    // a label, so the old ones are blanked here.
    EvaluateUI();
    EvaluateStat(useItemUpgrade);
    // Tests the stored kind, not the argument, so a rejected pair leaves a pickup in place.
    // SetAsPowerup(false) would not work here, as it refuses once a dragon is present.
    if (m_IsPowerup && m_MonsterIndex != -1)
    {
        ForceRemovePowerup();
    }
}

void MonsterMeshGroup::EvaluateAfterLevelChange()
{
    EvaluateTrueLevel();
    EvaluateMesh();
    EvaluateSkill();
}

void MonsterMeshGroup::SetSkillList(const std::vector<ESkill>& skillList)
{
    if (m_SkillList.size() < static_cast<std::size_t>(BoardLimits::kSkillSlotCount))
    {
        m_SkillList.assign(BoardLimits::kSkillSlotCount, ESkill::None);
    }
    // Only the given entries are overwritten: with four slots present, a list of two replaces
    // slots 0 and 1 and leaves 2 and 3. The equipped list is not rebuilt until the next
    // EvaluateSkill.
    const std::size_t count =
        std::min(skillList.size(), static_cast<std::size_t>(BoardLimits::kSkillSlotCount));
    std::copy_n(skillList.begin(), count, m_SkillList.begin());
}

void MonsterMeshGroup::MergeMonster()
{
    if (!HasValidKindAndLevel())
    {
        return;
    }
    // The board refuses to merge level 30; a caller that does not still gets a level-30 dragon.
    m_MonsterLevel = std::min(m_MonsterLevel + 1, BoardLimits::kMaxLevel);
    // Puts the merged dragon at the remembered rest position. m_IsLerpingPos is left alone, so a
    // running glide carries on from there to m_RestPosition.
    GetTransform().SetWorldPosition(m_LastRestPosition);
    EvaluateAfterLevelChange();
    EvaluateStat(true);
    GamePorts::BoardScreens().EvaluateNewMonsterUnlocked(m_MonsterIndex, m_MonsterLevel);
    // The team is told by board place, so the area and slot fields must be current when a merge is
    // called.
    GamePorts::BattleTeam().OnDragonMerge(m_CurrentSubGroupIndex, m_CurrentSlotIndex);
}

void MonsterMeshGroup::MergeMonsterDarkLight(int mergeIndex)
{
    constexpr int kDarkKind = 4;
    constexpr int kLightKind = 5;
    if (!HasValidKindAndLevel())
    {
        return;
    }
    // The kind changes before the level step, so look, skills, stats and the unlock notice all
    // come from the new kind. A level-4 Fire dragon with mergeIndex 1 becomes a level-5 Dark one.
    if (mergeIndex == 1)
    {
        m_MonsterIndex = kDarkKind;
    }
    else if (mergeIndex == 2)
    {
        m_MonsterIndex = kLightKind;
    }
    MergeMonster();
}

void MonsterMeshGroup::ClearMonster()
{
    // With both fields at -1 the evaluation takes its empty branches: zero income, hidden visuals,
    // cleared skill slots and default stats. The area and slot fields are kept, because the battle
    // team is told by them which dragon left.
    m_MonsterIndex = -1;
    m_MonsterLevel = -1;
    EvaluateAfterLevelChange();
    EvaluateStat(false);
    m_EquippedToBattleSlotIndex = -1;
    GamePorts::BattleTeam().OnRemoveDragon(m_CurrentSubGroupIndex, m_CurrentSlotIndex);
}

void MonsterMeshGroup::SetAsPowerup(bool isPowerup)
{
    if (HasValidKindAndLevel())
    {
        return;
    }
    m_IsPowerup = isPowerup;
    m_MonsterIndex = -1;
    m_MonsterLevel = -1;
    if (MonsterTapGroup* tapGroup = TapGroupOf(m_CurrentSlotIndex))
    {
        tapGroup->SetAsPowerup(isPowerup);
    }
}

void MonsterMeshGroup::ForceRemovePowerup()
{
    m_IsPowerup = false;
    if (MonsterTapGroup* tapGroup = TapGroupOf(m_CurrentSlotIndex))
    {
        tapGroup->SetAsPowerup(false);
    }
}

void MonsterMeshGroup::UpdateSubGroupAndSlotIndex(int subGroup, int slotIndex)
{
    m_CurrentSubGroupIndex = subGroup;
    m_CurrentSlotIndex = slotIndex;
    if (m_EquippedToBattleSlotIndex != -1)
    {
        GamePorts::BattleTeam().UpdateSubGroupAndSlotIndex(m_EquippedToBattleSlotIndex, subGroup,
                                                           slotIndex);
    }
}

void MonsterMeshGroup::SetRestPosition(const Vector3& position, bool noLerp)
{
    // A target that is NaN or infinite could never come within kRestDistance, so the glide would
    // not end.
    if (!IsFinite(position))
    {
        Log::Warning("Dragon display: ignoring a rest position that is not a number");
        return;
    }
    if (noLerp)
    {
        m_RestPosition = position;
        m_LastRestPosition = position;
        m_IsLerpingPos = false;
        GetTransform().SetWorldPosition(position);
        return;
    }
    // Must run before m_RestPosition is overwritten, as it saves the old value. Moving from A to B
    // leaves A as the last position and B as the new one. On a first call the last position is
    // still zero and takes B itself, so a merge does not jump to the origin.
    m_LastRestPosition =
        SquaredLength(m_LastRestPosition) < kUnsetRestSquared ? position : m_RestPosition;
    m_RestPosition = position;
    m_IsLerpingPos = true;
}

void MonsterMeshGroup::SetIsDragging(bool isDragging)
{
    if (isDragging)
    {
        // Off its area the dragon stays in the board's painting layer, and lives through a scene
        // load as its board does.
        const GameObject& root = RootOf(Object());
        // The root is looked up before detaching; afterwards the object would be its own root and
        // the board's settings out of reach.
        Object().SetSortingOrder(root.SortingOrder());
        if (root.SurvivesSceneLoad())
        {
            Object().DontDestroyOnLoad();
        }
        AttachKeepingWorldPosition(Object(), nullptr);
        // Picked up: a little bigger than the dragons standing in their slots.
        GetTransform().SetLocalScale({kLiftScale, kLiftScale, 1.0f});
        m_FingerID = TouchManager::GetTouchFingerID();
    }
    else
    {
        // Re-attaching leaves the dragon where it was let go; SetRestPosition is what starts a
        // glide.
        AttachKeepingWorldPosition(Object(), m_Parent);
        GetTransform().SetLocalScale(Vector3::One());
        m_FingerID = -1;
    }
    m_IsDragging = isDragging;
}

void MonsterMeshGroup::SetIsActive(bool isActive)
{
    m_IsActive = isActive;
    // The touch areas may still carry the labels of the area shown before, so a display that
    // becomes active overwrites them, even when it is empty.
    if (isActive)
    {
        EvaluateUI();
    }
}

bool MonsterMeshGroup::IsEmpty() const
{
    // A pickup occupies its slot although its kind and level are -1.
    return !HasValidKindAndLevel() && !m_IsPowerup;
}

void MonsterMeshGroup::SetParent(GameObject* parent)
{
    m_Parent = parent;
    AttachKeepingWorldPosition(Object(), parent);
}

void MonsterMeshGroup::EvaluateTrueLevel()
{
    if (!HasValidKindAndLevel())
    {
        m_MonsterTrueLevel = 0;
        m_ValuePerSecond = BigNumberValue{};
        return;
    }
    BigNumberValue income{ENumberNotation::None, BaseIncome()};
    std::int64_t trueLevel = 1;
    // Income and true level double per level above 1, and income moves up one notation step when
    // it passes 1000. With a base of 5, level 8 earns 640 and level 9 reaches 1280, stored as 1.28
    // one step higher, with a true level of 256. Exactly 1000 stays in its step.
    for (int level = 2; level <= m_MonsterLevel; ++level)
    {
        income.value *= 2.0f;
        while (income.value > 1000.0f)
        {
            income.value /= 1000.0f;
            income.notation = static_cast<ENumberNotation>(static_cast<int>(income.notation) + 1);
        }
        trueLevel *= 2;
    }
    m_MonsterTrueLevel =
        static_cast<int>(std::min<std::int64_t>(trueLevel, std::numeric_limits<int>::max()));
    m_ValuePerSecond = income;
    MonsterTapGroup* tapGroup = TapGroupOf(m_CurrentSlotIndex);
    if (m_IsActive && tapGroup != nullptr)
    {
        tapGroup->SetValuePerSecond(m_ValuePerSecond);
    }
}

void MonsterMeshGroup::EvaluateMesh()
{
    if (!HasValidKindAndLevel())
    {
        if (m_MeshGroup != nullptr)
        {
            m_MeshGroup->SetActive(false);
        }
        return;
    }
    if (m_MeshGroup != nullptr)
    {
        m_MeshGroup->SetActive(true);
    }
    // All variants go off first, so the look of the previous level does not stay visible beside
    // the new one.
    for (GameObject* variant : m_MeshList)
    {
        if (variant != nullptr)
        {
            variant->SetActive(false);
        }
    }
    if (m_MeshList.empty())
    {
        return;
    }
    // Level 0 (never produced by the game) gives -1 here and shows like level 1.
    const int variant = std::max((m_MonsterLevel - 1) % static_cast<int>(m_MeshList.size()), 0);
    // Looks repeat as levels rise: with three variants, level 4 gives 3 % 3 = 0, the same as level
    // 1. SetMaterial below still receives the full level.
    if (m_MeshList[variant] != nullptr)
    {
        m_MeshList[variant]->SetActive(true);
    }
    if (variant < static_cast<int>(m_DragonLookList.size()) && m_DragonLookList[variant] != nullptr)
    {
        m_DragonLookList[variant]->SetMaterial(m_MonsterIndex, m_MonsterLevel);
    }
}

void MonsterMeshGroup::EvaluateUI()
{
    if (m_CurrentSlotIndex == -1 || !m_IsActive)
    {
        return;
    }
    MonsterTapGroup* tapGroup = TapGroupOf(m_CurrentSlotIndex);
    if (tapGroup == nullptr)
    {
        return;
    }
    const bool shown = HasValidKindAndLevel();
    tapGroup->SetMonsterIndexLevel(shown ? m_MonsterIndex : -1, shown ? m_MonsterLevel : -1);
    tapGroup->SetValuePerSecond(m_ValuePerSecond);
}

void MonsterMeshGroup::EvaluateSkill()
{
    const bool shown = HasValidKindAndLevel();
    // Emptying a display clears its slots here, so the next dragon does not inherit the skills of
    // the last one.
    if (m_SkillList.size() < static_cast<std::size_t>(BoardLimits::kSkillSlotCount) || !shown)
    {
        m_SkillList.assign(BoardLimits::kSkillSlotCount, ESkill::None);
    }
    m_UnlockedSkillList.clear();
    m_EquippedSkillList.clear();
    if (!shown)
    {
        return;
    }
    // Without a table the unlockable list is empty, so the loop below does not run and the null
    // table is not used.
    const SkillListAsset* table = Skill::Table();
    m_UnlockableSkillList =
        table != nullptr ? table->UnlockableSkills(m_MonsterIndex) : std::vector<ESkill>{};
    const bool developerMode = IsDeveloperMode();
    for (ESkill skill : m_UnlockableSkillList)
    {
        const SkillData* row = table->Find(skill);
        if (developerMode || (row != nullptr && m_MonsterLevel >= row->m_UnlockLevel))
        {
            m_UnlockedSkillList.push_back(skill);
        }
    }
    // Carried skills are collected before empty slots are filled; otherwise a skill sitting in a
    // later slot could be given to an earlier one as well.
    for (ESkill skill : m_SkillList)
    {
        if (skill != ESkill::None)
        {
            m_EquippedSkillList.push_back(skill);
        }
    }
    const auto isEquipped = [this](ESkill skill)
    {
        return std::find(m_EquippedSkillList.begin(), m_EquippedSkillList.end(), skill) !=
               m_EquippedSkillList.end();
    };
    // Each empty slot takes the first learned skill not yet carried, and adding it to the equipped
    // list makes the next search pass over it. Slots A, None, None, None with A, B and C learned
    // become A, B, C, None.
    for (ESkill& slot : m_SkillList)
    {
        if (slot != ESkill::None)
        {
            continue;
        }
        const auto learned =
            std::find_if_not(m_UnlockedSkillList.begin(), m_UnlockedSkillList.end(), isEquipped);
        if (learned != m_UnlockedSkillList.end())
        {
            slot = *learned;
            m_EquippedSkillList.push_back(slot);
        }
    }
}

void MonsterMeshGroup::EvaluateStat(bool useItemUpgrade)
{
    if (!HasValidKindAndLevel())
    {
        m_Stat.SetDefaultStat();
        return;
    }
    const MonsterManager* board = MonsterManager::m_Instance;
    // The growth list may be shorter than the number of kinds, so its size is checked too. A kind
    // without an entry is evaluated with a default MonsterStat.
    const bool hasGrowth =
        board != nullptr &&
        m_MonsterIndex < static_cast<int>(board->m_StatIncreasePerLevelData.size());
    const MonsterStat growth =
        hasGrowth ? board->m_StatIncreasePerLevelData[m_MonsterIndex] : MonsterStat{};
    const CGameMode* mode = CGameMode::Instance();
    const ArtifactUpgradeMultiplier items =
        mode != nullptr ? mode->m_ItemUpgradeMultiplierList : ArtifactUpgradeMultiplier{};
    m_Stat.EvaluateStat(m_MonsterLevel, growth, useItemUpgrade, items);
}

}  // namespace wyrm
