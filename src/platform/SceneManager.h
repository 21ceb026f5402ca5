#pragma once

#include <string>
#include <string_view>

namespace wyrm
{

// The game's way to ask for a scene by name; the running engine loads it at the end of the frame.
class SceneManager
{
public:
    static void LoadScene(std::string_view name);
    static std::string ActiveSceneName();
};

}  // namespace wyrm
