#pragma once

#include "platform/Component.h"

namespace wyrm
{

class GameObject;

// A pop-up that only tells the player something (the guide to switching elements, the
// area-locked note): it opens with "SFX_UIChime4" and closes with "SFX_Collect". Its static
// helpers show and hide any screen group with the game's pop-in, so every screen of the areas
// and elements opens the same way.
//
// The component sits on an object that stays active; m_ScreenGroup is the pop-up root it shows.
class GeneralScreen : public Component
{
public:
    GameObject* m_ScreenGroup = nullptr;

    virtual void OpenScreen();
    virtual void CloseScreen();
    bool IsOpen() const { return IsGroupShown(m_ScreenGroup); }

    // Shows a screen group with its PopupPanel's pop-in (plainly when it has none); nothing for
    // a missing group.
    static void ShowGroup(GameObject* group);
    static void HideGroup(GameObject* group);
    static bool IsGroupShown(const GameObject* group);
};

}  // namespace wyrm
