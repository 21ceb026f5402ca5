/*
 * Runs the offline income screen inside a real engine scene and checks what it offers, when it
 * refuses to open, and what it pays. The fixture resets the statics, starts the event bus and
 * builds the screen; tests then open an offer and settle it through the collect button, a direct
 * call or a queued ad event. Queued events need stepped frames before their effect can be checked.
 * Payment is read from the static balance in CPlayerData, where an amount is a value together with
 * its notation, so 600 with K means 600 thousand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/CEventManager.h"
#include "core/events/PlayerEvents.h"
#include "data/CPlayerData.h"
#include "economy/OfflineIncomeScreen.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scene/GameBoot.h"
#include "scene/OfflineIncomeScreenBuilder.h"

namespace wyrm
{
namespace
{
constexpr double kFrame = 1.0 / 60.0;
using N = ENumberNotation;

class OfflineIncomeScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Balances live in statics that outlast the engine of one test, so they are reset before
        // anything is built.
        GameBoot::ResetAllStatics();
        Application::SetPlaying(true);  // the bus only carries events while the game plays
        Log::StartCapture();
        CPlayerData::FillCreationCollections();
        Scene& scene = m_Engine.GetScene();
        scene.CreateObject("EventManager").AddComponent<CEventManager>();
        m_Screen = &OfflineIncomeScreenBuilder::Build(scene);
        Step();
    }

    void Step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
        {
            m_Engine.RunFrame(kFrame);
        }
    }
    // Invoke runs the handlers directly, so the active check is what stops a test from pressing a
    // hidden button. A failed ASSERT here leaves only Tap; the calling test goes on, already
    // marked as failed.
    void Tap(const std::string& path)
    {
        GameObject* object = m_Engine.GetScene().Find(path);
        ASSERT_NE(object, nullptr) << path;
        ASSERT_TRUE(object->ActiveInHierarchy()) << path;
        object->GetComponent<Button>()->m_OnClick.Invoke();
        Step();
    }
    // The path must name an existing object that carries a Text.
    std::string Shown(const std::string& path)
    {
        return m_Engine.GetScene().Find(path)->GetComponent<Text>()->DisplayText();
    }
    // Both halves are written together, because the value has no meaning without its notation.
    static void SetCoins(BigNumberValue coins)
    {
        CPlayerData::m_CurrentCoinNotation = coins.notation;
        CPlayerData::m_CurrentCoinValue = coins.value;
    }

    Engine m_Engine;
    OfflineIncomeScreen* m_Screen = nullptr;
};

TEST_F(OfflineIncomeScreenTest, TheOfferShowsThePlainAndTheDoubledAmount)
{
    struct Case
    {
        std::string name;
        BigNumberValue income;
        BigNumberValue doubled;
        std::string plain;
        std::string twice;
    };
    // Doubling carries into the next notation at 1000: 600 K becomes 1200 K, stored as 1.2 M,
    // while 800 K stays in K. The boundary itself carries too, so 500 K gives 1.0 M and not 1000
    // K.
    const std::vector<Case> cases = {
        {"600 K doubles to 1.2 M", {N::K, 600.0f}, {N::M, 1.2f}, "600K", "1.2M"},
        {"400 K doubles to 800 K", {N::K, 400.0f}, {N::K, 800.0f}, "400K", "800K"},
        {"500 K doubles to exactly 1 M", {N::K, 500.0f}, {N::M, 1.0f}, "500K", "1.0M"},
        {"small amounts show one decimal", {N::K, 4.0f}, {N::K, 8.0f}, "4.0K", "8.0K"},
        {"coins below a thousand", {N::None, 700.0f}, {N::K, 1.4f}, "700", "1.4K"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The screen is not closed between cases, so opening must replace the earlier offer, both
        // amounts and both texts.
        m_Screen->OpenOfflineIncomeScreen(c.income);
        EXPECT_TRUE(m_Screen->IsOpen());
        EXPECT_TRUE(m_Screen->m_ScreenGroup->ActiveSelf());
        EXPECT_EQ(m_Screen->m_IncomeDoubleToAdd.notation, c.doubled.notation);
        EXPECT_FLOAT_EQ(m_Screen->m_IncomeDoubleToAdd.value, c.doubled.value);
        EXPECT_EQ(Shown("OfflineIncomeScreen/Panel/Card/Plain/Amount"), c.plain);
        EXPECT_EQ(Shown("OfflineIncomeScreen/Panel/Card/Doubled/Amount"), c.twice);
    }
}

TEST_F(OfflineIncomeScreenTest, NothingToPayOpensNothing)
{
    // NaN needs its own case because comparisons such as NaN <= 0 are false, so a plain test for
    // non-positive amounts would let it through.
    const std::vector<BigNumberValue> amounts = {
        {N::K, 0.0f},
        {N::None, -5.0f},
        {N::K, std::numeric_limits<float>::quiet_NaN()},
        {N::M, std::numeric_limits<float>::infinity()},
    };
    for (const BigNumberValue& amount : amounts)
    {
        m_Screen->OpenOfflineIncomeScreen(amount);
        EXPECT_FALSE(m_Screen->IsOpen());
        EXPECT_FALSE(m_Screen->m_ScreenGroup->ActiveSelf());
    }
    // One line is expected per refused amount, four in all.
    EXPECT_EQ(Log::CountLines("No offline income to offer"), amounts.size());
}

TEST_F(OfflineIncomeScreenTest, CollectingPaysThePlainAmountOnce)
{
    SetCoins({N::K, 2.0f});
    m_Screen->OpenOfflineIncomeScreen({N::K, 600.0f});
    Tap("OfflineIncomeScreen/Panel/Card/CollectButton");
    EXPECT_FALSE(m_Screen->IsOpen());
    EXPECT_FALSE(m_Screen->m_ScreenGroup->ActiveSelf());
    EXPECT_EQ(CPlayerData::CurrentCoin().notation, N::K);
    // Both amounts are in K, so 2 + 600 gives 602 with no change of notation.
    EXPECT_FLOAT_EQ(CPlayerData::CurrentCoin().value, 602.0f);
    // Called directly, since the button is hidden by now and Tap would fail. The offer must
    // already be used up.
    m_Screen->GetNormalIncome();
    EXPECT_FLOAT_EQ(CPlayerData::CurrentCoin().value, 602.0f);
}

TEST_F(OfflineIncomeScreenTest, OnlyTheDoublingAdPaysAndOnlyOncePerOffer)
{
    struct Case
    {
        std::string name;
        std::vector<EAdType> finished;
        float coins;  // M, after the ads
        bool open;
    };
    const std::vector<Case> cases = {
        {"the doubling ad", {EAdType::OfflineDoubleGold}, 1.2f, false},
        {"a gem ad is not this screen's", {EAdType::Gem}, 0.0f, true},
        {"a second doubling ad pays nothing more",
         {EAdType::OfflineDoubleGold, EAdType::OfflineDoubleGold},
         1.2f,
         false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A zero balance makes the expected coins of a case the payment alone.
        SetCoins({N::None, 0.0f});
        m_Screen->OpenOfflineIncomeScreen({N::K, 600.0f});
        for (const EAdType kind : c.finished)
        {
            CEventManager::Queue<CEventPlayer_FinishedVideoWatchAd>(kind);
            // Stepping after each ad lets the first one be handled before the second is queued, so
            // the repeat meets an offer that is already paid.
            Step(2);
        }
        EXPECT_FLOAT_EQ(CPlayerData::CurrentCoin().value, c.coins);
        EXPECT_EQ(m_Screen->IsOpen(), c.open);
        // The gem ad leaves the offer open; collecting it here closes the screen before the next
        // case. The coins it pays are cleared by SetCoins.
        if (c.open)
        {
            m_Screen->GetNormalIncome();
        }
    }
    // The doubled mantissa is logged when the doubled amount is paid.
    EXPECT_EQ(Log::CountLines("1.2"), 2u);
}

// No offer was opened in this test, so there is no amount to double and the balance must stay at
// zero after the reset.
TEST_F(OfflineIncomeScreenTest, ADoubledAdWithoutAnOfferPaysNothing)
{
    CEventManager::Queue<CEventPlayer_FinishedVideoWatchAd>(EAdType::OfflineDoubleGold);
    Step(2);
    EXPECT_FLOAT_EQ(CPlayerData::CurrentCoin().value, 0.0f);
}

}  // namespace
}  // namespace wyrm
