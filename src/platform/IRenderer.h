#pragma once

namespace wyrm
{

class Scene;

// Draws one frame of the scene. The window build supplies an SDL renderer; headless runs use
// NullRenderer.
class IRenderer
{
public:
    virtual ~IRenderer() = default;
    virtual void RenderFrame(const Scene& scene) = 0;
};

class NullRenderer final : public IRenderer
{
public:
    void RenderFrame(const Scene&) override {}
};

}  // namespace wyrm
