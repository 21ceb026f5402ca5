/*
 * Drives a health bar whose front fill jumps while a trailing fill follows later. Both update
 * calls go through Apply, which stores the values and fills on the bar and its connected ones and
 * starts or cancels the countdown. FixedUpdate then runs the countdown and drains the trailing
 * fill, whose position is kept only in the image's own fill amount. Build creates the child
 * objects and wires them in.
 */
#include "platform/ui/HPBar.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Panel.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace wyrm
{
namespace
{
// part / whole as a fill, 0 when it cannot be one.
float Percent(float part, float whole)
{
    // A zero maximum may give infinity or NaN here, which the next line turns into 0; 150 of 100
    // is clamped to 1.
    const float percent = part / whole;
    return whole > 0.0f && std::isfinite(percent) ? std::clamp(percent, 0.0f, 1.0f) : 0.0f;
}

void SetFill(Image* image, float amount)
{
    if (image != nullptr)
    {
        image->m_FillAmount = amount;
    }
}

float FillOf(const Image* image)
{
    return image != nullptr ? image->m_FillAmount : 0.0f;
}
}  // namespace

std::string HPBar::FormatAmount(float hp)
{
    // Rounds down, so 99.9 shows as 99 and -0.5 as -1; NaN and infinity show as 0.
    const double whole = std::isfinite(hp) ? std::floor(static_cast<double>(hp)) : 0.0;
    char digits[64];
    // The sign is left out so that the grouping counts digits only. The largest float has 39
    // digits, which fits the buffer.
    std::snprintf(digits, sizeof digits, "%.0f", std::fabs(whole));
    const std::string plain = digits;
    std::string grouped = whole < 0.0 ? "-" : "";
    for (std::size_t i = 0; i < plain.size(); ++i)
    {
        // A comma goes in where the digits left are a multiple of three: for 12345 that is at i =
        // 2, giving 12,345.
        if (i > 0 && (plain.size() - i) % 3 == 0)
        {
            grouped += ',';
        }
        grouped += plain[i];
    }
    return grouped;
}

void HPBar::UpdateHP(float hp, float hpMax, const std::string& preText)
{
    Apply(hp, hpMax, preText, true);
}

void HPBar::UpdateHPNoLerp(float hp, float hpMax, const std::string& preText)
{
    Apply(hp, hpMax, preText, false);
}

void HPBar::Apply(float hp, float hpMax, const std::string& preText, bool lerp)
{
    // The connected bars, each once even when they are connected in a ring.
    std::vector<HPBar*> bars;
    for (HPBar* bar = this; bar != nullptr; bar = bar->m_ConnectedBar)
    {
        // Stops at the first bar already collected, since a ring would never reach null.
        if (std::find(bars.begin(), bars.end(), bar) != bars.end())
        {
            break;
        }
        bars.push_back(bar);
    }
    for (HPBar* bar : bars)
    {
        bar->m_HP = hp;
        bar->m_HPMax = hpMax;
        if (bar->m_HPText != nullptr)
        {
            bar->m_HPText->SetText(preText + FormatAmount(hp));
        }
        bar->m_TargetPercent = Percent(hp, hpMax);
        // The heal ceiling is each bar's own m_HPHealMax, so it must be set before the update to
        // show.
        bar->m_TargetPercentHealMax = Percent(bar->m_HPHealMax, hpMax);
        SetFill(bar->m_HPBar_Top, bar->m_TargetPercent);
        SetFill(bar->m_HPBar_HealMax, bar->m_TargetPercentHealMax);
        // Each update restarts the wait, so quick hits in a row drain together after the last one.
        bar->m_StartCountdown = true;
        bar->m_CountdownTimer = 0.0f;
        if (!lerp)
        {
            SetFill(bar->m_HPBar_Delay, bar->m_TargetPercent);
            bar->m_StartCountdown = false;
            bar->m_IsLerping = false;
        }
    }
}

void HPBar::FixedUpdate()
{
    const float step = Time::kFixedDeltaTime;
    if (m_StartCountdown)
    {
        m_CountdownTimer += step;
        if (m_CountdownTimer >= m_CountdownDelayTime)
        {
            m_StartCountdown = false;
            m_IsLerping = true;
        }
    }
    if (!m_IsLerping)
    {
        return;
    }
    // At speed 1, a drop from 0.8 to 0.5 drains in about 0.3 seconds once the wait is over.
    const float trailing = FillOf(m_HPBar_Delay) - step * m_LerpSpeed;
    // Landing exactly on the target ends the drain. It also ends at once when the target lies
    // above the trailing fill or when there is no trailing image, which reads as 0.
    if (trailing <= m_TargetPercent || !std::isfinite(trailing))
    {
        SetFill(m_HPBar_Delay, m_TargetPercent);
        m_IsLerping = false;
        return;
    }
    SetFill(m_HPBar_Delay, trailing);
}

HPBar& HPBar::Build(GameObject& object, const Look& look)
{
    // The children stretch to this rectangle, so it has to exist first.
    if (object.GetComponent<RectTransform>() == nullptr)
    {
        object.AddComponent<RectTransform>();
    }
    Scene& scene = object.GetScene();
    auto child = [&](const char* name, float inset) -> GameObject&
    {
        GameObject& made = scene.CreateObject(name, &object);
        made.AddComponent<RectTransform>().Stretch(inset, inset, inset, inset);
        return made;
    };
    auto fill = [&](const char* name, Color color) -> Image&
    {
        Image& image = child(name, look.m_Inset).AddComponent<Image>();
        image.m_Color = color;
        image.m_CornerRadius = 1000.0f;
        image.m_RaycastTarget = false;
        // Empty until the first update.
        image.m_FillAmount = 0.0f;
        return image;
    };
    Panel& back = child("Back", 0.0f).AddComponent<Panel>();
    back.m_Color = look.m_Back;
    back.m_CornerRadius = 1000.0f;
    back.m_OutlineThickness = 3.0f;
    back.m_OutlineColor = look.m_Rim;
    back.m_RaycastTarget = false;
    HPBar& bar = object.AddComponent<HPBar>();
    // Siblings paint in creation order, so the order of these calls matters: the front fill covers
    // the trailing one, which shows only where it reaches further, and both cover the heal fill.
    bar.m_HPBar_HealMax = &fill("HealMax", look.m_Heal);
    bar.m_HPBar_Delay = &fill("Delay", look.m_Delay);
    bar.m_HPBar_Top = &fill("Top", look.m_Front);
    if (look.m_WithText)
    {
        Text& text = child("Text", 0.0f).AddComponent<Text>();
        text.m_Size = look.m_TextSize;
        text.m_Bold = true;
        text.m_Outline = true;
        bar.m_HPText = &text;
    }
    return bar;
}

}  // namespace wyrm
