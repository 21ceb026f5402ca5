#include <gtest/gtest.h>

#include <algorithm>

#include "board/MonsterManager.h"
#include "board/MonsterMeshGroup.h"
#include "core/PoolingManager.h"
#include "data/BoardLimits.h"
#include "data/CPlayerData.h"
#include "economy/CGameMode.h"
#include "platform/GameObject.h"
#include "platform/input/Input.h"
#include "platform/render/DrawList.h"
#include "platform/render/SceneRenderer.h"
#include "platform/ui/Text.h"
#include "scene/BoardBuilder.h"
#include "support/BoardFixture.h"

namespace wyrm
{
namespace
{
constexpr int kFire = 0;

using BoardDragTest = BoardFixture;

bool AnyActive(const std::vector<GameObject*>& pool)
{
    return std::any_of(pool.begin(), pool.end(),
                       [](const GameObject* fx) { return fx->ActiveSelf(); });
}

// A finger drags a dragon from area 0, the next area is shown while it is held (the developer
// key), and it is dropped on its twin there: one merged dragon in area 1, with sound and effect.
TEST_F(BoardDragTest, ADragThatSwitchesAreaMidwayMergesInTheNewArea)
{
    CPlayerData::m_UnlockedSubgroupIndex = 1;
    Place(0, 5, kFire, 3);
    Place(1, 9, kFire, 3);
    const Vector2 from = BoardBuilder::SlotCanvasPoint(5);
    const Vector2 to = BoardBuilder::SlotCanvasPoint(9);
    m_Input.Press(from, 0, 0);
    for (int step = 1; step <= 12; ++step)
    {
        const float t = static_cast<float>(step) / 12.0f;
        m_Input.Move({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}, 0, step);
    }
    m_Input.Key(EKey::N, 6);
    m_Input.Release(to, 0, 14);
    m_Game.StepFrames(6);
    ASSERT_TRUE(MonsterManager::m_IsDragging);
    // The mouse (no touch screen) drags it: it follows the pointer away from its slot.
    const MonsterMeshGroup& dragged = At(0, 5);
    EXPECT_TRUE(dragged.m_IsDragging);
    EXPECT_NE(dragged.GetTransform().WorldPosition().y,
              MonsterManager::m_Instance->m_MonsterSlotUIPosition[5].y);
    m_Game.StepFrames(10);

    EXPECT_EQ(MonsterManager::m_CurrentSubGroupIndex, 1);
    EXPECT_FALSE(MonsterManager::m_IsDragging);
    EXPECT_EQ(Describe(0, 5), "-");
    EXPECT_EQ(Describe(1, 9), "0:4");
    ExpectBoardConsistent();
    const auto plays = m_Audio.Plays();
    EXPECT_TRUE(std::any_of(plays.begin(), plays.end(),
                            [](const NullAudioDevice::Call& call)
                            { return call.m_Clip == "SFX_Merge"; }));
    EXPECT_TRUE(AnyActive(PoolingManager::m_MergeFXList));
}

// A dropped dragon glides back into its slot, speeding up, and lands exactly on it.
TEST_F(BoardDragTest, ADroppedDragonGlidesBackOntoItsSlot)
{
    Place(0, 2, kFire, 1);
    Place(0, 3, kFire, 2);
    MonsterManager::m_CanDragToOtherSlot = false;
    ASSERT_TRUE(m_Input.DragObject(m_Game.GetEngine().GetScene(), "Board/Slots/Slot2",
                                   "Board/Slots/Slot3", 10));
    m_Game.StepFrames(13);
    MonsterMeshGroup& dragon = At(0, 2);
    EXPECT_TRUE(dragon.m_IsLerpingPos);
    const Vector3 home = MonsterManager::m_Instance->m_MonsterSlotUIPosition[2];
    ASSERT_TRUE(m_Game.StepUntil([&] { return !dragon.m_IsLerpingPos; }, 120));
    EXPECT_EQ(dragon.GetTransform().WorldPosition().x, home.x);
    EXPECT_EQ(dragon.GetTransform().WorldPosition().y, home.y);
    EXPECT_EQ(Describe(0, 3), "0:2");
    MonsterManager::m_CanDragToOtherSlot = true;
}

// The board with its displays lives on through a scene load, also a dragon in mid-drag.
TEST_F(BoardDragTest, TheBoardSurvivesASceneReload)
{
    Place(0, 0, kFire, 7);
    Place(0, 1, kFire, 1);
    MonsterManager::OnPointerDrag(1);
    m_Game.GetEngine().RequestSceneLoad("Start");
    m_Game.StepFrames(3);
    ASSERT_NE(MonsterManager::m_Instance, nullptr);
    EXPECT_EQ(Describe(0, 0), "0:7");
    EXPECT_FALSE(At(0, 0).Object().IsDestroyed());
    // The dragged dragon is a root object of its own while it follows the finger.
    ASSERT_NE(m_Game.Find("Dragon1"), nullptr);
    MonsterManager::OnPointerRelease(1);
    EXPECT_EQ(Describe(0, 1), "0:1");
    ASSERT_NE(m_Game.Find("Board/Areas/Area0/Dragon0"), nullptr);
    EXPECT_EQ(m_Game.Find("IdleScreen/TopBar/CoinsPerSecond")->GetComponent<Text>()->DisplayText(),
              "+1.2K/s");
    ExpectBoardConsistent();
}

// Filled by the developer action, every slot of the shown area shows its dragon's level on the
// badge and its income under it, where the slot is.
TEST_F(BoardDragTest, AFilledBoardLabelsEverySlot)
{
    CGameMode::Instance()->DebugFillBoardPress();
    m_Game.StepFrames(2);
    DrawList frame;
    SceneRenderer::BuildDrawList(m_Game.GetEngine().GetScene(), frame);
    for (int slot = 0; slot < BoardLimits::kSlotsPerArea; ++slot)
    {
        SCOPED_TRACE("slot " + std::to_string(slot));
        const std::string labels = "Board/Labels/Slot" + std::to_string(slot);
        const DrawList::Text* level = frame.FindText(labels + "/Badge/Level");
        const DrawList::Text* income = frame.FindText(labels + "/Income/Value");
        ASSERT_NE(level, nullptr);
        ASSERT_NE(income, nullptr);
        EXPECT_EQ(level->m_Text, std::to_string(At(0, slot).m_MonsterLevel));
        EXPECT_EQ(income->m_Text,
                  BigNumberValue::GetCoinValueString(At(0, slot).m_ValuePerSecond, true, "", ""));
        const Vector2 slotPoint = BoardBuilder::SlotCanvasPoint(slot);
        const Rect slotRect{slotPoint.x - BoardBuilder::kSlotSize.x * 0.5f,
                            slotPoint.y - BoardBuilder::kSlotSize.y * 0.5f,
                            BoardBuilder::kSlotSize.x, BoardBuilder::kSlotSize.y};
        EXPECT_TRUE(slotRect.Contains(level->m_Rect.Center()));
        EXPECT_TRUE(slotRect.Contains(income->m_Rect.Center()));
    }
}

}  // namespace
}  // namespace wyrm
