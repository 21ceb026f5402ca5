#pragma once

namespace wyrm
{

// The rank screens that a won battle leads to, as the idle mode sees them. Until the screens
// register themselves in GamePorts no screen opens: OpenRankUpScreen answers false, so the idle
// mode decides the new rank's unlock at once, and the reward is written to the log.
class RankScreensPort
{
public:
    virtual ~RankScreensPort() = default;
    // Shows the new rank; the screen hands over to the unlock decision when it closes. False
    // when no screen opened, so the caller decides at once.
    virtual bool OpenRankUpScreen(int newRank)
    {
        (void)newRank;
        return false;
    }
    virtual void OpenRankUpRewardScreen(int playerRank);
};

}  // namespace wyrm
