#pragma once

#include <vector>

#include "data/MonsterStat.h"
#include "platform/Vector2.h"

namespace wyrm
{

class GameObject;
class MonsterManager;
class MonsterManagerSubGroup;
class MonsterMeshGroup;
class MonsterTapGroup;
class Scene;

// Builds the merge board once per run, under one "Board" object that survives scene loads: the
// twenty slots of the shared grid (touch area, stone pad, merge hints), the five areas with one
// dragon display per slot, and the slot labels (level badge, income, pickup) drawn over the
// dragons. The grid is four columns by five rows between the top bar and the bottom menu.
class BoardBuilder
{
public:
    static constexpr const char* kRootName = "Board";
    static constexpr int kColumns = 4;
    static constexpr int kRows = 5;
    // Reference-canvas pixels.
    static constexpr float kColumnPitch = 270.0f;
    static constexpr float kRowPitch = 240.0f;
    static constexpr float kFirstRowY = 470.0f;
    static constexpr Vector2 kSlotSize{250.0f, 230.0f};
    // Distance of the board from the camera; dragged dragons follow the finger nearer to it.
    static constexpr float kBoardDepth = 10.0f;

    // Nothing when the board exists already (a scene load keeps it).
    static void Build(Scene& scene, const std::vector<MonsterStat>& statIncreasePerLevel);
    // The canvas point at the centre of a slot.
    static Vector2 SlotCanvasPoint(int slot);

private:
    static MonsterTapGroup& BuildSlot(Scene& scene, GameObject& parent, int slot);
    static MonsterManagerSubGroup& BuildArea(Scene& scene, GameObject& parent, int area);
    static MonsterMeshGroup& BuildDisplay(Scene& scene, GameObject& area, int slot);
    static void BuildLabels(Scene& scene, GameObject& parent, MonsterTapGroup& tapGroup);
    static void BuildBadge(Scene& scene, GameObject& labels, MonsterTapGroup& tapGroup);
    static void BuildIncome(Scene& scene, GameObject& labels, MonsterTapGroup& tapGroup);
};

}  // namespace wyrm
