#pragma once

#include "board/ElementChoiceScreen.h"

namespace wyrm
{

class GeneralScreen;

// Lets the player choose one more element to own, after a rank-up. Owned elements are marked as
// taken and cannot be pressed; owning an element changes no area's spawn element (the switch
// screen does that). Closing right after the choice that gave the player a second element (the
// first choice after the tutorial) opens the guide to switching elements.
class UnlockNewElementScreen : public ElementChoiceScreen
{
public:
    GeneralScreen* m_SwapElementGuideScreen = nullptr;

    void OpenScreen();
    // Bound to element button `index`: owns it and closes. An element already owned or no
    // element at all is refused with a warning (the sequence of choices holds each once).
    void OnPressUnlockMonsterElement(int index);
    void CloseScreen();

private:
    // A choice was made since the screen opened.
    bool m_HasChosen = false;
};

}  // namespace wyrm
