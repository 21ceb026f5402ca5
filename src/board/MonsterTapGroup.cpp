/*
 * Shows one slot's labels and merge hints and turns pointer events on it into board calls. An
 * event handler calls the overload without arguments, which hands m_Index to the static
 * MonsterManager functions, so the rules for press, drag and release stay with the board. In the
 * other direction, the slot's display pushes in kind, level and income. LateUpdate keeps the
 * element over its locator on screen.
 */
#include "board/MonsterTapGroup.h"

#include <string>

#include "board/DelayPlayAnim.h"
#include "board/MonsterManager.h"
#include "data/BoardLimits.h"
#include "platform/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace wyrm
{
namespace
{
void Show(GameObject* object, bool isVisible)
{
    if (object != nullptr)
    {
        object->SetActive(isVisible);
    }
}

void Write(Text* text, std::string value)
{
    if (text != nullptr)
    {
        text->SetText(std::move(value));
    }
}
}  // namespace

void MonsterTapGroup::Start()
{
    // Staggers the income animation by index: with a delay amount of 0.1, index 0 starts without
    // delay and index 3 gets 0.3.
    if (m_DelayPlayAnim_ValuePerSecond != nullptr)
    {
        m_DelayPlayAnim_ValuePerSecond->m_DelayTime = m_DelayAmount * static_cast<float>(m_Index);
    }
}

void MonsterTapGroup::LateUpdate()
{
    const Camera* camera = Camera::Main();
    RectTransform* rect = Object().GetComponent<RectTransform>();
    if (camera == nullptr || rect == nullptr || m_Locator == nullptr)
    {
        return;
    }
    const Vector2 target = camera->WorldToScreen(m_Locator->GetTransform().WorldPosition());
    const Vector2 centre = rect->ScreenRect().Center();
    // The anchored position is in the parent's units, which a scaled ancestor stretches.
    const GameObject* parent = Object().Parent();
    const Vector3 scale = parent != nullptr ? parent->GetTransform().WorldScale() : Vector3::One();
    // Moves the element by the gap between its centre and the locator, converted to parent units.
    // A target at x 300 with the centre at 280 and a parent scale of 2 adds 10 units, which is 20
    // on screen. A zero scale would divide by zero, so that frame is skipped.
    if (scale.x != 0.0f && scale.y != 0.0f)
    {
        rect->m_AnchoredPosition.x += (target.x - centre.x) / scale.x;
        rect->m_AnchoredPosition.y += (target.y - centre.y) / scale.y;
    }
}

// The event system sends the release to the element the press began on exactly once, also
// after a drag (this object handles both, so the drag never takes the press over early); the
// end of a drag therefore needs nothing of its own.
void MonsterTapGroup::OnPointerDown(const PointerEventData&)
{
    OnPointerPress();
}

void MonsterTapGroup::OnPointerUp(const PointerEventData&)
{
    OnPointerRelease();
}

void MonsterTapGroup::OnPointerEnter(const PointerEventData&)
{
    OnPointerEnter();
}

void MonsterTapGroup::OnPointerExit(const PointerEventData&)
{
    OnPointerExit();
}

void MonsterTapGroup::OnBeginDrag(const PointerEventData&)
{
    OnPointerDrag();
}

// A move needs no work here, because the dragged display reads its finger's position itself in
// MonsterMeshGroup::Update.
void MonsterTapGroup::OnDrag(const PointerEventData&) {}

void MonsterTapGroup::OnEndDrag(const PointerEventData&) {}

void MonsterTapGroup::OnPointerPress()
{
    MonsterManager::OnPointerPress(m_Index);
}

void MonsterTapGroup::OnPointerRelease()
{
    MonsterManager::OnPointerRelease(m_Index);
}

void MonsterTapGroup::OnPointerDrag()
{
    MonsterManager::OnPointerDrag(m_Index);
}

void MonsterTapGroup::OnPointerEnter()
{
    MonsterManager::OnPointerEnter(m_Index);
}

void MonsterTapGroup::OnPointerExit()
{
    MonsterManager::OnPointerExit(m_Index);
}

void MonsterTapGroup::ShowCanMergeIndicator(bool isVisible)
{
    Show(m_CanMergeIndicator, isVisible);
    // Hiding clears all three hints, while showing turns on just the plain one.
    if (!isVisible)
    {
        Show(m_CanMergeIndicatorDark, false);
        Show(m_CanMergeIndicatorLight, false);
    }
}

void MonsterTapGroup::ShowCanMergeDarkLightIndicator(int mergeIndex)
{
    const bool dark = mergeIndex == 1;
    const bool light = mergeIndex == 2;
    // A Dark or Light hint replaces the plain one, so this has to come after
    // ShowCanMergeIndicator(true). Other values leave the plain hint as it is.
    if (dark || light)
    {
        Show(m_CanMergeIndicator, false);
    }
    Show(m_CanMergeIndicatorDark, dark);
    Show(m_CanMergeIndicatorLight, light);
}

void MonsterTapGroup::SetAsPowerup(bool isActive)
{
    Show(m_PowerupImage, isActive);
}

void MonsterTapGroup::SetValuePerSecond(BigNumberValue value)
{
    m_ValuePerSecond = value;
    Write(m_ValuePerSecondText, BigNumberValue::GetCoinValueString(value, true, "", ""));
    // A slot that earns nothing hides the whole group, so no zero is shown.
    Show(m_ValuePerSecondGrp, value.value > 0.0f);
}

void MonsterTapGroup::SetMonsterIndexLevel(int monsterIndex, int monsterLevel)
{
    if (monsterIndex == -1)
    {
        m_ValuePerSecond = BigNumberValue{};
        Show(m_ValuePerSecondGrp, false);
    }
    else
    {
        // A dragon takes the place of a pickup, so the pickup image goes away.
        Show(m_PowerupImage, false);
    }
    if (monsterLevel < 0)
    {
        Write(m_LevelText, "");
        Show(m_MonsterLevelImageGrp, false);
        return;
    }
    Write(m_LevelText, std::to_string(monsterLevel));
    // All backgrounds go off before the one for this kind goes on, since the slot may have held
    // another kind. A kind without an entry in the list shows its level with no background.
    for (GameObject* background : m_MonsterLevelBGGroupList)
    {
        Show(background, false);
    }
    if (monsterIndex >= 0 && monsterIndex < BoardLimits::kKindCount &&
        monsterIndex < static_cast<int>(m_MonsterLevelBGGroupList.size()))
    {
        Show(m_MonsterLevelBGGroupList[monsterIndex], true);
    }
    Show(m_MonsterLevelImageGrp, true);
}

}  // namespace wyrm
