/*
 * Fills lists of pixel blocks along one of two routes: writing the pixels into a surface itself,
 * or handing rectangles to SDL. The constructor settles the route, since m_Target stays null
 * unless the surface has a layout the pixel writer can handle, and both Fill overloads branch on
 * it. The direct route holds one lock around the whole list while Write clips and blends block by
 * block; the other sets SDL's draw colour and blend mode and leaves the painting to the renderer.
 */
#include "platform/sdl/SdlFlatFill.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>

namespace wyrm
{
namespace
{
void UseBlendFor(SDL_Renderer* renderer, Color color)
{
    // Opaque colours are copied in place; only translucent ones need blending.
    SDL_SetRenderDrawBlendMode(renderer, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
}
}  // namespace

SdlFlatFill::SdlFlatFill(SDL_Renderer* renderer, SDL_Surface* target) : m_Renderer(renderer)
{
    // Write stores whole 32-bit pixels and shifts 8-bit channels into place, so it needs 4-byte
    // pixels that lose no bits of red, green or blue. Alpha is not tested: without an alpha
    // channel Amask is 0 and OR-ing it in changes nothing.
    const SDL_PixelFormat* format = target != nullptr ? target->format : nullptr;
    if (format != nullptr && format->BytesPerPixel == 4 && format->Rloss == 0 &&
        format->Gloss == 0 && format->Bloss == 0)
    {
        m_Target = target;
    }
}

SdlFlatFill::~SdlFlatFill() = default;

void SdlFlatFill::Fill(const std::vector<Block>& blocks, Color color)
{
    if (blocks.empty() || color.a == 0)
    {
        return;
    }
    if (m_Target == nullptr)
    {
        // Kept as a member so that its storage is reused from one call to the next.
        m_Rects.clear();
        for (const Block& block : blocks)
        {
            m_Rects.push_back(SDL_Rect{block.m_X, block.m_Y, block.m_W, block.m_H});
        }
        UseBlendFor(m_Renderer, color);
        SDL_RenderFillRects(m_Renderer, m_Rects.data(), static_cast<int>(m_Rects.size()));
        return;
    }
    if (Lock())
    {
        for (const Block& block : blocks)
        {
            Write(block, color);
        }
        Unlock();
    }
}

void SdlFlatFill::Fill(const std::vector<ColoredBlock>& blocks)
{
    if (blocks.empty())
    {
        return;
    }
    if (m_Target == nullptr)
    {
        // The draw colour is renderer state, so blocks of differing colours cannot share one SDL
        // call as they do in the other overload.
        for (const ColoredBlock& block : blocks)
        {
            Submit(block.m_Block, block.m_Color);
        }
        return;
    }
    if (Lock())
    {
        for (const ColoredBlock& block : blocks)
        {
            Write(block.m_Block, block.m_Color);
        }
        Unlock();
    }
}

void SdlFlatFill::Submit(const Block& block, Color color)
{
    if (color.a == 0)
    {
        return;
    }
    const SDL_Rect rect{block.m_X, block.m_Y, block.m_W, block.m_H};
    UseBlendFor(m_Renderer, color);
    SDL_RenderFillRect(m_Renderer, &rect);
}

bool SdlFlatFill::Lock()
{
    // What the renderer still holds is painted first.
    SDL_RenderFlush(m_Renderer);
    // When locking fails the caller skips both the writing and Unlock.
    return !SDL_MUSTLOCK(m_Target) || SDL_LockSurface(m_Target) == 0;
}

void SdlFlatFill::Unlock()
{
    if (SDL_MUSTLOCK(m_Target))
    {
        SDL_UnlockSurface(m_Target);
    }
}

void SdlFlatFill::Write(const Block& block, Color color)
{
    // Clipping to the surface: a block at x = -3 that is 10 wide covers columns 0 to 6. The right
    // and bottom edges are exclusive.
    const int left = std::max(block.m_X, 0);
    const int top = std::max(block.m_Y, 0);
    const int right = std::min(block.m_X + block.m_W, m_Target->w);
    const int bottom = std::min(block.m_Y + block.m_H, m_Target->h);
    if (color.a == 0 || left >= right || top >= bottom)
    {
        return;
    }
    const SDL_PixelFormat& format = *m_Target->format;
    const std::uint32_t solid = format.Amask | std::uint32_t{color.r} << format.Rshift |
                                std::uint32_t{color.g} << format.Gshift |
                                std::uint32_t{color.b} << format.Bshift;
    // Blending works on two 8-bit lanes of the pixel at a time (bytes 0 and 2, then 1 and 3):
    // (s·a + d·(255 − a)) / 255 per lane, rounded, then the picture's alpha is set opaque again.
    constexpr std::uint32_t kLanes = 0x00FF00FFu;
    const std::uint32_t alpha = color.a;
    const std::uint32_t keep = 255u - alpha;
    // The added 0x80 in each lane is the rounding half. A lane reaches at most 255·255 + 128 =
    // 65153, which fits its 16 bits, so nothing carries into its neighbour.
    const std::uint32_t sourceLow = (solid & kLanes) * alpha + 0x00800080u;
    const std::uint32_t sourceHigh = ((solid >> 8) & kLanes) * alpha + 0x00800080u;
    auto* pixels = static_cast<std::uint8_t*>(m_Target->pixels);
    for (int y = top; y < bottom; ++y)
    {
        auto* row = reinterpret_cast<std::uint32_t*>(pixels + static_cast<std::ptrdiff_t>(y) *
                                                                  m_Target->pitch);
        if (alpha == 255)
        {
            std::fill(row + left, row + right, solid);
            continue;
        }
        for (int x = left; x < right; ++x)
        {
            const std::uint32_t d = row[x];
            std::uint32_t low = sourceLow + (d & kLanes) * keep;
            std::uint32_t high = sourceHigh + ((d >> 8) & kLanes) * keep;
            // Divides each lane by 255 without a division. With source 200, alpha 128 and picture
            // 100 the lane holds 25600 + 128 + 12700 = 38428; adding its own upper byte, 150,
            // gives 38578, and shifting right by 8 leaves 150.
            low = ((low + ((low >> 8) & kLanes)) >> 8) & kLanes;
            // These results already sit in bytes 1 and 3, so they are masked there instead of
            // being shifted down.
            high = (high + ((high >> 8) & kLanes)) & ~kLanes;
            row[x] = low | high | format.Amask;
        }
    }
}

}  // namespace wyrm
