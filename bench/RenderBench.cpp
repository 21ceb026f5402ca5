#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/render/DrawList.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "platform/ui/Graphic.h"

namespace wyrm
{
namespace
{
// A board tile: a rounded body with an outline, like the game's slots and dragon cards.
class BenchSprite final : public Graphic
{
public:
    Rect m_Rect;

    void Draw(DrawList& drawList) const override
    {
        drawList.FillRoundedRect(m_Rect, 22.0f, m_Color);
        drawList.StrokeRoundedRect(m_Rect, 22.0f, 4.0f, Color::Rgb(0x20202a, 200));
    }
};

// The sky behind everything: a vertical gradient over the whole canvas.
class BenchBackdrop final : public Graphic
{
public:
    void Draw(DrawList& drawList) const override
    {
        drawList.FillGradientRect(DrawList::kReferenceRect, Color::Rgb(0x7ec8f2),
                                  Color::Rgb(0x3a8f4a));
    }
};

class BenchLabel final : public Graphic
{
public:
    Rect m_Rect;
    std::string m_Text;

    void Draw(DrawList& drawList) const override
    {
        drawList.AddText({m_Text, m_Rect, 40.0f, m_Color, ETextAlign::Center, false, "Label"});
    }
};

// A busy frame at the window's default size: a gradient backdrop, 200 rounded sprites with
// outlines and 60 texts, painted by the SDL software renderer, the scene walked into a draw list
// every frame. Six of the texts are counters that change every frame, so a few texts are
// rendered anew each time, as in play.
void BM_BusyFrameSoftware540x960(benchmark::State& state)
{
    std::string error;
    std::unique_ptr<OffscreenRenderer> renderer = OffscreenRenderer::Create(540, 960, error);
    if (!renderer)
    {
        state.SkipWithError(error.c_str());
        return;
    }
    Engine engine;
    Scene& scene = engine.GetScene();
    scene.CreateObject("Backdrop").AddComponent<BenchBackdrop>();
    const Color palette[] = {Color::Rgb(0xe8573f), Color::Rgb(0x7fb548), Color::Rgb(0x3f8de8),
                             Color::Rgb(0xd9d4f5), Color::Rgb(0x5b3f8f), Color::Rgb(0xf5d76e)};
    for (int i = 0; i < 200; ++i)
    {
        auto& sprite = scene.CreateObject("Sprite" + std::to_string(i)).AddComponent<BenchSprite>();
        const float column = static_cast<float>(i % 10);
        const float row = static_cast<float>(i / 10);
        sprite.m_Rect = {12.0f + column * 106.0f, 20.0f + row * 94.0f, 96.0f, 84.0f};
        sprite.m_Color = palette[i % 6];
    }
    std::vector<BenchLabel*> counters;
    for (int i = 0; i < 60; ++i)
    {
        auto& label = scene.CreateObject("Label" + std::to_string(i)).AddComponent<BenchLabel>();
        const float column = static_cast<float>(i % 4);
        const float row = static_cast<float>(i / 4);
        label.m_Rect = {20.0f + column * 265.0f, 30.0f + row * 125.0f, 250.0f, 50.0f};
        label.m_Text = "Level " + std::to_string(i + 1);
        if (i % 10 == 0)
        {
            counters.push_back(&label);
        }
    }
    long long frame = 0;
    for (auto _ : state)
    {
        ++frame;
        for (BenchLabel* counter : counters)
        {
            counter->m_Text = std::to_string(frame) + ".5K";
        }
        renderer->RenderFrame(scene);
    }
}
BENCHMARK(BM_BusyFrameSoftware540x960)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wyrm
