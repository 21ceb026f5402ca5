#pragma once

#include <vector>

#include "platform/Component.h"

namespace wyrm
{

class Button;
class GameObject;

// What the two element screens share: one card per spawnable element (0 Fire, 1 Earth,
// 2 Water, 3 Air) with a highlight, a lock mark and a button, the highlight of the shown area's
// spawn element, and the owned-element questions. Lists may be shorter than four or hold
// missing entries; those elements are simply not shown.
//
// The component sits on an object that stays active; m_ScreenGroup is the pop-up root it shows.
class ElementChoiceScreen : public Component
{
public:
    static constexpr int kElementCount = 4;

    GameObject* m_ScreenGroup = nullptr;
    std::vector<GameObject*> m_CurrentIndexHighlightList;
    std::vector<GameObject*> m_LockedImageList;
    std::vector<Button*> m_ButtonList;

    // Only the highlight of the shown area's spawn element is shown.
    void EvaluateSelectedHighlight();
    bool IsOpen() const;

    // Whether the player owns element `index` (false for anything that is no element).
    static bool IsElementOwned(int index);
    // The spawn element of the area the board shows (0 when the idle mode is not there).
    static int ShownAreaSpawnIndex();

protected:
    // Shows element i's lock mark exactly when its ownership equals `markOwned`, and makes its
    // button usable exactly when it does not.
    void EvaluateLockedImages(bool markOwned);
};

}  // namespace wyrm
