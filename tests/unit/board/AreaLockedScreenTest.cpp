/*
 * Checks which rank the locked screen names for the highest unlocked area index.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/AreaLockedScreen.h"

namespace wyrm
{
namespace
{
TEST(AreaLockedScreenTest, NamesTheRankThatOpensTheNextArea)
{
    struct Case
    {
        std::string name;
        int m_UnlockedSubgroupIndex;
        int m_Rank;
    };
    // Out-of-range indexes act like the nearest end: -4 gives 6 as 0 does, and 99 gives 0 as 3
    // does, where no area is left to open.
    const std::vector<Case> cases = {
        {"only area 0", 0, 6},
        {"area 1 open", 1, 21},
        {"area 2 open", 2, 40},
        {"every area open", 3, 0},
        {"a damaged index below 0", -4, 6},
        {"a damaged index far above", 99, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AreaLockedScreen::RankToOpenNextArea(c.m_UnlockedSubgroupIndex), c.m_Rank);
    }
}

}  // namespace
}  // namespace wyrm
