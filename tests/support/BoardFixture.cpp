/*
 * Boots a game for the board's tests and gives them direct ways to fill, read and check its slots.
 * SetUp swaps in recorders for sound and screens around the boot, Place writes a slot and brings
 * the derived data up to date, and ExpectBoardConsistent compares displays with saved data.
 */
#include "support/BoardFixture.h"

#include "board/MonsterManager.h"
#include "board/MonsterManagerSubGroup.h"
#include "board/MonsterMeshGroup.h"
#include "core/ports/GamePorts.h"
#include "data/BoardLimits.h"
#include "data/CPlayerData.h"
#include "platform/audio/AudioDevice.h"

namespace wyrm
{

void BoardFixture::SetUp()
{
    AudioDevice::ResetStatics();
    AudioDevice::Use(&m_Audio);
    m_Game.Boot();
    m_Game.GetEngine().SetInputSource(&m_Input);
    ASSERT_TRUE(m_Game.StepUntil(
        [] { return MonsterManager::m_Instance && MonsterManager::m_Instance->m_HasInit; }));
    // Past the start-up's offline evaluation, so the board is the test's own.
    m_Game.StepSeconds(0.5);
    // Installed last, so screens requested during start-up are not recorded as if the test had
    // caused them.
    GamePorts::Use(&m_Screens);
}

void BoardFixture::TearDown()
{
    // The cast states which kind of port is being cleared, since a bare nullptr carries no type to
    // tell.
    GamePorts::Use(static_cast<BoardScreensPort*>(nullptr));
    AudioDevice::Use(nullptr);
}

void BoardFixture::Place(int area, int slot, int kind, int level)
{
    At(area, slot).SetMonsterIndexLevel(kind, level, true);
    // Income and save data are derived from the displays, so both are refreshed after the direct
    // write.
    MonsterManager::UpdateCoinPerSecond();
    MonsterManager::UpdateMonsterListSaveData();
}

MonsterMeshGroup& BoardFixture::At(int area, int slot)
{
    return *MonsterManager::m_Instance->DisplayAt(area, slot);
}

std::string BoardFixture::Describe(int area, int slot)
{
    const MonsterMeshGroup& display = At(area, slot);
    // The pickup is tested for before the kind, so a slot holding it reads "P" whatever its kind
    // says. A dragon of kind 2 and level 5 reads "2:5".
    if (display.m_IsPowerup)
    {
        return "P";
    }
    if (display.m_MonsterIndex == -1)
    {
        return "-";
    }
    return std::to_string(display.m_MonsterIndex) + ":" + std::to_string(display.m_MonsterLevel);
}

void BoardFixture::ExpectBoardConsistent()
{
    for (int area = 0; area < BoardLimits::kAreaCount; ++area)
    {
        for (int slot = 0; slot < BoardLimits::kSlotsPerArea; ++slot)
        {
            SCOPED_TRACE("area " + std::to_string(area) + " slot " + std::to_string(slot));
            const MonsterMeshGroup& display = At(area, slot);
            EXPECT_EQ(display.m_CurrentSubGroupIndex, area);
            EXPECT_EQ(display.m_CurrentSlotIndex, slot);
            EXPECT_EQ(CPlayerData::m_MonsterSaveData[area].m_MonsterIndexList[slot],
                      display.m_MonsterIndex);
            EXPECT_EQ(CPlayerData::m_MonsterSaveData[area].m_MonsterLevelList[slot],
                      display.m_MonsterLevel);
        }
    }
}

void BoardFixture::Show(int area)
{
    MonsterManager::EvaluateSwapMonsterGroup(area);
}

}  // namespace wyrm
