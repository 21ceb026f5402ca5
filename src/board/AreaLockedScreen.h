#pragma once

#include "board/GeneralScreen.h"

namespace wyrm
{

class Text;

// Opened by the next-area button while only one area is in play: it tells the player which
// battle rank opens the next area ("Reach rank 6 to open a new area"), or that all are open.
class AreaLockedScreen : public GeneralScreen
{
public:
    // The rank from which areas 1, 2 and 3 open.
    static constexpr int kAreaOpeningRanks[] = {6, 21, 40};

    Text* m_MessageText = nullptr;

    // Rewrites the message for the areas now in play, then opens.
    void OpenScreen() override;

    // The rank that opens the area after `unlockedSubgroupIndex`, or 0 when none is left.
    static int RankToOpenNextArea(int unlockedSubgroupIndex);
};

}  // namespace wyrm
