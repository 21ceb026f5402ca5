#pragma once

#include <functional>

#include "platform/DateTime.h"

namespace wyrm
{

// The game's UTC "now". The system clock by default; the headless driver shifts it
// (--clock-offset) and tests pin it to a fixed instant that only they move.
class Clock
{
public:
    static DateTime UtcNow();

    static void SetOffsetSeconds(double seconds);
    static void SetFixed(DateTime now);
    static void AdvanceFixed(double seconds);
    static void UseSystemClock();

    static void ResetStatics();
};

}  // namespace wyrm
