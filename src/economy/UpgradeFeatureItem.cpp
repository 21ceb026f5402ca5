/*
 * Turns a count of bought levels into the texts, the price and the button state of an upgrade row.
 * The screen calls Init first so the row keeps its label terms, then EvaluateUI to redraw it; that
 * picks between the maximum display, the ordinary before/after figures and the spawn-level
 * variant, and stores the price. A press on the buy button hands the stored price to the screen,
 * which does the selling and evaluates the row again. The row itself never changes the player's
 * level or coins.
 */
#include "economy/UpgradeFeatureItem.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "data/CPlayerData.h"
#include "economy/CGameMode.h"
#include "economy/UpgradeScreen.h"
#include "platform/Localisation.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace wyrm
{
namespace
{
constexpr const char* kMaxTerm = "MAX";
// The purchase that raises the spawn level costs this many times the usual price.
constexpr float kSpawnLevelUpPriceFactor = 3.0f;
// Each spawn level makes the spawn-level row this much dearer (M = 1 + (S - 1) x 2.5).
constexpr float kSpawnLevelPriceStep = 2.5f;

std::string ShortestFloat(float value)
{
    // to_chars writes no terminating zero, so the string is cut at result.ptr; an infinite growth
    // comes out as "inf".
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to)
{
    // An empty marker is found at every position, so without this return the loop would go on
    // inserting.
    if (from.empty())
    {
        return text;
    }
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
    {
        text.replace(at, from.size(), to);
    }
    return text;
}

void SetLabel(Text* label, const std::string& text)
{
    if (label != nullptr)
    {
        label->SetText(text);
    }
}
}  // namespace

int UpgradeFeatureItem::LevelsPerSpawnLevel(int spawnLevelPercent)
{
    if (spawnLevelPercent < 1 || spawnLevelPercent > 100)
    {
        return 0;
    }
    // A percent of 10 gives 10 levels and 30 gives 3; 40 gives 2.5, which goes to the even 2.
    return static_cast<int>(std::nearbyint(100.0f / static_cast<float>(spawnLevelPercent)));
}

void UpgradeFeatureItem::Init(UpgradeScreen* upgradeScreen, int upgradeUIIndex)
{
    m_UpgradeScreen = upgradeScreen;
    m_UpgradeUIIndex = upgradeUIIndex;
    // The spawn-level row writes raw text over its labels; the terms are kept from the first
    // time, so initialising again never loses them.
    if (m_UpgradeName != nullptr && !m_UpgradeName->m_Term.empty())
    {
        m_OriUpgradeNameText = m_UpgradeName->m_Term;
    }
    if (m_UpgradeDescription != nullptr && !m_UpgradeDescription->m_Term.empty())
    {
        m_OriUpgradeDescriptionText = m_UpgradeDescription->m_Term;
    }
    if (const CGameMode* gameMode = CGameMode::Instance())
    {
        m_UpgradeRateOfChange = gameMode->m_UpgradeRateOfChange + m_UpgradeRateOfChangeAdd;
    }
}

void UpgradeFeatureItem::OnPressBuyUpgrade()
{
    if (m_UpgradeScreen == nullptr)
    {
        return;
    }
    // A row at its maximum or with a refused price holds a zero price, so the coin check alone
    // cannot stop that sale; the screen asks CanBuy first.
    m_UpgradeScreen->OnBuyUpgrade(CPlayerData::HasEnoughCoin(m_CurrentPrice), m_CurrentPrice,
                                  m_UpgradeUIIndex);
}

void UpgradeFeatureItem::EvaluateUI(int level)
{
    const CGameMode* gameMode = CGameMode::Instance();
    if (gameMode == nullptr)
    {
        return;
    }
    level = std::max(0, level);
    SetLabel(m_LevelText, "LV " + std::to_string(level));
    m_IsAtMaxLevel = m_MaxLevel != kNoMaxLevel && level >= m_MaxLevel;
    if (m_IsAtMaxLevel)
    {
        ShowMaxLevel(level);
        return;
    }
    int spawnLevel = 1;
    bool isSpawnLevelUp = false;
    float multiplier = 1.0f;
    int k = level;
    const int levelsPerStep = LevelsPerSpawnLevel(gameMode->m_UpgradeSpawnLevelPercent);
    // A percent outside 1..100 gives 0 levels per step; the row is then handled like an ordinary
    // one, and the division below is never by zero.
    if (m_IsSpawnLevel && levelsPerStep > 0)
    {
        m_StatChangePerLevel = static_cast<float>(gameMode->m_UpgradeSpawnLevelPercent);
        // Counted wide and capped, so the description's S + 1 still fits an int.
        const std::int64_t steps = level / levelsPerStep;
        spawnLevel = static_cast<int>(std::min<std::int64_t>(steps + 1, INT32_MAX - 1));
        Log::Info("monsterSpawnLevel " + std::to_string(spawnLevel));
        SetLabel(m_UpgradeName, ReplaceAll(Localisation::Translate(m_OriUpgradeNameText),
                                           m_TextToReplace, std::to_string(spawnLevel)));
        SetLabel(m_UpgradeDescription,
                 ReplaceAll(Localisation::Translate(m_OriUpgradeDescriptionText), m_TextToReplace,
                            std::to_string(spawnLevel + 1)));
        k = static_cast<int>(level - steps * levelsPerStep);
        // The last level of a step is the purchase that raises the spawn level. With 10 levels per
        // step, level 19 gives steps 1, spawnLevel 2 and k 9, so the row shows LV 2 and LV 3, and
        // level 20 costs base x r^19 x 3 x 3.5.
        if (k == levelsPerStep - 1)
        {
            Log::Info("Extra cost here");
            isSpawnLevelUp = true;
        }
        multiplier = 1.0f + static_cast<float>(spawnLevel - 1) * kSpawnLevelPriceStep;
    }
    EvaluateStatTexts(k);
    // These texts overwrite the two stat labels just written, so they have to come second.
    if (isSpawnLevelUp)
    {
        EvaluateLevelUpSpecialUI(spawnLevel);
    }
    // The int range ends somewhere; the last level is priced as its own (and refused anyway).
    const int nextLevel = level < std::numeric_limits<int>::max() ? level + 1 : level;
    m_CurrentPrice = CalculatePrice(nextLevel, isSpawnLevelUp, multiplier);
    // Pricing must stay ahead of this label and of CanBuy, as both read the m_PriceRefused it
    // sets.
    SetLabel(m_PriceText, m_PriceRefused
                              ? Localisation::Translate(kMaxTerm)
                              : BigNumberValue::GetCoinValueString(
                                    m_CurrentPrice.notation, m_CurrentPrice.value, true, "", ""));
    SetBuyable(CanBuy());
}

// For a falling stat that starts at 5 with steps of 0.5, k = 3 shows 3.5 and then 3.0. k is
// widened before adding 1 because it can be the largest int.
void UpgradeFeatureItem::EvaluateStatTexts(int k)
{
    const float sign = m_IsMinus ? -1.0f : 1.0f;
    const float before = m_StartingStat + sign * (m_StatChangePerLevel * static_cast<float>(k));
    const float after =
        m_StartingStat + sign * (m_StatChangePerLevel * static_cast<float>(std::int64_t{k} + 1));
    SetLabel(m_PreChangeStat, BigNumberValue::FormatFixed(before, 1) + m_StatSuffix);
    SetLabel(m_PostChangeStat, BigNumberValue::FormatFixed(after, 1) + m_StatSuffix);
}

void UpgradeFeatureItem::EvaluateLevelUpSpecialUI(int currentSpawnLevel)
{
    SetLabel(m_PreChangeStat, "LV " + std::to_string(currentSpawnLevel));
    SetLabel(m_PostChangeStat, "LV " + std::to_string(std::int64_t{currentSpawnLevel} + 1));
}

void UpgradeFeatureItem::ShowMaxLevel(int level)
{
    // A level above the maximum shows the stat of the maximum. The after text written here is then
    // replaced by the MAX term, so the order matters.
    EvaluateStatTexts(std::min(level, m_MaxLevel));
    SetLabel(m_PostChangeStat, Localisation::Translate(kMaxTerm));
    SetLabel(m_PriceText, Localisation::Translate(kMaxTerm));
    m_CurrentPrice = {};
    SetBuyable(false);
}

void UpgradeFeatureItem::SetBuyable(bool buyable)
{
    if (m_BuyButton != nullptr)
    {
        m_BuyButton->SetInteractable(buyable);
    }
}

// Level 1 has exponent 0 and costs the base price; with a base of 100 and a rate of 1.07, level 3
// costs 100 x 1.1449 = 114.49. The rate is taken from the game mode again, so a changed one counts
// without another Init.
BigNumberValue UpgradeFeatureItem::CalculatePrice(int level, bool isSpawnLevelUp, float multiplier)
{
    m_PriceRefused = false;
    if (const CGameMode* gameMode = CGameMode::Instance())
    {
        m_UpgradeRateOfChange = gameMode->m_UpgradeRateOfChange + m_UpgradeRateOfChangeAdd;
    }
    const double growthWide =
        std::pow(static_cast<double>(m_UpgradeRateOfChange), static_cast<double>(level) - 1.0);
    // Converting a figure beyond the float range would be undefined; it is refused instead.
    const bool growthFits =
        std::isfinite(growthWide) && std::fabs(growthWide) <= std::numeric_limits<float>::max();
    const float growth =
        growthFits ? static_cast<float>(growthWide) : std::numeric_limits<float>::infinity();
    Log::Info("Rate of change " + ShortestFloat(growth));
    // Still counted in the base price's notation. An infinite growth makes this infinite, or not a
    // number for a base of 0; the check below refuses both.
    float value = m_BasePrice.value * growth;
    if (isSpawnLevelUp)
    {
        value *= kSpawnLevelUpPriceFactor;
    }
    value *= multiplier;
    BigNumberValue price{m_BasePrice.notation, value};
    if (!std::isfinite(value) || value < 0.0f || !BigNumberValue::Scale(price, 1.0f))
    {
        Log::Warning("Upgrade price refused: level " + std::to_string(level) +
                     " is beyond the largest coin amount");
        m_PriceRefused = true;
        return {};
    }
    return price;
}

}  // namespace wyrm
