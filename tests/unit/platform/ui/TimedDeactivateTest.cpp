/*
 * Checks that an object with a running timer stays active for its duration and is hidden just
 * after, in game or real time. A case runs the frames that must still show the object, then two
 * more.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/ui/TimedDeactivate.h"
#include "unit/platform/ui/UiTestScene.h"

namespace wyrm
{
namespace
{
TEST(TimedDeactivateTest, HidesItsObjectAfterItsTimeInGameOrRealTime)
{
    struct Case
    {
        const char* name;
        float seconds;
        bool realTime;
        float timeScale;
        // At half speed a frame adds 1/120 s of game time, so 0.5 s takes 60 frames: still shown
        // after 59, hidden by 61.
        int framesStillShown;  // at 60 frames per second
    };
    const std::vector<Case> cases = {
        {"one second of game time", 1.0f, false, 1.0f, 59},
        {"game time at half speed", 0.5f, false, 0.5f, 59},
        {"real time ignores the time scale", 0.5f, true, 0.0f, 29},
        {"no time at all", 0.0f, false, 1.0f, 0},
        {"a broken duration", std::nanf(""), false, 1.0f, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        UiTestScene ui;
        GameObject& toast = ui.GetScene().CreateObject("Toast");
        TimedDeactivate& timer = toast.AddComponent<TimedDeactivate>();
        timer.m_Seconds = c.seconds;
        timer.m_RealTime = c.realTime;
        Time::SetTimeScale(c.timeScale);
        ui.Frames(c.framesStillShown);
        EXPECT_TRUE(toast.ActiveSelf());
        // The second frame leaves room for rounding in the summed frame times.
        ui.Frames(2);
        EXPECT_FALSE(toast.ActiveSelf());

        // Shown again, the clock starts over.
        toast.SetActive(true);
        EXPECT_EQ(timer.Elapsed(), 0.0f);
    }
}

}  // namespace
}  // namespace wyrm
