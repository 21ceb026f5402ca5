/*
 * Converts a draw list from canvas units to target pixels and issues it to SDL. RenderFrame
 * refills m_DrawList, and Paint then fits the letterbox to the present output size before anything
 * else, because clips, vertices and text boxes are all mapped through it. A command sets its clip
 * first and hands over its held triangles before the next command starts, so later commands land
 * on top. Repaint and SaveScreenshot run the same Paint over the retained list. Whether m_Software
 * is set decides which path triangles and background fills take.
 */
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
// Bounds the memory of the colour set; a count that reaches it is logged as "or more".
constexpr std::size_t kColourCountCap = 65536;

// A steady clock does not jump when the system time is changed, so differences between two
// readings can be used as durations. The absolute value has no meaning of its own.
double SecondsNow()
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

float Clean(float value)
{
    // The finite test comes first because std::clamp would hand a NaN back unchanged. For example
    // 20000 becomes 16384, while NaN and infinity become 0.
    return std::isfinite(value) ? std::clamp(value, -kFarPixels, kFarPixels) : 0.0f;
}

bool IsFinite(const Rect& rect)
{
    // Callers check this before rounding, since std::lround has no defined result for NaN or
    // infinity.
    return std::isfinite(rect.x) && std::isfinite(rect.y) && std::isfinite(rect.w) &&
           std::isfinite(rect.h);
}

// How many different colours the picture holds, counted up to `cap`: one line in the log that
// tells a blank frame from a drawn one without opening the file.
std::size_t CountColours(const SDL_Surface& pixels, std::size_t cap)
{
    std::unordered_set<std::uint32_t> colours;
    const auto* bytes = static_cast<const std::uint8_t*>(pixels.pixels);
    // The cap is tested between rows, so the set may overshoot it by up to one row of new colours;
    // the std::min at the end trims that.
    for (int y = 0; y < pixels.h && colours.size() < cap; ++y)
    {
        // Rows may be padded, so they are stepped by pitch rather than by 3 * w. Widening before
        // the multiplication keeps large pictures from overflowing int.
        const std::uint8_t* row = bytes + static_cast<std::ptrdiff_t>(y) * pixels.pitch;
        for (int x = 0; x < pixels.w; ++x)
        {
            // Expects three bytes per pixel, red first. Bytes 1, 2, 3 pack to 0x010203, so two
            // pixels share a key exactly when their colours are equal.
            const std::uint8_t* p = row + 3 * x;
            colours.insert(static_cast<std::uint32_t>(p[0]) << 16 |
                           static_cast<std::uint32_t>(p[1]) << 8 | p[2]);
        }
    }
    return std::min(colours.size(), cap);
}

bool IsSoftware(SDL_Renderer* renderer)
{
    // A renderer that cannot be queried counts as not software and takes the SDL_RenderGeometry
    // path.
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// Rounds the edges and derives the size from them, so rectangles that share an edge still meet
// after rounding. With x 0.4 and w 10.2 the edges are 0 and 11, giving width 11; rounding the
// width by itself would give 10 and leave a gap before a neighbour starting at 10.6.
SDL_Rect Rounded(const Rect& rect)
{
    const int left = static_cast<int>(std::lround(rect.x));
    const int top = static_cast<int>(std::lround(rect.y));
    return {left, top, static_cast<int>(std::lround(rect.x + rect.w)) - left,
            static_cast<int>(std::lround(rect.y + rect.h)) - top};
}
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* target)
    : m_Renderer(renderer), m_Texts(renderer)
{
    if (IsSoftware(renderer))
    {
        m_Software = std::make_unique<SdlSoftwareTriangles>(renderer, target);
    }
    // FlushGeometry clears the vector but keeps its capacity, and PaintTriangles flushes at this
    // size, so batches do not reallocate.
    m_Vertices.reserve(kVerticesPerBatch);
}

// Defined here because destroying m_Vertices needs the full SDL_Vertex, which the header merely
// forward declares.
SdlRenderer::~SdlRenderer() = default;

void SdlRenderer::RenderFrame(const Scene& scene)
{
    SceneRenderer::BuildDrawList(scene, m_DrawList);
    if (m_Overlay != nullptr)
    {
        // The overlay goes into the retained list itself, so a repaint or a screenshot shows it
        // too.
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

    // The bars lie outside the canvas, so a clip left in place would cut them off.
    SDL_RenderSetClipRect(m_Renderer, nullptr);
    SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_NONE);
    // The canvas and the bars around it, each pixel painted once.
    const SDL_Rect canvas = Rounded(m_Letterbox.Content());
    // Top and bottom bars span the full width, and the side bars fill the height between them, so
    // no corner is painted twice. On a 1920 by 1080 target the canvas spans x 656 to 1264, which
    // leaves two side bars 656 wide and top and bottom bars of height 0.
    m_Background = {{0, 0, width, canvas.y},
                    {0, canvas.y + canvas.h, width, height - canvas.y - canvas.h},
                    {0, canvas.y, canvas.x, canvas.h},
                    {canvas.x + canvas.w, canvas.y, width - canvas.x - canvas.w, canvas.h}};
    std::erase_if(m_Background,
                  [](const SpanRasterizer::Block& bar) { return bar.m_W <= 0 || bar.m_H <= 0; });
    FillRects(m_Background, kBackdropColor);
    m_Background = {{canvas.x, canvas.y, canvas.w, canvas.h}};
    FillRects(m_Background, kCanvasColor);
    SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_BLEND);

    // One reading serves the whole paint, so the texts drawn in it have age 0 when Evict runs at
    // the end.
    const double now = SecondsNow();
    for (const DrawList::Command& command : drawList.Commands())
    {
        if (!ApplyClip(command.m_Clip))
        {
            continue;
        }
        // m_First indexes vertices for triangles and texts for the other kind. A text index past
        // the end is skipped.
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
    // Clips are cut to the canvas as well, so nothing a command draws can spill onto the bars.
    const SDL_Rect canvas = Rounded(m_Letterbox.Content());
    const SDL_Rect wanted = Rounded(target);
    SDL_Rect visible;
    // SDL reports no intersection for an empty overlap, so a clip of zero size, or one wholly
    // inside the bars, skips the command.
    if (!SDL_IntersectRect(&wanted, &canvas, &visible))
    {
        return false;
    }
    // Triangles still held are painted under the clip they came with, before SDL's changes.
    if (m_Software)
    {
        m_Software->SetClip({visible.x, visible.y, visible.w, visible.h});
    }
    SDL_RenderSetClipRect(m_Renderer, &visible);
    return true;
}

void SdlRenderer::PaintTriangles(const DrawList& drawList, const DrawList::Command& command)
{
    const std::vector<DrawList::Vertex>& source = drawList.Vertices();
    // Limits the range to existing vertices, then drops an incomplete last triangle. With 10
    // vertices, first 3 and count 9, end is 10, the 7 that remain leave 1 over, and end becomes 9:
    // triangles start at 3 and 6. The inner std::min avoids unsigned wrap-around when m_First lies
    // past the end; the loop then does not run.
    std::size_t end = std::min(source.size(), command.m_First + command.m_Count);
    end -= (end - std::min(end, command.m_First)) % 3;
    for (std::size_t first = command.m_First; first < end; first += 3)
    {
        const DrawList::Vertex* triangle = &source[first];
        const Vector2 points[3] = {At(triangle[0]), At(triangle[1]), At(triangle[2])};
        const Color colors[3] = {triangle[0].m_Color, triangle[1].m_Color, triangle[2].m_Color};
        if (m_Software)
        {
            m_Software->Add(points, colors);
            continue;
        }
        // The batch size is a multiple of 3, so a flush falls between triangles and not inside
        // one.
        if (m_Vertices.size() >= kVerticesPerBatch)
        {
            FlushGeometry();
        }
        for (int i = 0; i < 3; ++i)
        {
            const Color& c = colors[i];
            m_Vertices.push_back(SDL_Vertex{SDL_FPoint{points[i].x, points[i].y},
                                            SDL_Color{c.r, c.g, c.b, c.a}, SDL_FPoint{0.0f, 0.0f}});
        }
    }
    // Held triangles must reach the target before the next command changes the clip or draws a
    // text.
    if (m_Software)
    {
        m_Software->Flush();
    }
    // Does nothing on the software path, where m_Vertices stays empty.
    FlushGeometry();
}

Vector2 SdlRenderer::At(const DrawList::Vertex& vertex) const
{
    // Cleaned after scaling, so the result is finite and within range, as
    // SdlSoftwareTriangles::Add requires.
    const Vector2 at = m_Letterbox.ToTarget(vertex.m_Position);
    return {Clean(at.x), Clean(at.y)};
}

void SdlRenderer::FlushGeometry()
{
    if (m_Vertices.empty())
    {
        return;
    }
    // Without a texture, SDL_RenderGeometry blends by the renderer's draw mode, and FillRects
    // leaves that mode at none.
    SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(m_Renderer, nullptr, m_Vertices.data(), static_cast<int>(m_Vertices.size()),
                       nullptr, 0);
    m_Vertices.clear();
}

void SdlRenderer::FillRects(const std::vector<SpanRasterizer::Block>& blocks, Color color)
{
    if (m_Software)
    {
        m_Software->Fill().Fill(blocks, color);
        return;
    }
    for (const SpanRasterizer::Block& block : blocks)
    {
        const SDL_Rect rect{block.m_X, block.m_Y, block.m_W, block.m_H};
        // Overwrites instead of blending, so the previous frame does not show through. The mode
        // stays set afterwards, which is why Paint switches back to blending.
        SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(m_Renderer, color.r, color.g, color.b, color.a);
        SDL_RenderFillRect(m_Renderer, &rect);
    }
}

void SdlRenderer::PaintText(const DrawList::Text& text, double now)
{
    // Invisible or malformed texts are dropped before the cache is asked, so no picture is made
    // for them.
    if (text.m_Color.a == 0 || !IsFinite(text.m_Rect) || !std::isfinite(text.m_Size))
    {
        return;
    }
    const Rect box = m_Letterbox.ToTarget(text.m_Rect);
    // Clamping before rounding keeps a huge size within int. The size is in target pixels, so
    // resizing the window can call for new pictures.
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
    // The picture keeps its own size and is placed in the box, not stretched to it. For a box at x
    // 100 and 200 wide, a picture 80 wide starts at 160 centred, 100 left or 220 right; a centred
    // one 240 wide starts at 80 and overhangs both sides equally.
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
    // Pictures are rendered in white, so multiplying by the text's colour gives that colour and
    // one texture serves them all. The modulation stays on the texture, so it has to be set before
    // every copy.
    SDL_SetTextureColorMod(picture->m_Texture, text.m_Color.r, text.m_Color.g, text.m_Color.b);
    SDL_SetTextureAlphaMod(picture->m_Texture, text.m_Color.a);
    SDL_RenderCopyF(m_Renderer, picture->m_Texture, nullptr, &target);
}

bool SdlRenderer::SaveScreenshot(const std::filesystem::path& path)
{
    // Painted again because SDL does not keep the back buffer's contents after a present. The
    // pixels must be read before the next one.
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
    // The temporary file lies in the same directory, so the rename stays within one file system.
    // The error_code overload reports failure through the log path below instead of throwing.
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
