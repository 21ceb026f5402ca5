/*
 * Redraws the next-spawn widget in one pass from a kind and a level. Both are checked together
 * first, and every part that is present then follows that single result, so picture, text and
 * marks agree.
 */
#include "board/SwitchSpawnElement.h"

#include <string>

#include "board/MonsterMeshGroup.h"
#include "data/BoardLimits.h"
#include "platform/GameObject.h"
#include "platform/ui/Text.h"

namespace wyrm
{

void SwitchSpawnElement::UpdateSpawnElement(int index, int level)
{
    const bool valid = index >= 0 && index < BoardLimits::kKindCount && level >= 1 &&
                       level <= BoardLimits::kMaxLevel;
    if (!valid)
    {
        // One bad value voids both: kind 2 with level 0 becomes -1 and -1. No mark has position
        // -1, so the loop below hides them all.
        index = -1;
        level = -1;
    }
    m_Index = index;
    if (m_NextSpawnMonsterMesh != nullptr)
    {
        m_NextSpawnMonsterMesh->SetMonsterIndexLevel(index, level, false);
    }
    if (m_LevelText != nullptr)
    {
        m_LevelText->SetText(valid ? std::to_string(level) : std::string());
    }
    // For an empty widget, or a kind beyond the picture list, the bar keeps the picture it had.
    if (m_SwitchProgressBarColor && m_ProgressBar != nullptr && valid &&
        index < static_cast<int>(m_ProgressBarTextureList.size()))
    {
        m_ProgressBar->m_Painter = m_ProgressBarTextureList[index];
    }
    for (int i = 0; i < static_cast<int>(m_ElementGroupList.size()); ++i)
    {
        if (GameObject* mark = m_ElementGroupList[i])
        {
            mark->SetActive(i == index);
        }
    }
}

}  // namespace wyrm
