#pragma once

#include <string>

#include "platform/Color.h"
#include "platform/Component.h"

namespace wyrm
{

class Image;
class Text;

// The bar widget of the battle gauges (HP, energy, skill start-up, switching) and of the stat and
// upgrade bars. Three filled images show it: the front fill jumps to the new value at once; the
// trailing fill behind it stays where it was for m_CountdownDelayTime seconds and then runs down
// to the front at m_LerpSpeed per second, so a hit leaves a visible chunk that drains away (a
// raised value is caught up at once when the trailing starts); the heal fill shows the ceiling
// m_HPHealMax that heals can reach. The optional text shows the value, and a connected bar
// mirrors every update. Timing runs on fixed steps, so it follows the game's time scale.
//
// Bad values stay safe: a maximum of 0 or less, NaN or infinite values show empty fills, fills
// stay within 0..1, and bars connected in a ring update each bar once.
class HPBar : public Component
{
public:
    HPBar* m_ConnectedBar = nullptr;
    Image* m_HPBar_Top = nullptr;
    Image* m_HPBar_Delay = nullptr;
    Image* m_HPBar_HealMax = nullptr;
    float m_HP = 0.0f;
    float m_HPMax = 0.0f;
    float m_HPHealMax = 0.0f;
    float m_TargetPercent = 0.0f;
    float m_TargetPercentHealMax = 0.0f;
    bool m_IsLerping = false;
    bool m_StartCountdown = false;
    float m_CountdownTimer = 0.0f;
    float m_CountdownDelayTime = 1.0f;
    float m_LerpSpeed = 1.0f;
    Text* m_HPText = nullptr;

    void UpdateHP(float hp, float hpMax, const std::string& preText);
    // As UpdateHP, with the trailing and heal fills set at once (no draining chunk).
    void UpdateHPNoLerp(float hp, float hpMax, const std::string& preText);

    void FixedUpdate() override;

    // The value as the text shows it: the whole part with thousands separators ("12,345").
    static std::string FormatAmount(float hp);

    // The default look, built as children of the bar's object (which gets a layout if it has
    // none): a dark rounded track "Back", the fills "HealMax", "Delay" and "Top", and with
    // m_WithText a bold outlined caption "Text". The fills are wired into the bar.
    struct Look
    {
        Color m_Front = Color::Rgb(0x4CD964);
        Color m_Delay = Color::Rgb(0xFF6B4A);
        Color m_Heal = Color::Rgb(0xC8F7C5, 170);
        Color m_Back = Color::Rgb(0x262B44);
        Color m_Rim = Color::Rgb(0x121528);
        bool m_WithText = true;
        float m_TextSize = 34.0f;
        // Gap between the track's edge and the fills.
        float m_Inset = 6.0f;
    };
    static HPBar& Build(GameObject& object, const Look& look);

private:
    void Apply(float hp, float hpMax, const std::string& preText, bool lerp);
};

}  // namespace wyrm
