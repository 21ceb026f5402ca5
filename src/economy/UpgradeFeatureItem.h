#pragma once

#include <string>

#include "data/BigNumberValue.h"
#include "platform/Component.h"

namespace wyrm
{

class Button;
class Text;
class UpgradeScreen;

// One row of the upgrade screen: its name, its description, the effect before and after the
// next level, the level bought, the price of the next level and the buy button. The row's
// index is the upgrade kind it raises. Prices grow geometrically with the levels bought; the
// spawn-level row names the spawn level it works towards, costs three times as much on the
// purchase that raises the spawn level, and grows 2.5 times dearer with each spawn level.
//
// Two limits keep a row honest: a row with a maximum level (the spawn-rate row stops where the
// spawn time reaches its floor) shows "MAX" there and cannot be bought; a price too large for
// a coin amount is refused, shown as "MAX" as well, and cannot be bought.
class UpgradeFeatureItem : public Component
{
public:
    // No maximum level.
    static constexpr int kNoMaxLevel = -1;

    // Scene values.
    Text* m_UpgradeName = nullptr;
    Text* m_UpgradeDescription = nullptr;
    Text* m_PreChangeStat = nullptr;
    Text* m_PostChangeStat = nullptr;
    Text* m_PriceText = nullptr;
    Text* m_LevelText = nullptr;
    Button* m_BuyButton = nullptr;
    BigNumberValue m_BasePrice{ENumberNotation::None, 100.0f};
    float m_StartingStat = 0.0f;
    float m_StatChangePerLevel = 0.5f;
    bool m_IsMinus = false;
    std::string m_StatSuffix = "%";
    bool m_IsSpawnLevel = false;
    std::string m_TextToReplace = "XXX";
    float m_UpgradeRateOfChangeAdd = 0.0f;

    // Run state.
    UpgradeScreen* m_UpgradeScreen = nullptr;
    int m_UpgradeUIIndex = 0;
    // The name and description terms as set on the labels, with m_TextToReplace in them; they
    // are translated at every evaluation, so a language change shows on the next one.
    std::string m_OriUpgradeNameText;
    std::string m_OriUpgradeDescriptionText;
    float m_UpgradeRateOfChange = 1.07f;
    BigNumberValue m_CurrentPrice;
    // Set by the screen; kNoMaxLevel for rows without one.
    int m_MaxLevel = kNoMaxLevel;

    // Remembers the screen, the row's place and the labels' terms, and the row's price growth.
    void Init(UpgradeScreen* upgradeScreen, int upgradeUIIndex);
    // The buy button: asks the screen to sell the next level at the shown price.
    void OnPressBuyUpgrade();
    // Rewrites every text and the price for `level` levels bought.
    void EvaluateUI(int level);
    // The price of reaching `level`: base x r^(level - 1), x3 when it raises the spawn level,
    // x multiplier. Sets m_PriceRefused (and answers 0) when the figure leaves the float range.
    BigNumberValue CalculatePrice(int level, bool isSpawnLevelUp, float multiplier);
    // The stat texts of the purchase that raises the spawn level: "LV S" and "LV S+1".
    void EvaluateLevelUpSpecialUI(int currentSpawnLevel);
    BigNumberValue GetPrice() const { return m_CurrentPrice; }

    // The next level can be bought: not at the maximum and the price was not refused.
    bool CanBuy() const { return !m_IsAtMaxLevel && !m_PriceRefused; }
    bool IsAtMaxLevel() const { return m_IsAtMaxLevel; }
    bool IsPriceRefused() const { return m_PriceRefused; }

    // The levels bought within one spawn level, as the screen counts them: 100 / P in float,
    // rounded to the nearest integer with halves to even; 0 for a P outside 1..100.
    static int LevelsPerSpawnLevel(int spawnLevelPercent);

private:
    // The before/after stat texts for k levels into the row.
    void EvaluateStatTexts(int k);
    void ShowMaxLevel(int level);
    void SetBuyable(bool buyable);

    bool m_IsAtMaxLevel = false;
    bool m_PriceRefused = false;
};

}  // namespace wyrm
