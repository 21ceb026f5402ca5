#pragma once

#include "board/ElementChoiceScreen.h"

namespace wyrm
{

// Lets the player choose which owned element the shown area spawns. Elements not owned carry a
// lock and cannot be pressed; dragons already on the board keep their kind.
class SwitchElementScreen : public ElementChoiceScreen
{
public:
    void OpenScreen();
    // Bound to element button `index`: the shown area spawns it from now on, then the screen
    // closes. An element not owned is refused (its button is not usable anyway).
    void OnPressSwitchSpawnMonsterElement(int index);
    void CloseScreen();
};

}  // namespace wyrm
