#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/ui/Image.h"

namespace wyrm
{

class GameObject;
class MonsterMeshGroup;
class Text;

// The idle HUD's next-spawn widget: the dragon the shown area spawns next, its level, its
// element's mark, and the spawn progress bar (coloured after the element when
// m_SwitchProgressBarColor is set). The idle game mode fills the bar and calls
// UpdateSpawnElement whenever the shown area's spawn element or level changes; tapping the
// widget opens the switch-element screen.
class SwitchSpawnElement : public Component
{
public:
    Image* m_ProgressBar = nullptr;
    // One bar picture per element.
    std::vector<Image::Painter> m_ProgressBarTextureList;
    // One mark per element; only the spawn element's is shown.
    std::vector<GameObject*> m_ElementGroupList;
    int m_Index = -1;
    Text* m_LevelText = nullptr;
    MonsterMeshGroup* m_NextSpawnMonsterMesh = nullptr;
    bool m_SwitchProgressBarColor = true;

    // Shows kind `index` at level `level` (without item bonuses). A kind or level out of range
    // shows an empty widget.
    void UpdateSpawnElement(int index, int level);
};

}  // namespace wyrm
