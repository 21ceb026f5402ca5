#pragma once

#include <string>

#include "art/IconPainter.h"
#include "platform/ui/Image.h"
#include "scene/SceneConfig.h"

namespace wyrm
{

class Button;
class CGameMode;
class GameObject;
class RectTransform;
class Scene;

// Builds the idle screen: the idle game mode with its tuning, one landscape per area (painted
// under the board), the top bar with the coin, coins-per-second and gem counters, the HUD
// around the board and the bottom menu of the main screens. The frame paints over the board,
// the landscapes under it.
//
// The HUD ("IdleScreen/Hud", the idle UI group) holds, above the board, the rank-and-wins bar
// ("Hud/RankBar"), the powerup countdown ("Hud/PowerupCountdown", hidden until a powerup runs)
// and the next-area button with the shown area's number ("Hud/NextAreaButton"); below it the
// spawn-timer bar with the spawn level ("Hud/SpawnBar") and, at its left, the place of the
// next-spawn widget ("Hud/SpawnElement").
class IdleScreenBuilder
{
public:
    static constexpr const char* kRootName = "IdleScreen";
    static constexpr const char* kBackgroundRootName = "IdleBackground";
    static constexpr const char* kHudName = "Hud";
    static constexpr int kBackgroundSortingOrder = -10;
    static constexpr int kScreenSortingOrder = 10;
    static constexpr float kTopBarHeight = 200.0f;
    static constexpr float kBottomMenuHeight = 260.0f;

    static GameObject& Build(Scene& scene, const SceneConfig& config);

private:
    static void ApplyTuning(CGameMode& gameMode, const SceneConfig& config);
    static void BuildBackgrounds(Scene& scene, CGameMode& gameMode);
    static void BuildTopBar(Scene& scene, GameObject& root, CGameMode& gameMode);
    static void BuildHud(Scene& scene, GameObject& root, CGameMode& gameMode);
    static void BuildRankBar(Scene& scene, GameObject& hud, CGameMode& gameMode);
    static void BuildPowerupCountdown(Scene& scene, GameObject& hud, CGameMode& gameMode);
    static void BuildNextAreaButton(Scene& scene, GameObject& hud, CGameMode& gameMode);
    static void BuildSpawnBar(Scene& scene, GameObject& hud, CGameMode& gameMode);
    static void BuildBottomMenu(Scene& scene, GameObject& root, CGameMode& gameMode);
    static GameObject& BuildCounter(Scene& scene, GameObject& parent, const std::string& name,
                                    Image::Painter icon, float x, float width);
    static Button& BuildMenuButton(Scene& scene, GameObject& menu, const std::string& term,
                                   Image::Painter icon, int index, int count);
    // A rounded bar: a dark track with a fill picture of `fillColor` that the game mode fills.
    static Image& BuildBar(Scene& scene, GameObject& parent, Color fillColor);
};

}  // namespace wyrm
