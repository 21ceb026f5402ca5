#pragma once

namespace wyrm
{

// The progress reports that the player state and the idle mode send to analytics. Until the
// analytics reporter registers itself in GamePorts nothing is reported.
class AnalyticsPort
{
public:
    virtual ~AnalyticsPort() = default;
    virtual void ReportPlayerRank(int rank) { (void)rank; }
    virtual void ReportHighestMergeLevel(int level) { (void)level; }
    virtual void ReportElementChosen(int elementIndex) { (void)elementIndex; }
    // The player is entering a battle.
    virtual void ReportGoToBattle() {}
};

}  // namespace wyrm
