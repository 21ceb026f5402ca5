#pragma once

#include <string>

#include "art/IconPainter.h"
#include "platform/ui/Image.h"

namespace wyrm
{

class GameObject;
class RectTransform;
class Scene;

// Builds the idle screen's frame: the idle game mode, one landscape per area (painted under the
// board), the top bar with the coin, coins-per-second and gem counters, and the bottom menu of
// the main screens (its buttons chime now; the screens behind them come with their subsystems).
// The frame paints over the board, the landscapes under it.
class IdleScreenBuilder
{
public:
    static constexpr const char* kRootName = "IdleScreen";
    static constexpr const char* kBackgroundRootName = "IdleBackground";
    static constexpr int kBackgroundSortingOrder = -10;
    static constexpr int kScreenSortingOrder = 10;
    static constexpr float kTopBarHeight = 200.0f;
    static constexpr float kBottomMenuHeight = 260.0f;

    static GameObject& Build(Scene& scene);

private:
    static void BuildBackgrounds(Scene& scene, class CGameMode& gameMode);
    static void BuildTopBar(Scene& scene, GameObject& root, class IdleHud& hud,
                            class CGameMode& gameMode);
    static void BuildBottomMenu(Scene& scene, GameObject& root);
    static GameObject& BuildCounter(Scene& scene, GameObject& parent, const std::string& name,
                                    Image::Painter icon, float x, float width);
    static void BuildMenuButton(Scene& scene, GameObject& menu, const std::string& term,
                                Image::Painter icon, int index, int count);
    // A new child object with a layout.
    static RectTransform& Element(Scene& scene, GameObject& parent, const std::string& name);
};

}  // namespace wyrm
