#pragma once

#include <cstdint>

namespace wyrm
{

// An sRGB colour with straight alpha, 8 bits a channel.
struct Color
{
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr bool operator==(const Color&) const = default;

    static constexpr Color Rgb(std::uint32_t rgb, std::uint8_t alpha = 255)
    {
        return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                static_cast<std::uint8_t>(rgb), alpha};
    }
    constexpr Color WithAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
    // This colour with its alpha multiplied by `factor` (0..1).
    Color Faded(float factor) const;
    // Each channel multiplied by the other colour's (0..255 as 0..1): a tint.
    Color Tinted(const Color& tint) const;
    // The straight mix of two colours: t = 0 gives this one, 1 the other.
    Color Lerp(const Color& other, float t) const;
};

}  // namespace wyrm
