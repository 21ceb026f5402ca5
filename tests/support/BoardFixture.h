#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ports/BoardScreensPort.h"
#include "data/BigNumberValue.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/input/ScriptedInputSource.h"
#include "support/GameHarness.h"

namespace wyrm
{

class MonsterMeshGroup;

// A finished-tutorial game booted headless with its board built and empty, for tests of the
// board's rules. The board's screens are replaced by a recorder.
class BoardFixture : public ::testing::Test
{
protected:
    // Records what the board asks of its screens.
    class ScreenRecorder : public BoardScreensPort
    {
    public:
        void OpenPowerupScreen() override { ++m_PowerupScreens; }
        void OpenOfflineIncomeScreen(BigNumberValue income) override
        {
            m_OfflineOffers.push_back(income);
        }
        void OpenDragonStatScreen(MonsterMeshGroup&, int subGroupIndex, int slotIndex) override
        {
            m_DragonScreens.push_back({subGroupIndex, slotIndex});
        }
        int m_PowerupScreens = 0;
        std::vector<BigNumberValue> m_OfflineOffers;
        std::vector<std::pair<int, int>> m_DragonScreens;
    };

    void SetUp() override;
    void TearDown() override;

    // Puts a dragon into a slot directly (no spawn roll); kind -1 empties it.
    void Place(int area, int slot, int kind, int level);
    MonsterMeshGroup& At(int area, int slot);
    // "kind:level" of a slot, "-" for an empty one, "P" for the pickup.
    std::string Describe(int area, int slot);
    // Every display stands in the slot its list entry says, and the save mirror matches it.
    void ExpectBoardConsistent();
    // Shows area `area`, bypassing which areas are in play.
    void Show(int area);

    ScreenRecorder m_Screens;
    NullAudioDevice m_Audio;
    ScriptedInputSource m_Input;
    GameHarness m_Game{GameHarness::Options{.m_DeveloperMode = true}};
};

}  // namespace wyrm
