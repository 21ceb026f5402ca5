/*
 * Turns strings into textures and keeps them while they are in use. Get looks a picture up by its
 * text, size, wrap width, alignment and boldness; on a miss Render gets a font from FontFor,
 * rasterises the text in white and uploads it. The font files are read once, and open fonts go on
 * reading from m_FontBytes, so those bytes must not change while a font is open. Get stamps
 * entries with the caller's time and Evict compares against it, so both need the same clock. A
 * pointer from Get is good until its entry is evicted or cleared.
 */
#include "platform/sdl/SdlTextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <functional>

#include "platform/FileStore.h"
#include "platform/Log.h"

namespace wyrm
{
namespace
{
constexpr std::size_t kMaxFontFileBytes = 16 * 1024 * 1024;
constexpr double kEvictionPeriodSeconds = 1.0;

// Sets how lines sit inside a wrapped block; the place of the block itself is the caller's matter.
// Values other than left and right count as centred.
int WrappedAlign(ETextAlign align)
{
    switch (align)
    {
        case ETextAlign::Left:
            return TTF_WRAPPED_ALIGN_LEFT;
        case ETextAlign::Right:
            return TTF_WRAPPED_ALIGN_RIGHT;
        default:
            return TTF_WRAPPED_ALIGN_CENTER;
    }
}
}  // namespace

std::size_t SdlTextCache::KeyHash::operator()(const Key& key) const
{
    std::size_t hash = std::hash<std::string>()(key.m_Text);
    const std::size_t parts[] = {
        static_cast<std::size_t>(key.m_PixelSize), static_cast<std::size_t>(key.m_WrapWidth),
        static_cast<std::size_t>(key.m_Align), static_cast<std::size_t>(key.m_Bold)};
    for (const std::size_t part : parts)
    {
        // Mixing in shifted copies of the running hash makes the order of the parts matter, so
        // size 20 with wrap 30 and size 30 with wrap 20 normally hash differently.
        hash ^= part + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
    }
    return hash;
}

SdlTextCache::SdlTextCache(SDL_Renderer* renderer) : m_Renderer(renderer)
{
    // Index 0 is the regular face and 1 the bold one, as FontFor expects. A file that cannot be
    // read leaves its bytes empty, which is how FontFor recognises a missing face.
    const char* paths[2] = {kRegularFontPath, kBoldFontPath};
    for (int i = 0; i < 2; ++i)
    {
        if (auto bytes = FileStore::ReadAll(paths[i], kMaxFontFileBytes))
        {
            m_FontBytes[i] = std::move(*bytes);
        }
        else
        {
            Log::Warning(std::string("Font not found: ") + paths[i] +
                         " (install fonts-dejavu-core)");
        }
    }
}

SdlTextCache::~SdlTextCache()
{
    Clear();
}

// Frees through SDL and SDL_ttf, so both must still be running, also when the destructor calls
// this.
void SdlTextCache::Clear()
{
    for (auto& [key, entry] : m_Pictures)
    {
        // Entries kept for failed texts have no texture.
        if (entry.m_Picture.m_Texture != nullptr)
        {
            SDL_DestroyTexture(entry.m_Picture.m_Texture);
        }
    }
    m_Pictures.clear();
    for (auto& [key, font] : m_Fonts)
    {
        TTF_CloseFont(font.m_Font);
    }
    m_Fonts.clear();
}

void SdlTextCache::ReportOnce(const std::string& line)
{
    // One flag covers all kinds of failure, so the first message silences the later ones. When a
    // font fails to open, FontFor's message with the cause is logged and Render's more general one
    // is dropped.
    if (!m_Reported)
    {
        m_Reported = true;
        Log::Warning(line);
    }
}

TTF_Font* SdlTextCache::FontFor(int pixelSize, bool bold, double now)
{
    // A missing bold face falls back to the regular one, and the other way round.
    const bool useBold = m_FontBytes[1].empty() ? false : (bold || m_FontBytes[0].empty());
    // The key holds the face really used, so a bold request that fell back shares the font already
    // open for regular text.
    const auto found = m_Fonts.find({pixelSize, useBold});
    if (found != m_Fonts.end())
    {
        found->second.m_LastUsed = now;
        return found->second.m_Font;
    }
    const std::string& bytes = m_FontBytes[useBold ? 1 : 0];
    // The stream reads from the bytes in place without copying them. The 1 passed to
    // TTF_OpenFontRW below hands the stream to SDL_ttf, which closes it even if opening fails.
    SDL_RWops* memory = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    TTF_Font* font = memory != nullptr ? TTF_OpenFontRW(memory, 1, pixelSize) : nullptr;
    if (font == nullptr)
    {
        ReportOnce(std::string("Font could not be opened: ") + TTF_GetError());
        return nullptr;
    }
    m_Fonts[{pixelSize, useBold}] = Font{font, now};
    return font;
}

SdlTextCache::Picture SdlTextCache::Render(const Key& key, double now)
{
    TTF_Font* font = FontFor(key.m_PixelSize, key.m_Bold, now);
    int width = 0;
    int height = 0;
    // Measures the text as one unwrapped line; that width also decides below whether wrapping is
    // needed.
    if (font == nullptr || TTF_SizeUTF8(font, key.m_Text.c_str(), &width, &height) != 0)
    {
        ReportOnce("Text could not be measured: " + key.m_Text.substr(0, 60));
        return {};
    }
    // The unwrapped line's area is about the wrapped block's, so it bounds the picture's size.
    if (static_cast<long long>(width) * height > kMaxTexturePixels)
    {
        ReportOnce("Text too large to draw: " + key.m_Text.substr(0, 60));
        return {};
    }
    const SDL_Color white{255, 255, 255, 255};
    // A line break needs the wrapped call, since the plain one draws a single line. Otherwise a
    // text 300 wide wraps at a width of 200 but not at 0, which means no limit.
    const bool wraps = key.m_Text.find('\n') != std::string::npos ||
                       (key.m_WrapWidth > 0 && width > key.m_WrapWidth);
    SDL_Surface* surface = nullptr;
    if (wraps)
    {
        // The alignment is a setting of the font, which other texts share, so it is set anew for
        // each wrapped text.
        TTF_SetFontWrappedAlign(font, WrappedAlign(key.m_Align));
        surface = TTF_RenderUTF8_Blended_Wrapped(font, key.m_Text.c_str(), white,
                                                 static_cast<Uint32>(key.m_WrapWidth));
    }
    else
    {
        surface = TTF_RenderUTF8_Blended(font, key.m_Text.c_str(), white);
    }
    if (surface == nullptr)
    {
        ReportOnce(std::string("Text could not be drawn: ") + TTF_GetError());
        return {};
    }
    // The surface's size is copied into the picture before the surface is freed.
    Picture picture{SDL_CreateTextureFromSurface(m_Renderer, surface), surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (picture.m_Texture == nullptr)
    {
        ReportOnce(std::string("Text texture could not be made: ") + SDL_GetError());
        return {};
    }
    SDL_SetTextureBlendMode(picture.m_Texture, SDL_BLENDMODE_BLEND);
    return picture;
}

const SdlTextCache::Picture* SdlTextCache::Get(const std::string& text, int pixelSize, bool bold,
                                               int wrapWidth, ETextAlign align, double now)
{
    if (text.empty() || !HasFonts())
    {
        return nullptr;
    }
    // Limits are applied before the lookup, so sizes beyond a limit share one picture and a
    // negative wrap width equals 0.
    Key key{text, std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize), std::max(0, wrapWidth),
            align, bold};
    auto found = m_Pictures.find(key);
    if (found == m_Pictures.end())
    {
        // Failures are kept too (as an empty picture), so a bad text is not retried every frame.
        Picture picture = Render(key, now);
        found = m_Pictures.emplace(std::move(key), Entry{picture, now}).first;
    }
    // A failed text is stamped as well, so it stays remembered for as long as it is asked for and
    // is tried again only after eviction.
    found->second.m_LastUsed = now;
    return found->second.m_Picture.m_Texture != nullptr ? &found->second.m_Picture : nullptr;
}

void SdlTextCache::Evict(double now)
{
    // The sweep visits every entry, so calls that come within the period return at once.
    if (now - m_LastEviction < kEvictionPeriodSeconds)
    {
        return;
    }
    m_LastEviction = now;
    std::erase_if(m_Pictures,
                  [now](const auto& item)
                  {
                      const Entry& entry = item.second;
                      if (now - entry.m_LastUsed < kUnusedTextSeconds)
                      {
                          return false;
                      }
                      // The texture is destroyed here because erasing the entry would drop just
                      // the pointer.
                      if (entry.m_Picture.m_Texture != nullptr)
                      {
                          SDL_DestroyTexture(entry.m_Picture.m_Texture);
                      }
                      return true;
                  });
    // Fonts age on their own: FontFor stamps them when a new picture is rendered, not when a
    // cached one is drawn. A font can therefore be closed while its pictures stay in use, and it
    // is reopened when next needed.
    std::erase_if(m_Fonts,
                  [now](const auto& item)
                  {
                      if (now - item.second.m_LastUsed < kUnusedFontSeconds)
                      {
                          return false;
                      }
                      TTF_CloseFont(item.second.m_Font);
                      return true;
                  });
}

}  // namespace wyrm
