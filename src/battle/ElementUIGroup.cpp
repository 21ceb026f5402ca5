/*
 * Switches badge and highlight objects on and off by their position in two parallel lists and
 * writes the level label. Both lists pass through ShowOnly, which turns one index into active
 * states.
 */
#include "battle/ElementUIGroup.h"

#include <string>

#include "data/BoardLimits.h"
#include "platform/GameObject.h"
#include "platform/ui/Text.h"

namespace wyrm
{
namespace
{
// Null entries are skipped. Index -1 matches no entry, so with keepOthers false it hides the whole
// list; with keepOthers true, entries other than `index` keep their present state.
void ShowOnly(const std::vector<GameObject*>& list, int index, bool keepOthers)
{
    for (int i = 0; i < static_cast<int>(list.size()); ++i)
    {
        if (list[i] != nullptr && (i == index || !keepOthers))
        {
            list[i]->SetActive(i == index);
        }
    }
}
}  // namespace

void ElementUIGroup::SetElementGroupUI(int index, int level, bool showHighlight)
{
    const bool valid = index >= 0 && index < BoardLimits::kKindCount && level >= 0;
    if (!valid)
    {
        ShowOnly(m_ElementGroupList, -1, false);
        ShowOnly(m_HighlightList, -1, false);
        if (m_LevelText != nullptr)
        {
            m_LevelText->Object().SetActive(false);
        }
        return;
    }
    if (m_LevelText != nullptr)
    {
        m_LevelText->Object().SetActive(true);
        m_LevelText->SetText("Lv. " + std::to_string(level));
    }
    ShowOnly(m_HighlightList, showHighlight ? index : -1, false);
    // As tabs every badge stays; as one dragon's badge only its kind shows.
    ShowOnly(m_ElementGroupList, index, showHighlight);
}

}  // namespace wyrm
