#pragma once

#include "data/BigNumberValue.h"
#include "platform/Component.h"

namespace wyrm
{

class CEventPlayer_FinishedVideoWatchAd;
class GameObject;
class PopupPanel;
class Text;

// The welcome-back offer: what the dragons earned while the game was closed, collected plain or
// doubled by watching a rewarded ad. The offer stays until the player collects, and it is paid
// once: a finished ad that arrives after the collection (or without an offer) pays nothing.
class OfflineIncomeScreen : public Component
{
public:
    // --- Scene values
    GameObject* m_ScreenGroup = nullptr;
    PopupPanel* m_Panel = nullptr;
    Text* m_IncomeText = nullptr;
    Text* m_IncomeDoubleText = nullptr;
    // Shown when the double button found no ad ready.
    GameObject* m_NoAdHint = nullptr;

    // --- State
    BigNumberValue m_IncomeToAdd;
    BigNumberValue m_IncomeDoubleToAdd;

    void OnEnable() override;
    void OnDisable() override;

    // The board found offline income: shows the plain and the doubled amount. An amount that is
    // not above 0 (or not a valid amount) opens nothing.
    void OpenOfflineIncomeScreen(BigNumberValue value);
    // Collects the plain amount.
    void GetNormalIncome();
    // Asks for a rewarded ad that doubles the amount.
    void GetDoubleIncome();
    // The doubling ad was watched: collects the doubled amount.
    void CPlayer_OnFinishedVideoWatchAd(const CEventPlayer_FinishedVideoWatchAd& evt);

    bool IsOpen() const { return m_HasOffer; }

    // `value` with its mantissa doubled, raised one notation step at 1000 or more.
    static BigNumberValue Doubled(BigNumberValue value);
    // The amount's text: one decimal below 10, none from 10 on.
    static std::string IncomeText(const BigNumberValue& value);

private:
    void Collect(const BigNumberValue& amount);

    bool m_HasOffer = false;
};

}  // namespace wyrm
