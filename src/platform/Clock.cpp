/*
 * Answers what time it is from two shared settings: an optional pinned instant that replaces the
 * system clock, and an offset added to whichever of the two is in use. Changing one setting leaves
 * the other alone; ResetStatics clears both.
 */
#include "platform/Clock.h"

#include <chrono>
#include <optional>

namespace wyrm
{
namespace
{
struct ClockState
{
    double m_OffsetSeconds = 0.0;
    std::optional<DateTime> m_Fixed;
};

ClockState& State()
{
    static ClockState state;
    return state;
}

DateTime SystemNow()
{
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnixMilliseconds(
        std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}
}  // namespace

DateTime Clock::UtcNow()
{
    const ClockState& state = State();
    const DateTime base = state.m_Fixed ? *state.m_Fixed : SystemNow();
    // The offset shifts a pinned time as well: pinned at 12:00:00 with an offset of 60, this
    // returns 12:01:00.
    return state.m_OffsetSeconds == 0.0 ? base : base.PlusSeconds(state.m_OffsetSeconds);
}

void Clock::SetOffsetSeconds(double seconds)
{
    State().m_OffsetSeconds = seconds;
}

void Clock::SetFixed(DateTime now)
{
    State().m_Fixed = now;
}

void Clock::FreezeAtSystemTime()
{
    State().m_Fixed = SystemNow();
}

void Clock::AdvanceFixed(double seconds)
{
    ClockState& state = State();
    // With no pinned time there is nothing to move, and the call has no effect.
    if (state.m_Fixed)
    {
        state.m_Fixed = state.m_Fixed->PlusSeconds(seconds);
    }
}

void Clock::UseSystemClock()
{
    State().m_Fixed.reset();
}

void Clock::ResetStatics()
{
    State() = ClockState{};
}

}  // namespace wyrm
