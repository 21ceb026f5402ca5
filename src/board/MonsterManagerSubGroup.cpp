/*
 * Passes an area's visibility to its object and its displays, which rewrite their shared labels
 * when turned on.
 */
#include "board/MonsterManagerSubGroup.h"

#include "board/MonsterMeshGroup.h"
#include "platform/GameObject.h"

namespace wyrm
{

void MonsterManagerSubGroup::SetIsActive(bool isActive)
{
    m_IsActive = isActive;
    Object().SetActive(isActive);
    for (MonsterMeshGroup* display : m_MonsterMeshList)
    {
        display->SetIsActive(isActive);
    }
}

}  // namespace wyrm
