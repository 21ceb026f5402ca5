#pragma once

#include "data/BigNumberValue.h"

namespace wyrm
{

class MonsterMeshGroup;

// The screens the merge board opens, and the new-dragon check it reports merges to. Until the
// screens register themselves in GamePorts: a taken pickup opens nothing, the offline income
// offer is written to the log (and not paid), a tap opens no dragon screen and no merge is
// presented as new.
class BoardScreensPort
{
public:
    virtual ~BoardScreensPort() = default;
    virtual void OpenPowerupScreen() {}
    virtual void OpenOfflineIncomeScreen(BigNumberValue income);
    virtual void OpenDragonStatScreen(MonsterMeshGroup& display, int subGroupIndex, int slotIndex)
    {
        (void)display;
        (void)subGroupIndex;
        (void)slotIndex;
    }
    // A merge produced a dragon of this kind and level.
    virtual void EvaluateNewMonsterUnlocked(int kind, int level)
    {
        (void)kind;
        (void)level;
    }
};

}  // namespace wyrm
