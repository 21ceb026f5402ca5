#pragma once

#include <algorithm>
#include <cmath>

#include "platform/Vector2.h"

namespace wyrm
{

// How the 1080×1920 reference canvas sits on a target of any size: one uniform scale that fits
// the whole canvas, centred on whole pixels, the rest of the target left as bars. The renderer
// maps reference units to target pixels with it and the input source maps pixels back, so a
// touch lands on what was drawn under it at every window size.
struct Letterbox
{
    static constexpr float kReferenceWidth = 1080.0f;
    static constexpr float kReferenceHeight = 1920.0f;

    float m_Scale = 1.0f;
    float m_OffsetX = 0.0f;
    float m_OffsetY = 0.0f;

    // A target with no area (a minimised window) keeps the identity mapping so nothing divides by
    // zero.
    static Letterbox Fit(float targetWidth, float targetHeight)
    {
        if (!(targetWidth > 0.0f) || !(targetHeight > 0.0f))
        {
            return {};
        }
        const float scale =
            std::min(targetWidth / kReferenceWidth, targetHeight / kReferenceHeight);
        return {scale, std::floor((targetWidth - kReferenceWidth * scale) * 0.5f),
                std::floor((targetHeight - kReferenceHeight * scale) * 0.5f)};
    }

    Vector2 ToTarget(const Vector2& reference) const
    {
        return {m_OffsetX + reference.x * m_Scale, m_OffsetY + reference.y * m_Scale};
    }
    Vector2 ToReference(const Vector2& target) const
    {
        return {(target.x - m_OffsetX) / m_Scale, (target.y - m_OffsetY) / m_Scale};
    }
    Rect ToTarget(const Rect& reference) const
    {
        const Vector2 corner = ToTarget(Vector2{reference.x, reference.y});
        return {corner.x, corner.y, reference.w * m_Scale, reference.h * m_Scale};
    }
    // The canvas's own area on the target, without the bars.
    Rect Content() const { return ToTarget(Rect{0.0f, 0.0f, kReferenceWidth, kReferenceHeight}); }
};

}  // namespace wyrm
