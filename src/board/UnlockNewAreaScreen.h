#pragma once

#include "platform/Component.h"

namespace wyrm
{

class GameObject;
class Image;
class Text;

// Announces that a rank-up opened a new area: it shows the area's landscape and, on closing,
// takes the board to it. Opening also picks the new area's spawn element.
//
// The component sits on an object that stays active; m_ScreenGroup is the pop-up root it shows.
class UnlockNewAreaScreen : public Component
{
public:
    GameObject* m_ScreenGroup = nullptr;
    // Shows the new area's landscape.
    Image* m_Image = nullptr;
    // "Area 2": the new area's number as the player counts them.
    Text* m_AreaNameText = nullptr;
    int m_UnlockedAreaIndex = 0;

    // Presents the highest area in play (the caller has raised it already).
    void OpenScreen();
    void CloseScreen();
    bool IsOpen() const;
};

}  // namespace wyrm
