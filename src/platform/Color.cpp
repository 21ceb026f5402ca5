/*
 * Computes faded, tinted and mixed colours in float and brings each channel back to a byte through
 * Channel, which rounds to nearest and clamps to 0..255.
 */
#include "platform/Color.h"

#include <algorithm>
#include <cmath>

namespace wyrm
{
namespace
{
std::uint8_t Channel(float value)
{
    return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}
}  // namespace

Color Color::Faded(float factor) const
{
    return {r, g, b, Channel(static_cast<float>(a) * std::clamp(factor, 0.0f, 1.0f))};
}

Color Color::Tinted(const Color& tint) const
{
    // A channel of 200 tinted by 128 gives 200 * 128 / 255 = 100.4, stored as 100.
    return {Channel(r * tint.r / 255.0f), Channel(g * tint.g / 255.0f),
            Channel(b * tint.b / 255.0f), Channel(a * tint.a / 255.0f)};
}

Color Color::Lerp(const Color& other, float t) const
{
    const float k = std::clamp(t, 0.0f, 1.0f);
    return {Channel(r + (other.r - r) * k), Channel(g + (other.g - g) * k),
            Channel(b + (other.b - b) * k), Channel(a + (other.a - a) * k)};
}

}  // namespace wyrm
