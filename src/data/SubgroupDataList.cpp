/*
 * Turns the upgrade levels bought for a spawn kind into spawn level, spawn chance, time reduction
 * and double-spawn chance. The public getters read the stored lists through UpgradeLevel, which
 * makes bad indices and negative levels read as 0, so the arithmetic after it never sees a
 * negative level. The spawn-level getters check the percentage before they divide by the step
 * size. Nothing is cached, so a changed list shows in the next call.
 */
#include "data/SubgroupDataList.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace wyrm
{

namespace
{

constexpr float kSpawnRateSecondsPerLevel = 0.1f;
constexpr float kDoubleSpawnPercentPerLevel = 0.2f;

bool IsValidSpawnLevelPercent(int percent)
{
    return percent > 0 && percent <= 100;
}

// Upgrade levels bought per spawn-level step; only called with a valid percentage, so >= 1.
int LevelsPerSpawnStep(int percent)
{
    return 100 / percent;
}

}  // namespace

int SubgroupDataList::UpgradeLevel(int elementIndex, int upgradeIndex) const
{
    if (elementIndex < 0 ||
        static_cast<std::size_t>(elementIndex) >= m_AllElementUpgradeList.size())
    {
        return 0;
    }
    const std::vector<int>& levels = m_AllElementUpgradeList[elementIndex].m_UpgradeList;
    // The cast turns a negative upgradeIndex into a huge value, so this one test refuses both ends
    // of the range.
    if (static_cast<std::size_t>(upgradeIndex) >= levels.size())
    {
        return 0;
    }
    return std::max(0, levels[upgradeIndex]);
}

int SubgroupDataList::GetSpawnChanceLevel(int elementIndex) const
{
    return UpgradeLevel(elementIndex, UpgradeDataList::kSpawnLevelIndex);
}

int SubgroupDataList::GetSpawnLevel(int elementIndex, int spawnLevelPercent) const
{
    if (!IsValidSpawnLevelPercent(spawnLevelPercent))
    {
        return 1;
    }
    // With a percentage of 5 a step is 20 levels: level 47 gives 47 / 20 = 2 steps and spawn level
    // 3. The 64-bit type keeps steps + 1 from overflowing.
    const std::int64_t steps =
        GetSpawnChanceLevel(elementIndex) / LevelsPerSpawnStep(spawnLevelPercent);
    return static_cast<int>(std::min<std::int64_t>(steps + 1, std::numeric_limits<int>::max()));
}

float SubgroupDataList::GetSpawnChance(int elementIndex, int spawnLevelPercent) const
{
    if (!IsValidSpawnLevelPercent(spawnLevelPercent))
    {
        return 0.0f;
    }
    const int stepsIntoLevel =
        GetSpawnChanceLevel(elementIndex) % LevelsPerSpawnStep(spawnLevelPercent);
    // Level 47 at 5 percent is 7 levels into its step, a 35 percent chance.
    return static_cast<float>(stepsIntoLevel * spawnLevelPercent);
}

int SubgroupDataList::GetSpawnRateLevel(int elementIndex) const
{
    return UpgradeLevel(elementIndex, UpgradeDataList::kSpawnRateIndex);
}

float SubgroupDataList::GetSpawnRateReduction(int elementIndex) const
{
    return static_cast<float>(GetSpawnRateLevel(elementIndex)) * kSpawnRateSecondsPerLevel;
}

int SubgroupDataList::GetDoubleSpawnChanceLevel(int elementIndex) const
{
    return UpgradeLevel(elementIndex, UpgradeDataList::kDoubleSpawnIndex);
}

float SubgroupDataList::GetDoubleSpawnChance(int elementIndex) const
{
    return static_cast<float>(GetDoubleSpawnChanceLevel(elementIndex)) *
           kDoubleSpawnPercentPerLevel;
}

}  // namespace wyrm
