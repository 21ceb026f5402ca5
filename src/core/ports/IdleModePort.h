#pragma once

#include <vector>

namespace wyrm
{

// What the player state asks of the idle game mode: its coin and gem labels and two of its
// tuning values. Until the idle mode registers itself in GamePorts the labels are not drawn,
// no time makes battle energy and every rank asks the fallback number of wins.
class IdleModePort
{
public:
    virtual ~IdleModePort() = default;
    virtual void UpdateCurrentCoinText() {}
    virtual void UpdateGemAmount() {}
    // Seconds of play that make one battle energy; 0 or less means "none is made".
    virtual float TimePerBattleEnergy() const { return 0.0f; }
    // Wins needed per rank, from rank 1 on.
    virtual const std::vector<int>& RankUpWinAmountRequired() const
    {
        static const std::vector<int> kNone;
        return kNone;
    }
};

}  // namespace wyrm
