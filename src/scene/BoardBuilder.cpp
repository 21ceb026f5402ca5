/*
 * Builds the game board as a tree of objects: touch slots, dragon displays and labels. The areas
 * share the slots: there is one tap group per slot number, but each area has its own dragon
 * display for that slot. BuildLabels fills in further pointers of the tap groups that BuildSlot
 * made, so it has to run after it. The lists are filled in counting order, so a position in them
 * is the slot, area or kind number.
 */
#include "scene/BoardBuilder.h"

#include <string>

#include "art/BoardPainter.h"
#include "art/DragonPainter.h"
#include "art/IconPainter.h"
#include "board/DelayPlayAnim.h"
#include "board/DragonLook.h"
#include "board/MonsterManager.h"
#include "board/MonsterManagerSubGroup.h"
#include "board/MonsterMeshGroup.h"
#include "board/MonsterTapGroup.h"
#include "data/BoardLimits.h"
#include "platform/Scene.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/LoopAnimation.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scene/UiKit.h"

namespace wyrm
{
namespace
{
// Dragons stand a little above the slot's centre so the badge and income fit below them.
constexpr float kDragonWorldSize = 1.25f;

Text& SlotLabel(GameObject& object, float size)
{
    Text& text = UiKit::Label(object, size);
    text.m_Shadow = false;
    text.m_Outline = true;
    return text;
}

// Slots are laid out in canvas units but dragons stand in the world, so the point goes through the
// main camera at the board's depth. Without a camera the canvas numbers are used as they are, with
// z at 0.
Vector3 WorldPointOf(const Vector2& canvasPoint)
{
    const Camera* camera = Camera::Main();
    return camera ? camera->ScreenToWorld(canvasPoint, BoardBuilder::kBoardDepth)
                  : Vector3{canvasPoint.x, canvasPoint.y, 0.0f};
}

GameObject& Hint(Scene& scene, GameObject& slot, const char* name, BoardPainter::EHint hint)
{
    RectTransform& rect = UiKit::Element(scene, slot, name);
    rect.Stretch();
    // hint is captured by value, because the painter may be called after this function has
    // returned.
    UiKit::Picture(rect.Object(), [hint](DrawList& draw, const Rect& area, Color tint)
                   { BoardPainter::MergeHint(draw, area, hint, tint); });
    rect.Object().AddComponent<LoopAnimation>().m_Period = 0.9f;
    rect.Object().SetActive(false);
    return rect.Object();
}
}  // namespace

Vector2 BoardBuilder::SlotCanvasPoint(int slot)
{
    // Slots count along a row first: if there were 4 columns, slot 6 would be column 2 of row 1.
    const int column = slot % kColumns;
    const int row = slot / kColumns;
    // Centres the columns in a width of 1080, then adds half a pitch to reach the middle of the
    // first. With 4 columns 250 apart, say, that is (1080 - 1000) / 2 + 125 = 165.
    const float left = (1080.0f - kColumnPitch * kColumns) * 0.5f + kColumnPitch * 0.5f;
    return {left + kColumnPitch * static_cast<float>(column),
            kFirstRowY + kRowPitch * static_cast<float>(row)};
}

void BoardBuilder::Build(Scene& scene, const std::vector<MonsterStat>& statIncreasePerLevel)
{
    // The root outlives a scene load, so Build may run again while a board exists. That board is
    // kept, and the stat data passed in is then not used.
    if (scene.Find(kRootName) != nullptr)
    {
        return;
    }
    GameObject& root = scene.CreateObject(kRootName);
    root.DontDestroyOnLoad();
    auto& board = root.AddComponent<MonsterManager>();
    board.m_StatIncreasePerLevelData = statIncreasePerLevel;

    GameObject& slots = scene.CreateObject("Slots", &root);
    for (int slot = 0; slot < BoardLimits::kSlotsPerArea; ++slot)
    {
        board.m_MonsterTapGroupList.push_back(&BuildSlot(scene, slots, slot));
    }
    GameObject& areas = scene.CreateObject("Areas", &root);
    for (int area = 0; area < BoardLimits::kAreaCount; ++area)
    {
        board.m_MonsterSubGroup.push_back(&BuildArea(scene, areas, area));
    }
    // Labels come after the areas so they paint over the dragons.
    GameObject& labels = scene.CreateObject("Labels", &root);
    for (MonsterTapGroup* tapGroup : board.m_MonsterTapGroupList)
    {
        BuildLabels(scene, labels, *tapGroup);
    }
}

MonsterTapGroup& BoardBuilder::BuildSlot(Scene& scene, GameObject& parent, int slot)
{
    RectTransform& rect = UiKit::Element(scene, parent, "Slot" + std::to_string(slot));
    rect.Place({0.0f, 0.0f}, kSlotSize, SlotCanvasPoint(slot));
    // The pad is the touch area: it catches the finger for the slot.
    Image& pad = UiKit::Picture(rect.Object(), BoardPainter::SlotPad);
    pad.m_RaycastTarget = true;
    // Lets the pad fill the slot even if the slot is not square.
    pad.m_PreserveAspect = false;
    auto& tapGroup = rect.Object().AddComponent<MonsterTapGroup>();
    tapGroup.m_Index = slot;
    GameObject& locator = scene.CreateObject("Locator", &rect.Object());
    // Set in world space once the locator has its parent, so the slot's own canvas position does
    // not shift it. The point is worked out with the camera as it is during the build.
    locator.GetTransform().SetWorldPosition(WorldPointOf(SlotCanvasPoint(slot)));
    tapGroup.m_Locator = &locator;
    tapGroup.m_CanMergeIndicator =
        &Hint(scene, rect.Object(), "CanMerge", BoardPainter::EHint::Merge);
    tapGroup.m_CanMergeIndicatorDark =
        &Hint(scene, rect.Object(), "CanMergeDark", BoardPainter::EHint::Dark);
    tapGroup.m_CanMergeIndicatorLight =
        &Hint(scene, rect.Object(), "CanMergeLight", BoardPainter::EHint::Light);
    return tapGroup;
}

MonsterManagerSubGroup& BoardBuilder::BuildArea(Scene& scene, GameObject& parent, int area)
{
    GameObject& object = scene.CreateObject("Area" + std::to_string(area), &parent);
    auto& subGroup = object.AddComponent<MonsterManagerSubGroup>();
    for (int slot = 0; slot < BoardLimits::kSlotsPerArea; ++slot)
    {
        subGroup.m_MonsterMeshList.push_back(&BuildDisplay(scene, object, slot));
    }
    return subGroup;
}

MonsterMeshGroup& BoardBuilder::BuildDisplay(Scene& scene, GameObject& area, int slot)
{
    GameObject& object = scene.CreateObject("Dragon" + std::to_string(slot), &area);
    auto& display = object.AddComponent<MonsterMeshGroup>();
    GameObject& mesh = scene.CreateObject("Mesh", &object);
    auto& look = mesh.AddComponent<DragonLook>();
    look.m_WorldSize = kDragonWorldSize;
    display.m_MeshGroup = &mesh;
    display.m_MeshList = {&mesh};
    display.m_DragonLookList = {&look};
    // Only the mesh is hidden; the object that carries the MonsterMeshGroup stays active.
    mesh.SetActive(false);
    return display;
}

void BoardBuilder::BuildLabels(Scene& scene, GameObject& parent, MonsterTapGroup& tapGroup)
{
    // The name is the same as that of the slot under "Slots"; only the parent tells the two apart.
    RectTransform& labels =
        UiKit::Element(scene, parent, "Slot" + std::to_string(tapGroup.m_Index));
    // Same place and size as in BuildSlot; change the two together, or the labels no longer lie
    // over their slot.
    labels.Place({0.0f, 0.0f}, kSlotSize, SlotCanvasPoint(tapGroup.m_Index));

    RectTransform& pickup = UiKit::Element(scene, labels.Object(), "Powerup");
    pickup.Place({0.5f, 0.5f}, {150.0f, 150.0f}, {0.0f, -10.0f});
    UiKit::Picture(pickup.Object(), BoardPainter::PowerupGift);
    pickup.Object().AddComponent<LoopAnimation>().m_ScaleAmount = 0.1f;
    pickup.Object().SetActive(false);
    tapGroup.m_PowerupImage = &pickup.Object();

    BuildBadge(scene, labels.Object(), tapGroup);
    BuildIncome(scene, labels.Object(), tapGroup);
}

void BoardBuilder::BuildBadge(Scene& scene, GameObject& labels, MonsterTapGroup& tapGroup)
{
    RectTransform& badge = UiKit::Element(scene, labels, "Badge");
    badge.Place({0.0f, 0.0f}, {64.0f, 64.0f}, {44.0f, 40.0f});
    // One background per dragon kind is made in advance, all hidden, so a kind is shown by
    // switching on the entry at its index.
    for (int kind = 0; kind < BoardLimits::kKindCount; ++kind)
    {
        RectTransform& background =
            UiKit::Element(scene, badge.Object(), "Kind" + std::to_string(kind));
        background.Stretch();
        const Color color = DragonPainter::KindColor(kind);
        UiKit::Picture(background.Object(), [color](DrawList& draw, const Rect& rect, Color tint)
                       { BoardPainter::LevelBadge(draw, rect, color, tint); });
        background.Object().SetActive(false);
        tapGroup.m_MonsterLevelBGGroupList.push_back(&background.Object());
    }
    // Created after the backgrounds so that the number paints over them.
    RectTransform& level = UiKit::Element(scene, badge.Object(), "Level");
    level.Stretch();
    tapGroup.m_LevelText = &SlotLabel(level.Object(), 34.0f);
    badge.Object().SetActive(false);
    tapGroup.m_MonsterLevelImageGrp = &badge.Object();
}

void BoardBuilder::BuildIncome(Scene& scene, GameObject& labels, MonsterTapGroup& tapGroup)
{
    RectTransform& income = UiKit::Element(scene, labels, "Income");
    income.Place({0.5f, 1.0f}, {200.0f, 44.0f}, {0.0f, -22.0f});
    RectTransform& coin = UiKit::Element(scene, income.Object(), "Coin");
    coin.Place({0.0f, 0.5f}, {40.0f, 40.0f}, {22.0f, 0.0f});
    UiKit::Picture(coin.Object(), IconPainter::Coin);
    RectTransform& value = UiKit::Element(scene, income.Object(), "Value");
    // The coin is 40 wide and centred at 22, so it ends at 42; the inset of 46 leaves a gap of 4
    // before the text.
    value.Stretch(46.0f, 0.0f, 0.0f, 0.0f);
    Text& text = SlotLabel(value.Object(), 30.0f);
    text.m_Align = ETextAlign::Left;
    text.m_Color = Color::Rgb(0xFFE082);
    tapGroup.m_ValuePerSecondText = &text;

    auto& animation = income.Object().AddComponent<LoopAnimation>();
    auto& delay = income.Object().AddComponent<DelayPlayAnim>();
    delay.m_Anim = &animation;
    tapGroup.m_DelayPlayAnim_ValuePerSecond = &delay;
    income.Object().SetActive(false);
    tapGroup.m_ValuePerSecondGrp = &income.Object();
}

}  // namespace wyrm
