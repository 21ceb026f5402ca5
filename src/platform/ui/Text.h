#pragma once

#include <string>

#include "platform/render/DrawList.h"
#include "platform/ui/Widget.h"

namespace wyrm
{

// A label. It shows m_Term translated into the current language (Localisation::Translate) when
// a term is set, else the raw m_Text; translating at every draw means a language change shows
// at once. The text is laid into the element's rectangle (centred vertically, wrapped at its
// width by the renderer), in m_Color. The renderer turns texts into cached textures; the label
// only adds a DrawList text whose m_Source is the object's path, so tests find it by path.
//
// A shadow or an outline in m_EffectColor makes labels readable over busy pictures; they are
// drawn as offset copies beneath the label with m_Source "<path>#shadow" and "<path>#outline".
// Labels do not catch the pointer by default: a press on a button's caption reaches the button.
class Text : public Widget
{
public:
    Text();

    std::string m_Text;
    std::string m_Term;
    float m_Size = 40.0f;
    ETextAlign m_Align = ETextAlign::Center;
    bool m_Bold = false;
    bool m_Shadow = false;
    bool m_Outline = false;
    Color m_EffectColor = Color::Rgb(0x1B1E3C, 220);

    // Shows raw text from now on (the term is cleared), or a term to translate.
    void SetText(std::string text);
    void SetTerm(std::string term);
    // What the label shows now.
    std::string DisplayText() const;

    void Draw(DrawList& drawList) const override;

    // Offsets of the shadow and the outline, as fractions of the text size.
    static constexpr float kShadowDrop = 0.07f;
    static constexpr float kOutlineWidth = 0.06f;
};

}  // namespace wyrm
