#pragma once

#include "scene/SceneConfig.h"

namespace wyrm
{

class GameObject;
class Scene;
class UpgradeFeatureItem;
class UpgradeScreen;

// Builds the upgrade screen as a pop-up root object "UpgradeScreen": element tabs (a dragon of
// each element, a lock over the ones not owned), the element's background, and one row per
// upgrade kind with its name, description, effect before and after, level, price with a coin
// and a buy button ("UpgradeScreen/Panel/Card/Row<i>/BuyButton"). The root object stays
// active and holds the screen component; "Panel" is the pop-up that opens and closes.
class UpgradeScreenBuilder
{
public:
    static constexpr const char* kRootName = "UpgradeScreen";

    static UpgradeScreen& Build(Scene& scene, const SceneConfig& config);

private:
    static void BuildTabs(Scene& scene, GameObject& card, UpgradeScreen& screen);
    static UpgradeFeatureItem& BuildRow(Scene& scene, GameObject& card, int index,
                                        const UpgradeRowTable::Row& row);
};

}  // namespace wyrm
