#pragma once

namespace wyrm
{

// The progress reports that the player state sends to analytics. Until the analytics reporter
// registers itself in GamePorts nothing is reported.
class AnalyticsPort
{
public:
    virtual ~AnalyticsPort() = default;
    virtual void ReportPlayerRank(int rank) { (void)rank; }
    virtual void ReportHighestMergeLevel(int level) { (void)level; }
    virtual void ReportElementChosen(int elementIndex) { (void)elementIndex; }
};

}  // namespace wyrm
