#pragma once

#include <vector>

#include "data/BoardLimits.h"
#include "data/UpgradeDataList.h"

namespace wyrm
{

// The upgrade levels of one upgrade group, one UpgradeDataList per spawn kind, and the spawn
// figures derived from them. The spawn-level upgrade advances in steps of spawnLevelPercent
// (P, the idle mode's tuning value): every 100 / P levels bought raise the spawn level by one,
// and the levels in between give a P-percent chance each of spawning one level higher.
//
// Bad input never faults: an element index outside the list, an inner list too short to hold
// the upgrade, or a negative stored level all read as level 0; a P outside 1..100 (which would
// make the step 0 or negative) gives spawn level 1 and a 0 chance.
class SubgroupDataList
{
public:
    int GetSpawnChanceLevel(int elementIndex) const;
    // Level of newly spawned dragons: level bought / (100 / P) + 1.
    int GetSpawnLevel(int elementIndex, int spawnLevelPercent) const;
    // Percentage chance that a new dragon comes one level higher: (level mod (100 / P)) x P.
    float GetSpawnChance(int elementIndex, int spawnLevelPercent) const;
    int GetSpawnRateLevel(int elementIndex) const;
    // Seconds taken off the spawn time: 0.1 per level.
    float GetSpawnRateReduction(int elementIndex) const;
    int GetDoubleSpawnChanceLevel(int elementIndex) const;
    // Percentage chance of a second dragon with each spawn: 0.2 per level.
    float GetDoubleSpawnChance(int elementIndex) const;

    bool operator==(const SubgroupDataList&) const = default;

    std::vector<UpgradeDataList> m_AllElementUpgradeList =
        std::vector<UpgradeDataList>(BoardLimits::kUpgradeElementCount);

private:
    int UpgradeLevel(int elementIndex, int upgradeIndex) const;
};

}  // namespace wyrm
