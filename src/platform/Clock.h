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
    // Stops the clock at the system's current time; from then on only AdvanceFixed moves it.
    static void FreezeAtSystemTime();
    static void AdvanceFixed(double seconds);
    static void UseSystemClock();

    static void ResetStatics();
};

}  // namespace wyrm
