/*
 * Stands in for the reward screen with one line naming the rank.
 */
#include "core/ports/RankScreensPort.h"

#include <string>

#include "platform/Log.h"

namespace wyrm
{

void RankScreensPort::OpenRankUpRewardScreen(int playerRank)
{
    Log::Info("Rank up reward for rank " + std::to_string(playerRank));
}

}  // namespace wyrm
