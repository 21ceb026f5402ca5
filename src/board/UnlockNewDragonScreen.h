#pragma once

#include "core/CSingleton.h"

namespace wyrm
{

class ElementUIGroup;
class GameObject;
class MonsterMeshGroup;
class Text;

// Presents a dragon the player has just bred for the first time: the dragon itself, its kind's
// badge with its level, and its name. Opening raises the highest merge level reached and tells
// the game (the tutorial waits for it) with CEventPlayer_UnlockedNewDragon; closing raises
// CEventPlayer_CloseUnlockedNewDragonScreen.
//
// The component sits on an object that stays active; m_ScreenGroup is the pop-up root it shows.
class UnlockNewDragonScreen : public CSingleton<UnlockNewDragonScreen>
{
public:
    GameObject* m_ScreenGroup = nullptr;
    MonsterMeshGroup* m_UnlockedMonsterMesh = nullptr;
    ElementUIGroup* m_ElementUIGrp = nullptr;
    // "Fire Dragon": the kind's name.
    Text* m_NameText = nullptr;
    int m_Index = -1;
    int m_Level = -1;

    // Kind 0..5 and level 1..30; anything else is refused with a warning and opens nothing.
    void OpenScreen(int index, int level);
    void CloseScreen();
    bool IsOpen() const;
};

}  // namespace wyrm
