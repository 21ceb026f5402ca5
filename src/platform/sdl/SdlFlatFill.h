#pragma once

#include <vector>

#include "platform/Color.h"
#include "platform/sdl/SpanRasterizer.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;

namespace wyrm
{

// Paints rectangles of pixels in one colour for the software renderer. When the picture the
// renderer draws into is known and has 8-bit channels, the pixels are written straight into it
// (after the renderer has carried out what it still holds, so the painting order stays): SDL's
// own rectangle fill streams its writes past the cache and is many times slower for the small
// shapes the game is made of. Otherwise SDL's fill is used. Translucent colours blend as straight
// alpha over the picture.
class SdlFlatFill
{
public:
    using Block = SpanRasterizer::Block;

    struct ColoredBlock
    {
        Block m_Block;
        Color m_Color;
    };

    // Owns neither; `target` may be null (then SDL's fill is used).
    SdlFlatFill(SDL_Renderer* renderer, SDL_Surface* target);
    ~SdlFlatFill();

    void Fill(const std::vector<Block>& blocks, Color color);
    void Fill(const std::vector<ColoredBlock>& blocks);

private:
    bool Lock();
    void Unlock();
    void Write(const Block& block, Color color);
    void Submit(const Block& block, Color color);

    SDL_Renderer* m_Renderer;
    SDL_Surface* m_Target = nullptr;
    std::vector<SDL_Rect> m_Rects;
};

}  // namespace wyrm
