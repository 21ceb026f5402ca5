/*
 * Changes the listener list from inside running listeners and checks who hears which event.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/UiEvent.h"

namespace wyrm
{
namespace
{
TEST(UiEventTest, ListenersChangedWhileTheEventIsToldAreHandledSafely)
{
    UiEvent<int> event;
    std::vector<std::string> heard;
    // The ids are captured by reference because they are known only after the listener using them
    // has been added.
    int second = 0;
    int late = 0;
    event.AddListener(
        [&](int value)
        {
            heard.push_back("first " + std::to_string(value));
            // Removes the next listener and adds one: neither hears this event.
            event.RemoveListener(second);
            // Without this guard the second event would add another late listener.
            if (late == 0)
            {
                late =
                    event.AddListener([&](int v) { heard.push_back("late " + std::to_string(v)); });
            }
        });
    second = event.AddListener([&](int) { heard.push_back("second"); });
    int self = 0;
    self = event.AddListener(
        [&](int value)
        {
            event.RemoveListener(self);
            heard.push_back("self " + std::to_string(value));
        });
    EXPECT_EQ(event.AddListener({}), 0) << "an empty listener is refused";

    event.Invoke(1);
    event.Invoke(2);
    // Event 1 skips the removed second listener and the newly added late one. By event 2 the
    // self-removing listener is gone, leaving the first and the late one, hence the count of 2.
    const std::vector<std::string> expected = {"first 1", "self 1", "first 2", "late 2"};
    EXPECT_EQ(heard, expected);
    EXPECT_EQ(event.ListenerCount(), 2u);
    event.RemoveAllListeners();
    event.Invoke(3);
    EXPECT_EQ(heard.size(), expected.size());
}

}  // namespace
}  // namespace wyrm
