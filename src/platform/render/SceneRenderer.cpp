/*
 * Walks the scene's object trees depth first and lets each live graphic add itself to the draw
 * list. PaintOrderedRoots picks and sorts the roots, then Paint or Visit descends from each. The
 * two walks follow the same order, so a change to one must be made in the other for ForEachGraphic
 * to keep matching what BuildDrawList paints.
 */
#include "platform/render/SceneRenderer.h"

#include <algorithm>
#include <vector>

#include "platform/Scene.h"
#include "platform/render/DrawList.h"
#include "platform/ui/Graphic.h"

namespace wyrm
{
namespace
{
const Graphic* LiveGraphic(const Component& component)
{
    const auto* graphic = dynamic_cast<const Graphic*>(&component);
    return graphic != nullptr && graphic->IsActiveAndEnabled() ? graphic : nullptr;
}

void Visit(const GameObject& object, const std::function<void(const Graphic&)>& visit)
{
    // An inactive object ends the walk here, so its whole subtree is skipped.
    if (!object.ActiveInHierarchy())
    {
        return;
    }
    for (const auto& component : object.Components())
    {
        if (const Graphic* graphic = LiveGraphic(*component))
        {
            visit(*graphic);
        }
    }
    for (const GameObject* child : object.Children())
    {
        Visit(*child, visit);
    }
}

void Paint(const GameObject& object, DrawList& drawList)
{
    if (!object.ActiveInHierarchy())
    {
        return;
    }
    for (const auto& component : object.Components())
    {
        if (const Graphic* graphic = LiveGraphic(*component))
        {
            graphic->Draw(drawList);
        }
    }
    for (const GameObject* child : object.Children())
    {
        Paint(*child, drawList);
    }
    // Runs once the whole subtree is drawn, so what a graphic adds here lies over its children.
    for (const auto& component : object.Components())
    {
        if (const Graphic* graphic = LiveGraphic(*component))
        {
            graphic->DrawAfterChildren(drawList);
        }
    }
}
// The root objects in painting order.
std::vector<const GameObject*> PaintOrderedRoots(const Scene& scene)
{
    std::vector<const GameObject*> roots;
    for (const auto& object : scene.Objects())
    {
        // Children are reached through their parents; taking them here as well would paint them
        // twice.
        if (object->Parent() == nullptr)
        {
            roots.push_back(object.get());
        }
    }
    // The sort must be stable so that roots of equal order keep their place in the scene: orders
    // 1, 0, 1 paint as second, first, third.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const GameObject* a, const GameObject* b)
                     { return a->SortingOrder() < b->SortingOrder(); });
    return roots;
}
}  // namespace

void SceneRenderer::ForEachGraphic(const Scene& scene,
                                   const std::function<void(const Graphic&)>& visit)
{
    for (const GameObject* root : PaintOrderedRoots(scene))
    {
        Visit(*root, visit);
    }
}

void SceneRenderer::BuildDrawList(const Scene& scene, DrawList& drawList)
{
    drawList.Clear();
    for (const GameObject* root : PaintOrderedRoots(scene))
    {
        Paint(*root, drawList);
    }
}

}  // namespace wyrm
