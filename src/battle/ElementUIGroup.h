#pragma once

#include <vector>

#include "platform/Component.h"

namespace wyrm
{

class GameObject;
class Text;

// An element badge: one badge and one highlight per dragon kind (0 Fire .. 5 Light) and a level
// label. Without a highlight it shows the one badge of a dragon; with one it is a row of element
// tabs with the chosen one lit.
class ElementUIGroup : public Component
{
public:
    std::vector<GameObject*> m_ElementGroupList;
    std::vector<GameObject*> m_HighlightList;
    Text* m_LevelText = nullptr;

    // Index or level -1 (or out of range) hides every badge, highlight and the level label.
    // Otherwise the label shows "Lv. <level>", every highlight goes, and badge `index` shows;
    // without highlighting it is the only badge shown, with it highlight `index` shows too.
    void SetElementGroupUI(int index, int level, bool showHighlight);
};

}  // namespace wyrm
