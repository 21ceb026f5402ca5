#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>

#include "platform/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace wyrm
{

// The pictures of the frame's texts, made with SDL_ttf from the DejaVu fonts and kept while they
// are in use. A text is rendered once in white at its pixel size and tinted when drawn, so a
// colour or alpha animation reuses one texture; entries and fonts unused for a few seconds are
// freed, so counters that change every frame never pile up. Texts wider than their rectangle
// wrap at its width; a line break always starts a new line.
class SdlTextCache
{
public:
    static constexpr const char* kRegularFontPath =
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBoldFontPath =
        "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    static constexpr double kUnusedTextSeconds = 3.0;
    static constexpr double kUnusedFontSeconds = 10.0;
    static constexpr int kMinPixelSize = 4;
    static constexpr int kMaxPixelSize = 512;
    // A text that would need a larger picture than this is not drawn (hostile or runaway input).
    static constexpr long long kMaxTexturePixels = 16LL * 1024 * 1024;

    struct Picture
    {
        SDL_Texture* m_Texture = nullptr;
        int m_Width = 0;
        int m_Height = 0;
    };

    // Needs SDL_ttf started (TTF_Init) for as long as the cache lives.
    explicit SdlTextCache(SDL_Renderer* renderer);
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;
    ~SdlTextCache();

    // False when neither font file could be read: texts are then skipped, with one log line.
    bool HasFonts() const { return !m_FontBytes[0].empty() || !m_FontBytes[1].empty(); }

    // The white picture of the text at this pixel size, or nothing when it cannot be made.
    // `wrapWidth` is the rectangle's width in pixels (0: no wrapping).
    const Picture* Get(const std::string& text, int pixelSize, bool bold, int wrapWidth,
                       ETextAlign align, double now);
    // Frees what was unused for a while; called once a frame with the frame's clock.
    void Evict(double now);
    void Clear();

private:
    struct Key
    {
        std::string m_Text;
        int m_PixelSize;
        int m_WrapWidth;
        ETextAlign m_Align;
        bool m_Bold;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash
    {
        std::size_t operator()(const Key& key) const;
    };
    struct Entry
    {
        Picture m_Picture;
        double m_LastUsed = 0.0;
    };
    struct Font
    {
        TTF_Font* m_Font = nullptr;
        double m_LastUsed = 0.0;
    };

    TTF_Font* FontFor(int pixelSize, bool bold, double now);
    Picture Render(const Key& key, double now);
    void ReportOnce(const std::string& line);

    SDL_Renderer* m_Renderer;
    // The font files' bytes, read once; every size is opened from memory.
    std::string m_FontBytes[2];
    std::unordered_map<Key, Entry, KeyHash> m_Pictures;
    std::map<std::pair<int, bool>, Font> m_Fonts;
    double m_LastEviction = 0.0;
    bool m_Reported = false;
};

}  // namespace wyrm
