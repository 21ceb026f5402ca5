#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/IRenderer.h"

namespace wyrm
{

// The SDL software renderer drawing into a picture in memory — no window, no video driver — for
// benchmarks and tools that must not see SDL. It paints exactly what the window's renderer
// paints (same letterboxing, texts and clipping).
class OffscreenRenderer final : public IRenderer
{
public:
    // Nothing (and the reason) when SDL or the picture cannot be made. Only one may live at a
    // time: it starts and stops SDL itself.
    static std::unique_ptr<OffscreenRenderer> Create(int width, int height, std::string& error);
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;
    ~OffscreenRenderer() override;

    // Builds the scene's draw list and paints it.
    void RenderFrame(const Scene& scene) override;
    // Writes the last frame (RenderFrame) as a PNG.
    bool SaveScreenshot(const std::filesystem::path& path);

private:
    struct Parts;
    explicit OffscreenRenderer(std::unique_ptr<Parts> parts);

    std::unique_ptr<Parts> m_Parts;
};

}  // namespace wyrm
