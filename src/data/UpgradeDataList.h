#pragma once

#include <vector>

#include "data/BoardLimits.h"

namespace wyrm
{

// The level bought of each upgrade kind for one spawn kind of one upgrade group, by position.
// Only the first three positions are used; the rest stay 0.
struct UpgradeDataList
{
    static constexpr int kSpawnLevelIndex = 0;  // spawn level and level-up chance
    static constexpr int kSpawnRateIndex = 1;
    static constexpr int kDoubleSpawnIndex = 2;

    std::vector<int> m_UpgradeList = std::vector<int>(BoardLimits::kUpgradeKindCount, 0);

    bool operator==(const UpgradeDataList&) const = default;
};

}  // namespace wyrm
