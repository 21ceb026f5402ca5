#pragma once

#include <vector>

#include "data/BigNumberValue.h"
#include "platform/Component.h"
#include "platform/input/PointerEvents.h"

namespace wyrm
{

class DelayPlayAnim;
class GameObject;
class Image;
class Text;

// The touch area of one slot position on the board, with what is drawn over the slot: the level
// badge (one background per kind), the income label, the pickup image and the three merge hints
// (normal, Dark, Light). It is shared by every area; the display of the shown area writes its
// values in. Pointer events on it go to the board with the slot index. It keeps its rectangle
// centred on its locator's screen point, so slot, dragon and labels stay together.
class MonsterTapGroup : public Component,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerEnterHandler,
                        public IPointerExitHandler,
                        public IDragHandler
{
public:
    int m_Index = 0;
    // Marks the slot's world position.
    GameObject* m_Locator = nullptr;
    GameObject* m_CanMergeIndicator = nullptr;
    GameObject* m_CanMergeIndicatorDark = nullptr;
    GameObject* m_CanMergeIndicatorLight = nullptr;
    // The level badge, and its background per kind (may be absent).
    GameObject* m_MonsterLevelImageGrp = nullptr;
    std::vector<GameObject*> m_MonsterLevelBGGroupList;
    GameObject* m_PowerupImage = nullptr;
    // The income label (may be absent).
    GameObject* m_ValuePerSecondGrp = nullptr;
    Text* m_LevelText = nullptr;
    Text* m_ValuePerSecondText = nullptr;
    Image* m_LevelBGImage = nullptr;
    BigNumberValue m_ValuePerSecond;
    DelayPlayAnim* m_DelayPlayAnim_ValuePerSecond = nullptr;
    // Seconds of delay per slot index before the income label's animation starts.
    float m_DelayAmount = 0.05f;

    // Staggers the income labels' animation by slot index.
    void Start() override;
    void LateUpdate() override;

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerEnter(const PointerEventData& data) override;
    void OnPointerExit(const PointerEventData& data) override;
    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;

    void OnPointerPress();
    void OnPointerRelease();
    void OnPointerDrag();
    void OnPointerEnter();
    void OnPointerExit();

    // Hiding the normal hint hides the Dark and Light hints too.
    void ShowCanMergeIndicator(bool isVisible);
    // 1 shows the Dark hint, 2 the Light hint, anything else neither. Showing either hides the
    // normal hint first, so two hints never show on one slot.
    void ShowCanMergeDarkLightIndicator(int mergeIndex);
    void SetAsPowerup(bool isActive);
    // "1.2 K" with one decimal; the label shows only for an income above zero.
    void SetValuePerSecond(BigNumberValue value);
    void SetMonsterIndexLevel(int monsterIndex, int monsterLevel);
};

}  // namespace wyrm
