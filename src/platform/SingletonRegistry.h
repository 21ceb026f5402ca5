#pragma once

#include <functional>

namespace wyrm
{

// Every singleton class registers here on first use, so the quit path can mark them all as
// quitting and a boot can reset their class-wide state.
class SingletonRegistry
{
public:
    static void Register(std::function<void()> markQuitting, std::function<void()> reset);
    static void MarkAllQuitting();
    static void ResetAll();
};

}  // namespace wyrm
