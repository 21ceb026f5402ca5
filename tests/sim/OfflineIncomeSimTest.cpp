/*
 * Plays the game across two starts on one data folder and checks what the offline income popup
 * offers, what its buttons pay and what happens when ads are late or fail. The fixture's first
 * session earns and saves, the second starts at a shifted clock, and taps go through a scripted
 * input source while sounds land in a recording device. The last test starts the built program as
 * separate processes instead and reads the same facts from its output. Player data, game mode and
 * log are static, so the sessions of a test run one after another.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/CPlayerData.h"
#include "economy/CGameMode.h"
#include "economy/OfflineIncomeScreen.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/services/LocalAdService.h"
#include "platform/services/RewardedAd.h"
#include "platform/ui/Image.h"
#include "platform/ui/PopupPanel.h"
#include "platform/ui/Text.h"
#include "services/AdManager.h"
#include "support/GameHarness.h"
#include "support/GameProcess.h"

namespace wyrm
{
namespace
{
constexpr const char* kDouble = "OfflineIncomeScreen/Panel/Card/DoubleButton";
constexpr const char* kCollect = "OfflineIncomeScreen/Panel/Card/CollectButton";
constexpr const char* kAd = "AdOverlay/Ad";
constexpr const char* kAdClose = "AdOverlay/Ad/CloseButton";
constexpr const char* kOffered = "Offline income offered: ";

// Compares only the start of each captured line, so the caller need not know the amount that may
// follow.
std::size_t CountLinesStartingWith(const std::string& prefix)
{
    const auto& lines = Log::Captured();
    return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(),
                                                  [&](const Log::Line& line)
                                                  { return line.m_Text.starts_with(prefix); }));
}

// Two sessions of a developer game (tutorial skipped) on one data folder: the first earns a
// few dragons and quits; the second starts after a chosen break, as --clock-offset would.
class OfflineIncomeSimTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AudioDevice::ResetStatics();
        // The game plays into a device the fixture owns, so TearDown has to take the pointer back
        // before the fixture is gone.
        AudioDevice::Use(&m_Audio);
        m_Folder = GameHarness::MakeTempFolder();
    }
    void TearDown() override
    {
        // The game goes first: it still refers to the input source and the audio device, and its
        // files lie in the folder removed below.
        m_Second.reset();
        AudioDevice::Use(nullptr);
        std::filesystem::remove_all(m_Folder);
    }

    static GameHarness::Options Dev(DateTime start)
    {
        GameHarness::Options options;
        options.m_DeveloperMode = true;
        options.m_StartTime = start;
        return options;
    }

    // Plays the first session and answers the time it quit at.
    DateTime PlayFirstSession(int boughtHours)
    {
        GameHarness first(m_Folder, Dev(DateTime::FromCivil(2026, 12, 23, 12, 0, 0)));
        first.Boot();
        first.StepSeconds(25.0);
        // Without an income here the amounts compared in the second session would prove nothing.
        EXPECT_GT(CGameMode::Instance()->GetCoinValuePerSecond().value, 0.0f);
        // Set before Quit, which writes the save that the second session starts from.
        CPlayerData::m_PermaOfflineMaxHour = boughtHours;
        // This is the game's own clock, about 12:00:25 on the date above, and the break is counted
        // from it.
        const DateTime quitAt = Clock::UtcNow();
        first.Quit();
        EXPECT_TRUE(std::filesystem::exists(m_Folder / "savedGames_Debug01.gd"));
        return quitAt;
    }

    // Starts the second session `awaySeconds` after the first one quit; steps until the offer
    // shows (or 3 s have passed).
    void StartSecondSession(DateTime quitAt, double awaySeconds)
    {
        // A negative awaySeconds starts the game at a time before its own last save.
        m_Second = std::make_unique<GameHarness>(m_Folder, Dev(quitAt.PlusSeconds(awaySeconds)));
        m_Second->Boot();
        m_Second->GetEngine().SetInputSource(&m_Input);
        // The answer is not checked here, because a start without an offer simply runs out the 180
        // frames; the tests ask IsOpen themselves.
        m_Second->StepUntil([this] { return Screen().IsOpen(); }, 180);
    }

    // Looks the popup up on each call and dereferences it at once, so the second session must be
    // booted.
    OfflineIncomeScreen& Screen()
    {
        return *m_Second->Find("OfflineIncomeScreen")->GetComponent<OfflineIncomeScreen>();
    }
    void Tap(const std::string& path)
    {
        // A failed ASSERT leaves only this helper; the calling test goes on to its next line.
        ASSERT_TRUE(m_Input.TapObject(m_Second->GetEngine().GetScene(), path)) << path;
        // Plays out the queued input frames and one more, so that the caller sees the result of
        // the whole tap.
        m_Second->StepFrames(m_Input.PendingFrames() + 1);
    }
    bool Active(const std::string& path) { return m_Second->Find(path)->ActiveInHierarchy(); }
    std::string Shown(const std::string& path)
    {
        return m_Second->Find(path)->GetComponent<Text>()->DisplayText();
    }
    bool Played(const std::string& clip) const
    {
        // Searches all recorded plays, so a test that asks about one moment has to call ClearCalls
        // just before it.
        const auto plays = m_Audio.Plays();
        return std::any_of(plays.begin(), plays.end(),
                           [&](const NullAudioDevice::Call& call) { return call.m_Clip == clip; });
    }
    bool AdReady() const
    {
        // Answers false, too, while the manager or its ad does not exist yet, so it can be polled
        // from the first frame.
        const AdManager* ads = AdManager::m_Instance;
        return ads != nullptr && ads->rewardedAd && ads->rewardedAd->IsLoaded();
    }
    // Add sums into its first argument. Taking a by value keeps the caller's amount as it was.
    static BigNumberValue Plus(BigNumberValue a, BigNumberValue b)
    {
        BigNumberValue::Add(a, b);
        return a;
    }

    // Members are destroyed in reverse order, so the device and the input source outlive m_Second,
    // which is handed pointers to both.
    NullAudioDevice m_Audio;
    ScriptedInputSource m_Input;
    std::filesystem::path m_Folder;
    // Null until StartSecondSession; the helpers above that look into the game dereference it
    // without a check.
    std::unique_ptr<GameHarness> m_Second;
};

TEST_F(OfflineIncomeSimTest, TheBreakIsPaidOncePerStartUpToTheCap)
{
    struct Case
    {
        std::string name;
        // Seconds between the quit and the second start.
        double away;
        int boughtHours;
        // Seconds of income offered; 0 for no offer.
        int paid;
    };
    // The cap is six hours, 21600 s, and each bought hour adds 3600 s. With four bought it reaches
    // 21600 + 14400 = 36000 s, so the same ten hours away are then paid in full.
    const std::vector<Case> cases = {
        {"the clock was set back", -3600.0, 0, 0},
        {"two hours", 7200.0, 0, 7200},
        {"ten hours pay the six-hour cap", 36000.0, 0, 21600},
        {"ten hours with four bought hours", 36000.0, 4, 36000},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Without an empty folder the first session would load the save of the previous case. The
        // folder itself goes too and must be created again.
        std::filesystem::remove_all(m_Folder);
        std::filesystem::create_directories(m_Folder);
        const DateTime quitAt = PlayFirstSession(c.boughtHours);
        StartSecondSession(quitAt, c.away);
        EXPECT_EQ(Screen().IsOpen(), c.paid > 0);
        if (c.paid > 0)
        {
            // What the board earns a second, after the break's own spawns, times the break.
            BigNumberValue expected = CGameMode::Instance()->GetCoinValuePerSecond();
            BigNumberValue::Scale(expected, static_cast<float>(c.paid));
            // Only the value is rounded down, within its notation: 12.7 becomes 12 and the
            // notation stays as it is.
            expected.value = std::floor(expected.value);
            EXPECT_EQ(Screen().m_IncomeToAdd.notation, expected.notation);
            EXPECT_FLOAT_EQ(Screen().m_IncomeToAdd.value, expected.value);
            EXPECT_EQ(Shown("OfflineIncomeScreen/Panel/Card/Plain/Amount"),
                      OfflineIncomeScreen::IncomeText(expected));
        }
        // Going away and coming back, and playing on, offer nothing more.
        m_Second->GoToBackground();
        m_Second->StepSeconds(1.0);
        m_Second->ReturnToForeground();
        m_Second->StepSeconds(5.0);
        // The expected count is 1 in each paying case, not a running total, so the captured log
        // has to start anew with each game.
        EXPECT_EQ(CountLinesStartingWith(kOffered), c.paid > 0 ? 1u : 0u);
        // Ends this game before the next case clears the folder and starts another first session.
        m_Second.reset();
    }
}

TEST_F(OfflineIncomeSimTest, TheDoubledIncomeComesThroughTheAdOverlay)
{
    // Ten hours away with no bought hours, so the offer is the capped one.
    StartSecondSession(PlayFirstSession(0), 36000.0);
    ASSERT_TRUE(Screen().IsOpen());
    EXPECT_TRUE(Played("SFX_UIChime4"));
    // Kept as a copy because it is compared again after the popup has closed.
    const BigNumberValue doubled = Screen().m_IncomeDoubleToAdd;
    EXPECT_EQ(Shown("OfflineIncomeScreen/Panel/Card/Doubled/Amount"),
              OfflineIncomeScreen::IncomeText(doubled));

    // The ads are not loaded yet this early: the offer says so and stays.
    ASSERT_FALSE(AdReady());
    Tap(kDouble);
    EXPECT_TRUE(Active("OfflineIncomeScreen/Panel/Card/NoAdHint"));
    EXPECT_FALSE(Active(kAd));
    EXPECT_TRUE(Screen().IsOpen());

    // Waits for the load itself, for at most 180 frames, instead of relying on a fixed load time.
    ASSERT_TRUE(m_Second->StepUntil([this] { return AdReady(); }, 180));
    Tap(kDouble);
    ASSERT_TRUE(Active(kAd));
    EXPECT_FALSE(Active("OfflineIncomeScreen/Panel/Card/NoAdHint"));
    EXPECT_EQ(Shown("AdOverlay/Ad/Countdown"), "Reward in 5 s");
    EXPECT_FALSE(Active(kAdClose));

    // Two of the five seconds pass: the countdown shows 5 - 2 = 3 and the bar stands at 2 / 5 =
    // 0.4. The leeway of 0.02 is a tenth of a second of the ad.
    m_Second->StepSeconds(2.0);
    EXPECT_EQ(Shown("AdOverlay/Ad/Countdown"), "Reward in 3 s");
    EXPECT_NEAR(
        m_Second->Find("AdOverlay/Ad/ProgressBar/Fill")->GetComponent<Image>()->m_FillAmount, 0.4f,
        0.02f);
    EXPECT_FALSE(Active(kAdClose));
    EXPECT_TRUE(Screen().IsOpen());

    // Together with the two seconds above this makes 5.1 s, just past the end of the countdown.
    m_Second->StepSeconds(3.1);
    ASSERT_TRUE(Active(kAdClose));
    EXPECT_EQ(Shown("AdOverlay/Ad/Countdown"), "Reward earned! Close the ad to collect it.");
    // Nothing is paid before the close.
    EXPECT_TRUE(Screen().IsOpen());
    EXPECT_FALSE(Log::HasLineStartingWith("Offline income collected: "));

    // Forgets the earlier sounds, so that the collect sound found below comes from the close.
    m_Audio.ClearCalls();
    // Read right before the close, so the coins earned while the ad ran are already in it.
    const BigNumberValue expected = Plus(CPlayerData::CurrentCoin(), doubled);
    Tap(kAdClose);
    m_Second->StepFrames(3);
    EXPECT_FALSE(Active(kAd));
    EXPECT_FALSE(Screen().IsOpen());
    EXPECT_TRUE(Played("SFX_Collect"));
    // The doubled amount, beside which the few coins the board paid meanwhile hardly count.
    EXPECT_EQ(CPlayerData::CurrentCoin().notation, expected.notation);
    // The leeway is a share of the amount, 0.05 at a value of 500. It means something only because
    // the notations were found equal first.
    EXPECT_NEAR(CPlayerData::CurrentCoin().value, expected.value, expected.value * 1e-4f);
    EXPECT_TRUE(Log::HasLine("HandleRewardedAdRewarded event received for 1 Reward"));
    EXPECT_TRUE(
        Log::HasLine("Offline income collected: " + OfflineIncomeScreen::IncomeText(doubled)));
}

TEST_F(OfflineIncomeSimTest, WhenEveryAdFailsThePlainIncomeIsStillThere)
{
    const DateTime quitAt = PlayFirstSession(0);
    StartSecondSession(quitAt, 36000.0);
    ASSERT_TRUE(Screen().IsOpen());
    // Switched once the popup is open; the ad test above shows that no ad is loaded at that point
    // yet.
    LocalAdService::SetScriptedFill(EAdFill::Fail);
    m_Second->StepSeconds(3.0);
    // Both ad units failed in turn until the retries stopped.
    EXPECT_EQ(Log::CountLines("HandleRewardedAdLoadFailed"), 6u);
    EXPECT_TRUE(Log::HasLine("Rewarded ad loads keep failing; retries stop"));

    Tap(kDouble);
    m_Second->StepSeconds(1.0);
    EXPECT_FALSE(Active(kAd));
    EXPECT_TRUE(Active("OfflineIncomeScreen/Panel/Card/NoAdHint"));
    EXPECT_TRUE(Screen().IsOpen());

    // Coins and offer are both read before the tap, since the tap changes the coins and closes the
    // popup.
    const BigNumberValue expected = Plus(CPlayerData::CurrentCoin(), Screen().m_IncomeToAdd);
    Tap(kCollect);
    EXPECT_FALSE(Screen().IsOpen());
    EXPECT_EQ(CPlayerData::CurrentCoin().notation, expected.notation);
    // Ten times tighter than after the ad, because only the frames of one tap lie between the two
    // readings.
    EXPECT_NEAR(CPlayerData::CurrentCoin().value, expected.value, expected.value * 1e-5f);
}

TEST_F(OfflineIncomeSimTest, TheProgramOffersTheCapAndDoublesItHeadless)
{
    // The leading space lets this be appended to other arguments. All four runs share the folder,
    // so each later one starts from what the runs before it saved.
    const std::string data = " --headless --dev --data-dir " + m_Folder.string();
    const GameProcess::Result first = GameProcess::Run("--seconds 25" + data);
    ASSERT_EQ(first.m_ExitCode, 0) << first.m_Output;
    // A fresh folder holds no earlier save, so there is no break to pay.
    EXPECT_EQ(first.m_Output.find(kOffered), std::string::npos);

    const std::filesystem::path script = m_Folder / "double.txt";
    // The temporary stream is closed at the end of this statement, so the script is complete
    // before the program reads it. The first wait leaves time for popup and ad load, 5.5 s
    // outlasts the five-second ad, and the last wait lets the reward be paid.
    std::ofstream(script) << "wait 2.5\n"
                             "tap "
                          << kDouble
                          << "\n"
                             "wait 5.5\n"
                             "tap "
                          << kAdClose
                          << "\n"
                             "wait 0.5\n";
    const GameProcess::Result second =
        GameProcess::Run("--clock-offset 36000 --script " + script.string() + data);
    ASSERT_EQ(second.m_ExitCode, 0) << second.m_Output;
    const std::size_t offered = second.m_Output.find(kOffered);
    ASSERT_NE(offered, std::string::npos) << second.m_Output;
    // Searching from one past the first hit finds only a second offer.
    EXPECT_EQ(second.m_Output.find(kOffered, offered + 1), std::string::npos);
    for (const char* line : {"ShowAd", "Ad overlay playing", "Ad overlay closed",
                             "HandleRewardedAdRewarded event received for 1 Reward"})
    {
        EXPECT_TRUE(second.HasLine(line)) << line << "\n" << second.m_Output;
    }
    EXPECT_NE(second.m_Output.find("Offline income collected: "), std::string::npos);

    // A third start right after the second finds no break to pay.
    const GameProcess::Result third = GameProcess::Run("--seconds 3 --clock-offset 36000" + data);
    // The offset equals that of the second run, so only the real time between the two runs counts
    // as a break.
    EXPECT_EQ(third.m_Output.find(kOffered), std::string::npos) << third.m_Output;

    // Raising the offset from 36000 to 72000 puts this start another ten hours after the last
    // save, so there is an offer again.
    const GameProcess::Result failing =
        GameProcess::Run("--seconds 4 --ads fail --clock-offset 72000" + data);
    EXPECT_NE(failing.m_Output.find(kOffered), std::string::npos);
    EXPECT_TRUE(failing.HasLine("Local ad service ready, fill: fail"));
    EXPECT_TRUE(failing.HasLine("Rewarded ad loads keep failing; retries stop"));
}

}  // namespace
}  // namespace wyrm
