/*
 * Builds a small playable board in code, so that slot touches and dragon displays can be tested
 * without the game's own scene. The constructor wires input, camera, prices, skills and slots into
 * one engine, then registers a recorder for the two game ports. A test moves the scripted finger
 * to a slot's point, runs frames, and reads the results from the displays, the tap groups or the
 * recorded calls. The ports and the class-wide state are global, so one such scene should be alive
 * at a time.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "battle/Skill.h"
#include "board/DelayPlayAnim.h"
#include "board/DragonLook.h"
#include "board/MonsterManager.h"
#include "board/MonsterManagerSubGroup.h"
#include "board/MonsterMeshGroup.h"
#include "board/MonsterTapGroup.h"
#include "core/ports/GamePorts.h"
#include "economy/CGameMode.h"
#include "platform/Engine.h"
#include "platform/input/EventSystem.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/render/Camera.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LoopAnimation.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scene/GameBoot.h"

namespace wyrm
{

// A bare engine with a board of one area and a few slots, built by hand: each slot has its touch
// area (a 200x200 pad at (100 + 250 i, 100) on the canvas, with hints, badge, income label and
// pickup image) and a dragon display with `variantCount` look variants. A game mode prices
// dragons, a skill table teaches them, and recorders stand in for the screens and the battle
// team. Nothing of the game is booted.
class BoardSlotScene
{
public:
    static constexpr double kFrame = 1.0 / 60.0;

    // Records the calls as pairs in the order they arrive, so a test can compare whole lists.
    struct Ports : BoardScreensPort, BattleTeamPort
    {
        void EvaluateNewMonsterUnlocked(int kind, int level) override
        {
            m_Unlocked.push_back({kind, level});
        }
        void OpenDragonStatScreen(MonsterMeshGroup&, int subGroupIndex, int slotIndex) override
        {
            m_DragonScreens.push_back({subGroupIndex, slotIndex});
        }
        void OnDragonMerge(int subGroupIndex, int slotIndex) override
        {
            m_Merged.push_back({subGroupIndex, slotIndex});
        }
        void OnRemoveDragon(int subGroupIndex, int slotIndex) override
        {
            m_Removed.push_back({subGroupIndex, slotIndex});
        }
        void UpdateSubGroupAndSlotIndex(int teamSlot, int subGroup, int slotIndex) override
        {
            // Three numbers are packed into a pair: area 2, slot 7 is stored as 207. The packing
            // is unambiguous while slot indexes stay below 100.
            m_TeamMoves.push_back({teamSlot, subGroup * 100 + slotIndex});
        }
        std::vector<std::pair<int, int>> m_Unlocked, m_DragonScreens, m_Merged, m_Removed,
            m_TeamMoves;
    };

    explicit BoardSlotScene(int slotCount = 2, int variantCount = 9,
                            float coinValueEachLevel = 1.0f)
    {
        m_Engine.SetInputSource(&m_Input);
        Scene& scene = m_Engine.GetScene();
        scene.CreateObject("EventSystem").AddComponent<EventSystem>();
        scene.CreateObject("Camera").AddComponent<Camera>();
        m_Mode = &scene.CreateObject("GameMode").AddComponent<CGameMode>();
        m_Mode->m_CoinValueEachLevel = coinValueEachLevel;
        // Only its values are wanted: its per-frame developer keys would bring up a game manager.
        m_Mode->SetEnabled(false);
        scene.CreateObject("Skills").AddComponent<Skill>();
        GameObject& root = scene.CreateObject("Board");
        m_Board = &root.AddComponent<MonsterManager>();
        GameObject& area = scene.CreateObject("Area0", &root);
        auto& subGroup = area.AddComponent<MonsterManagerSubGroup>();
        m_Board->m_MonsterSubGroup = {&subGroup};
        for (int slot = 0; slot < slotCount; ++slot)
        {
            // Both lists grow in the same pass, so index i means the same slot in the tap list and
            // in the display list. Display and Tap depend on this.
            m_Board->m_MonsterTapGroupList.push_back(&BuildSlot(root, slot));
            subGroup.m_MonsterMeshList.push_back(&BuildDisplay(area, slot, variantCount));
        }
        // One object implements both ports, so the cast picks which interface is being registered.
        GamePorts::Use(static_cast<BoardScreensPort*>(&m_Ports));
        GamePorts::Use(static_cast<BattleTeamPort*>(&m_Ports));
    }

    // The ports are global and point into this object, so they are cleared before its members are
    // destroyed.
    ~BoardSlotScene()
    {
        GamePorts::Use(static_cast<BoardScreensPort*>(nullptr));
        GamePorts::Use(static_cast<BattleTeamPort*>(nullptr));
    }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            m_Engine.RunFrame(kFrame);
        }
    }

    // The board has the single area 0, hence the fixed index. The slot is not checked here: it
    // must be from 0 to slotCount - 1, as for Tap.
    MonsterMeshGroup& Display(int slot)
    {
        return *m_Board->m_MonsterSubGroup[0]->m_MonsterMeshList[slot];
    }
    MonsterTapGroup& Tap(int slot) { return *m_Board->m_MonsterTapGroupList[slot]; }
    // Looks the component up by the object name the constructor gave it and returns the live
    // table, so entries a test adds are seen by the code under test.
    SkillListAsset& SkillTable()
    {
        return m_Engine.GetScene().Find("Skills")->GetComponent<Skill>()->m_SkillSO;
    }
    ScriptedInputSource& Finger() { return m_Input; }
    // The centre of a slot's pad in canvas units: slot 1 is at (450, 200) and its pad spans x from
    // 350 to 550. Pads are 200 wide at a step of 250, which leaves a gap of 50 where a finger is
    // over no slot.
    static Vector2 SlotPoint(int slot)
    {
        return {200.0f + 250.0f * static_cast<float>(slot), 200.0f};
    }

    Ports m_Ports;
    // Both pointers refer to components owned by the engine's scene and are valid as long as this
    // object lives.
    CGameMode* m_Mode = nullptr;
    MonsterManager* m_Board = nullptr;

private:
    // Clean class-wide state before the engine makes its scene.
    struct FreshStatics
    {
        FreshStatics() { GameBoot::ResetAllStatics(); }
    };

    // The pad that catches the finger.
    class Pad : public Graphic
    {
    public:
        void Draw(DrawList&) const override {}
    };

    // Children start hidden unless asked otherwise, so a test can tell that the code under test
    // switched one on.
    GameObject& Child(GameObject& parent, const std::string& name, bool active = false)
    {
        GameObject& child = m_Engine.GetScene().CreateObject(name, &parent);
        child.AddComponent<RectTransform>();
        child.SetActive(active);
        return child;
    }

    MonsterTapGroup& BuildSlot(GameObject& root, int slot)
    {
        GameObject& object = m_Engine.GetScene().CreateObject("Slot" + std::to_string(slot), &root);
        object.AddComponent<RectTransform>().Place({0.0f, 0.0f}, {200.0f, 200.0f}, SlotPoint(slot));
        object.AddComponent<Pad>();
        auto& tap = object.AddComponent<MonsterTapGroup>();
        tap.m_Index = slot;
        tap.m_CanMergeIndicator = &Child(object, "CanMerge");
        tap.m_CanMergeIndicatorDark = &Child(object, "CanMergeDark");
        tap.m_CanMergeIndicatorLight = &Child(object, "CanMergeLight");
        tap.m_PowerupImage = &Child(object, "Powerup");
        GameObject& badge = Child(object, "Badge");
        // The position in this list is the kind number, so the backgrounds must be added in kind
        // order.
        for (int kind = 0; kind < 6; ++kind)
        {
            tap.m_MonsterLevelBGGroupList.push_back(&Child(badge, "Kind" + std::to_string(kind)));
        }
        // The text is active inside a hidden badge, so showing the badge is enough to show it. The
        // income value below works the same way.
        tap.m_LevelText = &Child(badge, "Level", true).AddComponent<Text>();
        tap.m_MonsterLevelImageGrp = &badge;
        GameObject& income = Child(object, "Income");
        tap.m_ValuePerSecondText = &Child(income, "Value", true).AddComponent<Text>();
        // The income group is still hidden here, so the delayed start does not begin before the
        // clip is assigned and the group is shown.
        auto& delay = income.AddComponent<DelayPlayAnim>();
        delay.m_Anim = &income.AddComponent<LoopAnimation>();
        tap.m_DelayPlayAnim_ValuePerSecond = &delay;
        tap.m_ValuePerSecondGrp = &income;
        return tap;
    }

    MonsterMeshGroup& BuildDisplay(GameObject& area, int slot, int variantCount)
    {
        GameObject& object =
            m_Engine.GetScene().CreateObject("Dragon" + std::to_string(slot), &area);
        auto& display = object.AddComponent<MonsterMeshGroup>();
        GameObject& mesh = m_Engine.GetScene().CreateObject("Mesh", &object);
        display.m_MeshGroup = &mesh;
        // The variant objects and their looks are added in step, so one index selects the same
        // variant in both lists.
        for (int v = 0; v < variantCount; ++v)
        {
            GameObject& variant =
                m_Engine.GetScene().CreateObject("Variant" + std::to_string(v), &mesh);
            display.m_MeshList.push_back(&variant);
            display.m_DragonLookList.push_back(&variant.AddComponent<DragonLook>());
        }
        // Hiding the mesh parent hides the variants with it, so a new slot looks empty.
        mesh.SetActive(false);
        display.UpdateSubGroupAndSlotIndex(0, slot);
        return display;
    }

    // The order of these members matters. They are built from top to bottom, so the statics are
    // reset before the engine exists, and destroyed in reverse, so the engine goes before the
    // input source it points to.
    FreshStatics m_FreshStatics;
    ScriptedInputSource m_Input;
    Engine m_Engine;
};

}  // namespace wyrm
