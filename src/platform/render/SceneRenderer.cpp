#include "platform/render/SceneRenderer.h"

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
    for (const auto& component : object.Components())
    {
        if (const Graphic* graphic = LiveGraphic(*component))
        {
            graphic->DrawAfterChildren(drawList);
        }
    }
}
}  // namespace

void SceneRenderer::ForEachGraphic(const Scene& scene,
                                   const std::function<void(const Graphic&)>& visit)
{
    for (const auto& object : scene.Objects())
    {
        if (object->Parent() == nullptr)
        {
            Visit(*object, visit);
        }
    }
}

void SceneRenderer::BuildDrawList(const Scene& scene, DrawList& drawList)
{
    drawList.Clear();
    for (const auto& object : scene.Objects())
    {
        if (object->Parent() == nullptr)
        {
            Paint(*object, drawList);
        }
    }
}

}  // namespace wyrm
