#pragma once

#include <functional>

namespace wyrm
{

class DrawList;
class Graphic;
class Scene;

// Turns the scene into a frame's DrawList: every enabled Graphic on an active object, in
// hierarchy order (root objects by sorting order, then creation order, each followed by its
// children in order).
class SceneRenderer
{
public:
    static void BuildDrawList(const Scene& scene, DrawList& drawList);
    // Visits the live graphics in the same painting order.
    static void ForEachGraphic(const Scene& scene,
                               const std::function<void(const Graphic&)>& visit);
};

}  // namespace wyrm
