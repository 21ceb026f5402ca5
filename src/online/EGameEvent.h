#pragma once

namespace wyrm
{

// A limited-time game event that the title news can announce.
enum class EGameEvent
{
    NONE = -1,
    PLACEHOLDER = 0,
    FRENZYFRIDAYCRATES = 1
};

}  // namespace wyrm
