#include "platform/sdl/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <system_error>
#include <unordered_set>

#include "platform/Log.h"
#include "platform/render/SceneRenderer.h"
#include "platform/sdl/DebugOverlay.h"

namespace wyrm
{
namespace
{
// Triangles go to SDL in runs of this many vertices, so the staging buffer stays small.
constexpr std::size_t kVerticesPerBatch = 3 * 4096;
// Far enough outside any target to be invisible; keeps the rasteriser's arithmetic in range.
constexpr float kFarPixels = 16384.0f;
constexpr std::size_t kColourCountCap = 65536;

double SecondsNow()
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

float Clean(float value)
{
    return std::isfinite(value) ? std::clamp(value, -kFarPixels, kFarPixels) : 0.0f;
}

bool IsFinite(const Rect& rect)
{
    return std::isfinite(rect.x) && std::isfinite(rect.y) && std::isfinite(rect.w) &&
           std::isfinite(rect.h);
}

// How many different colours the picture holds, counted up to `cap`: one line in the log that
// tells a blank frame from a drawn one without opening the file.
std::size_t CountColours(const SDL_Surface& pixels, std::size_t cap)
{
    std::unordered_set<std::uint32_t> colours;
    const auto* bytes = static_cast<const std::uint8_t*>(pixels.pixels);
    for (int y = 0; y < pixels.h && colours.size() < cap; ++y)
    {
        const std::uint8_t* row = bytes + static_cast<std::ptrdiff_t>(y) * pixels.pitch;
        for (int x = 0; x < pixels.w; ++x)
        {
            const std::uint8_t* p = row + 3 * x;
            colours.insert(static_cast<std::uint32_t>(p[0]) << 16 |
                           static_cast<std::uint32_t>(p[1]) << 8 | p[2]);
        }
    }
    return std::min(colours.size(), cap);
}

bool IsSoftware(SDL_Renderer* renderer)
{
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SDL_Rect Rounded(const Rect& rect)
{
    const int left = static_cast<int>(std::lround(rect.x));
    const int top = static_cast<int>(std::lround(rect.y));
    return {left, top, static_cast<int>(std::lround(rect.x + rect.w)) - left,
            static_cast<int>(std::lround(rect.y + rect.h)) - top};
}
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* target)
    : m_Renderer(renderer),
      m_Texts(renderer),
      m_Fill(renderer, IsSoftware(renderer) ? target : nullptr),
      m_Software(IsSoftware(renderer))
{
    m_Vertices.reserve(kVerticesPerBatch);
}

SdlRenderer::~SdlRenderer() = default;

void SdlRenderer::RenderFrame(const Scene& scene)
{
    SceneRenderer::BuildDrawList(scene, m_DrawList);
    if (m_Overlay != nullptr)
    {
        m_Overlay->Draw(m_DrawList);
    }
    Paint(m_DrawList);
    Present();
}

void SdlRenderer::Repaint()
{
    Paint(m_DrawList);
    Present();
}

void SdlRenderer::Present()
{
    const double start = SecondsNow();
    SDL_RenderPresent(m_Renderer);
    m_LastPresentSeconds = SecondsNow() - start;
}

void SdlRenderer::Paint(const DrawList& drawList)
{
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(m_Renderer, &width, &height);
    m_Letterbox = Letterbox::Fit(static_cast<float>(width), static_cast<float>(height));

    SDL_RenderSetClipRect(m_Renderer, nullptr);
    SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_NONE);
    // The canvas and the bars around it, each pixel painted once.
    const SDL_Rect canvas = Rounded(m_Letterbox.Content());
    m_Background = {{0, 0, width, canvas.y},
                    {0, canvas.y + canvas.h, width, height - canvas.y - canvas.h},
                    {0, canvas.y, canvas.x, canvas.h},
                    {canvas.x + canvas.w, canvas.y, width - canvas.x - canvas.w, canvas.h}};
    std::erase_if(m_Background,
                  [](const SpanRasterizer::Block& bar) { return bar.m_W <= 0 || bar.m_H <= 0; });
    m_Fill.Fill(m_Background, kBackdropColor);
    m_Background = {{canvas.x, canvas.y, canvas.w, canvas.h}};
    m_Fill.Fill(m_Background, kCanvasColor);
    SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_BLEND);

    const double now = SecondsNow();
    for (const DrawList::Command& command : drawList.Commands())
    {
        if (!ApplyClip(command.m_Clip))
        {
            continue;
        }
        if (command.m_Kind == DrawList::Command::EKind::Triangles)
        {
            PaintTriangles(drawList, command);
        }
        else if (command.m_First < drawList.Texts().size())
        {
            PaintText(drawList.Texts()[command.m_First], now);
        }
    }
    SDL_RenderSetClipRect(m_Renderer, nullptr);
    m_Texts.Evict(now);
}

bool SdlRenderer::ApplyClip(const Rect& clip)
{
    if (!IsFinite(clip))
    {
        return false;
    }
    const Rect target = m_Letterbox.ToTarget(clip);
    const SDL_Rect canvas = Rounded(m_Letterbox.Content());
    const SDL_Rect wanted = Rounded(target);
    SDL_Rect visible;
    if (!SDL_IntersectRect(&wanted, &canvas, &visible))
    {
        return false;
    }
    SDL_RenderSetClipRect(m_Renderer, &visible);
    m_Clip = {visible.x, visible.y, visible.w, visible.h};
    return true;
}

void SdlRenderer::PaintTriangles(const DrawList& drawList, const DrawList::Command& command)
{
    const std::vector<DrawList::Vertex>& source = drawList.Vertices();
    std::size_t end = std::min(source.size(), command.m_First + command.m_Count);
    end -= (end - std::min(end, command.m_First)) % 3;
    for (std::size_t first = command.m_First; first < end; first += 3)
    {
        const DrawList::Vertex* triangle = &source[first];
        if (!m_Software)
        {
            QueueGeometry(triangle, false);
            continue;
        }
        const Color color = triangle[0].m_Color;
        if (triangle[1].m_Color == color && triangle[2].m_Color == color)
        {
            AddToSpans(triangle);
            continue;
        }
        FlushSpans();
        if (!PaintShadedRows(triangle))
        {
            const bool opaque =
                color.a == 255 && triangle[1].m_Color.a == 255 && triangle[2].m_Color.a == 255;
            QueueGeometry(triangle, opaque);
        }
    }
    FlushSpans();
    FlushGeometry();
}

Vector2 SdlRenderer::At(const DrawList::Vertex& vertex) const
{
    const Vector2 at = m_Letterbox.ToTarget(vertex.m_Position);
    return {Clean(at.x), Clean(at.y)};
}

void SdlRenderer::QueueGeometry(const DrawList::Vertex* triangle, bool withoutBlending)
{
    if (!m_Vertices.empty() &&
        (withoutBlending != m_GeometryUnblended || m_Vertices.size() >= kVerticesPerBatch))
    {
        FlushGeometry();
    }
    m_GeometryUnblended = withoutBlending;
    for (int i = 0; i < 3; ++i)
    {
        const Vector2 at = At(triangle[i]);
        const Color c = triangle[i].m_Color;
        m_Vertices.push_back(SDL_Vertex{SDL_FPoint{at.x, at.y}, SDL_Color{c.r, c.g, c.b, c.a},
                                        SDL_FPoint{0.0f, 0.0f}});
    }
}

void SdlRenderer::FlushGeometry()
{
    if (m_Vertices.empty())
    {
        return;
    }
    // Opaque software triangles skip blending, which would go through a scratch picture each.
    SDL_SetRenderDrawBlendMode(m_Renderer,
                               m_GeometryUnblended ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(m_Renderer, nullptr, m_Vertices.data(), static_cast<int>(m_Vertices.size()),
                       nullptr, 0);
    m_Vertices.clear();
}

void SdlRenderer::BeginRows()
{
    m_Spans.Begin(m_Clip.m_X, m_Clip.m_Y, m_Clip.m_X + m_Clip.m_W, m_Clip.m_Y + m_Clip.m_H);
}

void SdlRenderer::AddToSpans(const DrawList::Vertex* triangle)
{
    const Color color = triangle[0].m_Color;
    if (m_SpanRun && color != m_SpanColor)
    {
        FlushSpans();
    }
    FlushGeometry();
    if (!m_SpanRun)
    {
        BeginRows();
        m_SpanColor = color;
        m_SpanRun = true;
    }
    m_Spans.AddTriangle(At(triangle[0]), At(triangle[1]), At(triangle[2]));
}

void SdlRenderer::FlushSpans()
{
    if (m_SpanRun)
    {
        m_SpanRun = false;
        m_Fill.Fill(m_Spans.Finish(), m_SpanColor);
    }
}

bool SdlRenderer::PaintShadedRows(const DrawList::Vertex* triangle)
{
    const Vector2 p[3] = {At(triangle[0]), At(triangle[1]), At(triangle[2])};
    const float det = (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y);
    if (!(std::abs(det) > 1e-6f))
    {
        return true;  // no area, nothing to paint
    }
    const float width = std::max({p[0].x, p[1].x, p[2].x}) - std::min({p[0].x, p[1].x, p[2].x});
    // The colour as a plane over the triangle: c(x, y) = c0 + gx·(x − x0) + gy·(y − y0).
    float start[4];
    float gx[4];
    float gy[4];
    for (int k = 0; k < 4; ++k)
    {
        auto channel = [&](int vertex)
        {
            const Color& c = triangle[vertex].m_Color;
            const std::uint8_t values[4] = {c.r, c.g, c.b, c.a};
            return static_cast<float>(values[k]);
        };
        start[k] = channel(0);
        const float d1 = channel(1) - start[k];
        const float d2 = channel(2) - start[k];
        gx[k] = (d1 * (p[2].y - p[0].y) - d2 * (p[1].y - p[0].y)) / det;
        gy[k] = (d2 * (p[1].x - p[0].x) - d1 * (p[2].x - p[0].x)) / det;
        // Rows can be painted flat only while the colour does not change across a row.
        if (std::abs(gx[k]) * width > 0.5f)
        {
            return false;
        }
    }
    FlushGeometry();
    BeginRows();
    m_ShadedRows.clear();
    m_Spans.ForEachRow(
        p[0], p[1], p[2],
        [&](int row, int x0, int x1)
        {
            const float dx = 0.5f * static_cast<float>(x0 + x1) - p[0].x;
            const float dy = static_cast<float>(row) + 0.5f - p[0].y;
            std::uint8_t values[4];
            for (int k = 0; k < 4; ++k)
            {
                const float value = start[k] + gx[k] * dx + gy[k] * dy;
                values[k] = static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f)));
            }
            m_ShadedRows.push_back(
                {{x0, row, x1 - x0, 1}, {values[0], values[1], values[2], values[3]}});
        });
    m_Fill.Fill(m_ShadedRows);
    return true;
}

void SdlRenderer::PaintText(const DrawList::Text& text, double now)
{
    if (text.m_Color.a == 0 || !IsFinite(text.m_Rect) || !std::isfinite(text.m_Size))
    {
        return;
    }
    const Rect box = m_Letterbox.ToTarget(text.m_Rect);
    const int pixelSize = static_cast<int>(std::lround(std::clamp(
        text.m_Size * m_Letterbox.m_Scale, 0.0f, static_cast<float>(SdlTextCache::kMaxPixelSize))));
    const int wrapWidth = static_cast<int>(std::lround(std::clamp(box.w, 0.0f, kFarPixels)));
    const SdlTextCache::Picture* picture =
        m_Texts.Get(text.m_Text, pixelSize, text.m_Bold, wrapWidth, text.m_Align, now);
    if (picture == nullptr)
    {
        return;
    }
    const float width = static_cast<float>(picture->m_Width);
    const float height = static_cast<float>(picture->m_Height);
    float x = box.x + (box.w - width) * 0.5f;
    if (text.m_Align == ETextAlign::Left)
    {
        x = box.x;
    }
    else if (text.m_Align == ETextAlign::Right)
    {
        x = box.x + box.w - width;
    }
    // Whole pixels keep the glyphs sharp.
    const SDL_FRect target{std::round(x), std::round(box.y + (box.h - height) * 0.5f), width,
                           height};
    SDL_SetTextureColorMod(picture->m_Texture, text.m_Color.r, text.m_Color.g, text.m_Color.b);
    SDL_SetTextureAlphaMod(picture->m_Texture, text.m_Color.a);
    SDL_RenderCopyF(m_Renderer, picture->m_Texture, nullptr, &target);
}

bool SdlRenderer::SaveScreenshot(const std::filesystem::path& path)
{
    Paint(m_DrawList);
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(m_Renderer, &width, &height);
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> pixels(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24),
        &SDL_FreeSurface);
    const std::string target = path.string();
    if (!pixels || SDL_RenderReadPixels(m_Renderer, nullptr, SDL_PIXELFORMAT_RGB24, pixels->pixels,
                                        pixels->pitch) != 0)
    {
        Log::Error("Screenshot could not be read from the frame: " + std::string(SDL_GetError()));
        return false;
    }
    // Written beside the target and renamed over it, so a failed write never leaves half a file.
    const std::string temporary = target + ".part";
    std::error_code ignored;
    if (IMG_SavePNG(pixels.get(), temporary.c_str()) != 0)
    {
        Log::Error("Screenshot could not be written to " + target + ": " + IMG_GetError());
        std::filesystem::remove(temporary, ignored);
        return false;
    }
    std::error_code renamed;
    std::filesystem::rename(temporary, path, renamed);
    if (renamed)
    {
        Log::Error("Screenshot could not be written to " + target + ": " + renamed.message());
        std::filesystem::remove(temporary, ignored);
        return false;
    }
    const std::size_t colours = CountColours(*pixels, kColourCountCap);
    Log::Info("Screenshot written: " + target + " (" + std::to_string(width) + "x" +
              std::to_string(height) + ", " + std::to_string(colours) +
              (colours == kColourCountCap ? " or more" : "") + " colours)");
    return true;
}

}  // namespace wyrm
