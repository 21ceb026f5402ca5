/*
 * Paints a rounded card back to front: shadow, then fill, then outline. Draw asks for the
 * rectangle once and hands it to each step, and paints nothing when there is none. Each colour
 * goes through Shaded or WithOwnAlpha before it reaches the draw list.
 */
#include "platform/ui/Panel.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/DrawList.h"

namespace wyrm
{
namespace
{
// Stacked translucent layers, each smaller than the last, make the shadow's soft edge.
constexpr int kShadowLayers = 4;

Rect Grown(const Rect& rect, float by)
{
    return {rect.x - by, rect.y - by, rect.w + 2.0f * by, rect.h + 2.0f * by};
}
}  // namespace

void Panel::Draw(DrawList& drawList) const
{
    const std::optional<Rect> rect = DrawRect();
    if (!rect)
    {
        return;
    }
    if (m_Shadow)
    {
        DrawShadow(drawList, *rect);
    }
    DrawFill(drawList, *rect);
    DrawOutline(drawList, *rect);
}

void Panel::DrawShadow(DrawList& drawList, const Rect& rect) const
{
    const Color shadow = WithOwnAlpha(m_ShadowColor);
    if (shadow.a == 0)
    {
        return;
    }
    // NaN or infinite softness counts as 0, as does a negative one; all the layers then coincide
    // and the shadow has a hard edge.
    const float softness =
        std::isfinite(m_ShadowSoftness) ? std::max(0.0f, m_ShadowSoftness) : 0.0f;
    const Rect dropped{rect.x + m_ShadowOffset.x, rect.y + m_ShadowOffset.y, rect.w, rect.h};
    // The layers overlap in the middle, so each gets a quarter of the shadow's strength and the
    // dark builds up inwards.
    const Color layer = shadow.Faded(1.0f / static_cast<float>(kShadowLayers));
    for (int i = 0; i < kShadowLayers; ++i)
    {
        // Largest layer first: softness 18 gives spreads of 18, 13.5, 9 and 4.5. The corner radius
        // grows by the same spread, which keeps the corners concentric.
        const float spread =
            softness * static_cast<float>(kShadowLayers - i) / static_cast<float>(kShadowLayers);
        drawList.FillRoundedRect(Grown(dropped, spread), m_CornerRadius + spread, layer);
    }
}

void Panel::DrawFill(DrawList& drawList, const Rect& rect) const
{
    if (!m_GradientBottom)
    {
        drawList.FillRoundedRect(rect, m_CornerRadius, Shaded(m_Color));
        return;
    }
    // The rounded shape's triangles, recoloured by height: colour changes linearly with y, which
    // every triangle reproduces exactly.
    DrawList shape;
    const Color top = Shaded(m_Color);
    shape.FillRoundedRect(rect, m_CornerRadius, top);
    const Color bottom = WithOwnAlpha(*m_GradientBottom);
    std::vector<DrawList::Vertex> vertices = shape.Vertices();
    for (DrawList::Vertex& vertex : vertices)
    {
        // The blend factor is 0 at the top edge, 0.5 halfway down and 1 at the bottom edge.
        vertex.m_Color = top.Lerp(bottom, (vertex.m_Position.y - rect.y) / rect.h);
    }
    drawList.AddTriangles(vertices);
}

void Panel::DrawOutline(DrawList& drawList, const Rect& rect) const
{
    // Negated so that a NaN thickness draws nothing either.
    if (!(m_OutlineThickness > 0.0f))
    {
        return;
    }
    const Color outline = WithOwnAlpha(m_OutlineColor);
    if (outline.a == 0)
    {
        return;
    }
    // Never thicker than half the panel, where the outline would turn inside out.
    const float thickness = std::min(m_OutlineThickness, std::min(rect.w, rect.h) * 0.5f);
    drawList.StrokeRoundedRect(rect, m_CornerRadius, thickness, outline);
}

}  // namespace wyrm
