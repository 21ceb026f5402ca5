/*
 * Queues a label's text on the draw list, preceded by tinted copies for its shadow and outline.
 * The copies are cloned from the finished label, so they share its wording, size and alignment and
 * differ in place, colour and source.
 */
#include "platform/ui/Text.h"

#include <array>

#include "platform/GameObject.h"
#include "platform/Localisation.h"

namespace wyrm
{

Text::Text()
{
    m_RaycastTarget = false;
}

void Text::SetText(std::string text)
{
    m_Text = std::move(text);
    m_Term.clear();
}

void Text::SetTerm(std::string term)
{
    // m_Text stays as it is; setting an empty term brings it back.
    m_Term = std::move(term);
}

std::string Text::DisplayText() const
{
    return m_Term.empty() ? m_Text : Localisation::Translate(m_Term);
}

void Text::Draw(DrawList& drawList) const
{
    const std::optional<Rect> rect = DrawRect();
    if (!rect || !(m_Size > 0.0f))
    {
        return;
    }
    DrawList::Text label{DisplayText(), *rect,  m_Size,         Shaded(m_Color),
                         m_Align,       m_Bold, Object().Path()};
    // Also covers a term whose translation is empty, so no copies are queued for it.
    if (label.m_Text.empty())
    {
        return;
    }
    const Color effect = WithOwnAlpha(m_EffectColor);
    auto addCopy = [&](float dx, float dy, const char* suffix)
    {
        DrawList::Text copy = label;
        copy.m_Rect.x += dx;
        copy.m_Rect.y += dy;
        copy.m_Color = effect;
        copy.m_Source += suffix;
        drawList.AddText(std::move(copy));
    };
    if (m_Shadow)
    {
        addCopy(0.0f, m_Size * kShadowDrop, "#shadow");
    }
    if (m_Outline)
    {
        // At size 40 the outline reaches 2.4 units sideways and about 1.7 on each axis diagonally,
        // which is the same distance from the glyph.
        const float d = m_Size * kOutlineWidth;
        // Eight directions round the glyphs; the diagonals a little shorter to keep it even.
        const float k = d * 0.7071f;
        const std::array<Vector2, 8> offsets = {Vector2{d, 0.0f}, {-d, 0.0f}, {0.0f, d}, {0.0f, -d},
                                                {k, k},           {-k, k},    {k, -k},   {-k, -k}};
        for (const Vector2& offset : offsets)
        {
            addCopy(offset.x, offset.y, "#outline");
        }
    }
    // Added last to lie on top, and moved only now because addCopy still reads it.
    drawList.AddText(std::move(label));
}

}  // namespace wyrm
