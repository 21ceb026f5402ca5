/*
 * Works out which elements the player owns and which one the shown area spawns, and paints both
 * answers onto the cards. Nothing is cached: each call reads CPlayerData, CGameMode or
 * MonsterManager's static area index afresh, so the Evaluate methods have to run again after those
 * change.
 */
#include "board/ElementChoiceScreen.h"

#include "board/GeneralScreen.h"
#include "board/MonsterManager.h"
#include "data/CPlayerData.h"
#include "economy/CGameMode.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"

namespace wyrm
{
namespace
{
template <class T>
T* EntryOf(const std::vector<T*>& list, int index)
{
    return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : nullptr;
}
}  // namespace

bool ElementChoiceScreen::IsElementOwned(int index)
{
    const auto& owned = CPlayerData::m_UnlockedDragonElement;
    return index >= 0 && index < kElementCount && index < static_cast<int>(owned.size()) &&
           owned[index];
}

int ElementChoiceScreen::ShownAreaSpawnIndex()
{
    const CGameMode* mode = CGameMode::Instance();
    const int area = MonsterManager::m_CurrentSubGroupIndex;
    if (mode == nullptr || area < 0 || area >= static_cast<int>(mode->m_SpawnIndex.size()))
    {
        return 0;
    }
    return mode->m_SpawnIndex[area];
}

void ElementChoiceScreen::EvaluateSelectedHighlight()
{
    const int selected = ShownAreaSpawnIndex();
    for (int i = 0; i < static_cast<int>(m_CurrentIndexHighlightList.size()); ++i)
    {
        if (GameObject* highlight = m_CurrentIndexHighlightList[i])
        {
            // A spawn index with no card, such as -1, matches no entry and leaves all highlights
            // off.
            highlight->SetActive(i == selected);
        }
    }
}

bool ElementChoiceScreen::IsOpen() const
{
    return GeneralScreen::IsGroupShown(m_ScreenGroup);
}

// With markOwned false, unowned elements carry the mark and only owned ones can be pressed; with
// true, owned elements carry the mark and only unowned ones can be pressed.
void ElementChoiceScreen::EvaluateLockedImages(bool markOwned)
{
    for (int i = 0; i < kElementCount; ++i)
    {
        const bool owned = IsElementOwned(i);
        if (GameObject* mark = EntryOf(m_LockedImageList, i))
        {
            mark->SetActive(owned == markOwned);
        }
        if (Button* button = EntryOf(m_ButtonList, i))
        {
            button->SetInteractable(owned != markOwned);
        }
    }
}

}  // namespace wyrm
