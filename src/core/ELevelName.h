#pragma once

#include <string>

namespace wyrm
{

// The scenes a request can name; the scene loaded for a value is the value's name.
enum class ELevelName
{
    TitleDefault = -1,
    None = 0,
    Start = 1
};

inline std::string SceneNameOf(ELevelName level)
{
    switch (level)
    {
        case ELevelName::TitleDefault:
            return "TitleDefault";
        case ELevelName::Start:
            return "Start";
        default:
            return "None";
    }
}

}  // namespace wyrm
