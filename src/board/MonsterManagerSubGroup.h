#pragma once

#include <vector>

#include "platform/Component.h"

namespace wyrm
{

class MonsterMeshGroup;

// One area of the board: its slot displays in slot order (entry i always stands in slot i; the
// board reorders the list when dragons swap), whether it may receive dragons, and whether it is
// the area shown.
class MonsterManagerSubGroup : public Component
{
public:
    std::vector<MonsterMeshGroup*> m_MonsterMeshList;
    bool m_IsUnlocked = true;
    bool m_IsActive = false;

    // Shows or hides the area with its displays; a shown area's displays write their labels
    // into the shared touch areas.
    void SetIsActive(bool isActive);
};

}  // namespace wyrm
