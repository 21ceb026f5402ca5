#pragma once

#include <vector>

namespace wyrm
{

// Parallel lists of dragon kind and level. On the board one record is one area and entry i is
// slot i (-1 in both for an empty slot); in the discovered-kinds list one record is one element
// line. The save code checks both lists' lengths and values when it reads them.
struct MonsterSaveData
{
    std::vector<int> m_MonsterIndexList;
    std::vector<int> m_MonsterLevelList;

    bool operator==(const MonsterSaveData&) const = default;
};

}  // namespace wyrm
