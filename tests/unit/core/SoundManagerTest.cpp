/*
 * Drives SoundManager through engine frames and reads the results from a NullAudioDevice that
 * records calls and channel volumes, and from the manager's own fields. SetUp puts the device in
 * use before Boot creates the manager. The saved settings take effect only a short time after
 * booting, so tests that are not about this start with BootSettled, which waits and then clears
 * the recorded calls. After that the static SoundManager methods are called, frames are run where
 * time matters, and the recorded plays are compared.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/CEventManager.h"
#include "core/SoundManager.h"
#include "data/CPlayerData.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/audio/NullAudioDevice.h"

namespace wyrm
{
namespace
{
constexpr double kFrame = 1.0 / 60.0;
// Device channels of the default scene: effects 0..7, music 8 and 9.
constexpr int kMusic01 = 8;
constexpr int kMusic02 = 9;
using ECall = NullAudioDevice::ECall;

class SoundManagerTest : public ::testing::Test
{
protected:
    // The table tests also call this by hand at the start of each case, so it has to work when run
    // twice in a row. Saved settings must be written after it and before Boot, because it resets
    // CPlayerData.
    void SetUp() override
    {
        SoundManager::ResetStatics();
        CPlayerData::ResetStatics();
        Time::ResetStatics();
        Application::ResetStatics();
        CEventManager::ResetStatics();
        ClipLibrary::ResetStatics();
        AudioDevice::ResetStatics();
        // The device belongs to the fixture and not to the engine, so it would otherwise keep the
        // calls of the previous case.
        m_Device.Reset();
        Log::StartCapture();
        AudioDevice::Use(&m_Device);
    }

    // The engine goes first, because the manager stops its channels as it is destroyed and the
    // device must still be in use then. Table tests call this at the end of each case and the
    // framework calls it once more; resetting an empty unique_ptr does nothing.
    void TearDown() override
    {
        m_Engine.reset();
        AudioDevice::Use(nullptr);
    }

    // Boots a scene holding the manager (and `extra` more managers after it).
    void Boot(int extra = 0)
    {
        m_Engine = std::make_unique<Engine>();
        m_Engine->RegisterScene("Start",
                                [extra](Scene& scene)
                                {
                                    // The bound is inclusive: Boot() creates SoundManager0 alone,
                                    // Boot(1) creates SoundManager0 and then SoundManager1.
                                    for (int i = 0; i <= extra; ++i)
                                    {
                                        scene.CreateObject("SoundManager" + std::to_string(i))
                                            .AddComponent<SoundManager>();
                                    }
                                });
        m_Engine->Boot("Start");
    }

    // Boots and lets the saved settings apply.
    void BootSettled()
    {
        Boot();
        // 0.2 seconds are 12 frames, past the tenth of a second after which the settings apply.
        // Clearing the calls afterwards lets a test count only the plays it causes itself.
        Step(0.2);
        m_Device.ClearCalls();
    }

    // Runs whole frames, rounded to the nearest: 0.05 seconds give 3 frames and 1 second gives 60.
    // Less than half a frame runs none.
    void Step(double seconds)
    {
        for (long frame = std::lround(seconds / kFrame); frame > 0; --frame)
        {
            m_Engine->RunFrame(kFrame);
        }
    }

    // Looks the object up by name on each call and dereferences it unchecked, so it may be used
    // only after Boot and while SoundManager0 exists.
    SoundManager& Sound()
    {
        return *m_Engine->GetScene().Find("SoundManager0")->GetComponent<SoundManager>();
    }

    // Runs frames until the cross-fade is over; false if it never ended.
    bool StepUntilBlendEnds()
    {
        // The limit of 3600 frames, a minute of game time, turns a fade that never ends into a
        // failed check instead of a hanging test.
        for (int frame = 0; frame < 60 * 60 && Sound().m_IsBlendingMusic; ++frame)
        {
            m_Engine->RunFrame(kFrame);
        }
        return !Sound().m_IsBlendingMusic;
    }

    // Keeps the order in which the device recorded the calls.
    std::vector<NullAudioDevice::Call> CallsOf(ECall kind, int channel) const
    {
        std::vector<NullAudioDevice::Call> found;
        for (const NullAudioDevice::Call& call : m_Device.Calls())
        {
            if (call.m_Kind == kind && call.m_Channel == channel)
            {
                found.push_back(call);
            }
        }
        return found;
    }

    // Declared before m_Engine and so destroyed after it, since members are destroyed in reverse
    // order.
    NullAudioDevice m_Device;
    std::unique_ptr<Engine> m_Engine;
};

TEST_F(SoundManagerTest, StartsSilentAndAppliesTheSavedSettingsAfterATenthOfASecond)
{
    // The settings hold how much is taken off full volume, so 0.25 gives an effect volume of 0.75.
    CPlayerData::m_SoundVolumeDecrease = 0.25f;
    CPlayerData::m_MusicVolumeDecrease = 0.5f;
    Boot();
    EXPECT_EQ(SoundManager::SFXVolume(), 0.0f);
    EXPECT_EQ(SoundManager::MusicVolume(), 0.0f);
    EXPECT_EQ(Sound().m_MusicVolume01, 1.0f);
    EXPECT_EQ(Sound().m_MusicVolume02, 0.0f);
    SoundManager::PlayAudio("SFX_UIChime");
    ASSERT_EQ(m_Device.Plays().size(), 1u);
    EXPECT_EQ(m_Device.Plays()[0].m_Volume, 0.0f) << "nothing sounds before the settings apply";

    // 3 frames reach about 0.05 seconds and the 6 frames of the next step about 0.15, so the tenth
    // of a second falls between the two checks.
    Step(0.05);
    EXPECT_EQ(SoundManager::SFXVolume(), 0.0f);
    Step(0.1);
    EXPECT_FLOAT_EQ(SoundManager::SFXVolume(), 0.75f);
    EXPECT_FLOAT_EQ(SoundManager::MusicVolume(), 0.5f);
    EXPECT_FLOAT_EQ(m_Device.VolumeOf(0), 0.75f);
    // Three factors: the channel's fade weight 1, the music setting 0.5, and a fixed 0.5 that also
    // applies at full setting. That makes 0.25 here. The second channel has weight 0 and stays
    // silent.
    EXPECT_FLOAT_EQ(m_Device.VolumeOf(kMusic01), 1.0f * 0.5f * 0.5f);
    EXPECT_FLOAT_EQ(m_Device.VolumeOf(kMusic02), 0.0f);
}

TEST_F(SoundManagerTest, ALaterInstanceDestroysItsObjectAndTheFirstSurvivesSceneLoads)
{
    Boot(1);
    // One frame passes before the check, and by its end the object of the second manager must be
    // gone.
    m_Engine->RunFrame(kFrame);
    Scene& scene = m_Engine->GetScene();
    EXPECT_EQ(scene.Find("SoundManager1"), nullptr);
    ASSERT_NE(scene.Find("SoundManager0"), nullptr);
    EXPECT_EQ(SoundManager::Instance(), &Sound());

    // The other scene creates nothing, so SoundManager0 can be found in it only if it was carried
    // over.
    m_Engine->RegisterScene("Other", [](Scene&) {});
    m_Engine->RequestSceneLoad("Other");
    m_Engine->RunFrame(kFrame);
    EXPECT_NE(scene.Find("SoundManager0"), nullptr);
}

TEST_F(SoundManagerTest, EffectVolumeFollowsTheSoundSetting)
{
    struct Case
    {
        const char* name;
        float soundDecrease;
        bool mute;
        float volume;
        float expected;
    };
    // The expected values follow 2 x volume x s x s, limited to 1, where s is 1 - soundDecrease
    // held within 0 to 1. A setting of 0.5 gives 2 x 1 x 0.25 = 0.5. For 1.5, s would be -0.5 and
    // its square would sound at 0.5, so it has to be limited before squaring. For -1, s would be 2
    // and volume 0.3 would come out at full volume instead of 0.6.
    const std::vector<Case> cases = {
        {"setting 0.5 plays volume 1 at 2 x 0.25", 0.5f, false, 1.0f, 0.5f},
        {"full setting is limited to full volume", 0.0f, false, 1.0f, 1.0f},
        {"quiet effect at full setting", 0.0f, false, 0.3f, 0.6f},
        {"muted", 0.0f, true, 1.0f, 0.0f},
        {"damaged setting above 1 is silence, not a squared negative", 1.5f, false, 1.0f, 0.0f},
        {"damaged negative setting is full volume at most", -1.0f, false, 0.3f, 0.6f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SetUp();
        CPlayerData::m_SoundVolumeDecrease = c.soundDecrease;
        BootSettled();
        if (c.mute)
        {
            SoundManager::MuteAllSound();
        }
        SoundManager::PlayAudio("SFX_UIChime", c.volume, 1.0f);
        ASSERT_EQ(m_Device.Plays().size(), 1u);
        EXPECT_FLOAT_EQ(m_Device.Plays()[0].m_Volume, c.expected);
        TearDown();
    }
}

TEST_F(SoundManagerTest, MuteSilencesEveryChannelAndUnmuteRestoresTheSettings)
{
    CPlayerData::m_MusicVolumeDecrease = 0.2f;
    BootSettled();
    SoundManager::MuteAllSound();
    EXPECT_TRUE(SoundManager::IsMute());
    for (int channel = 0; channel <= kMusic02; ++channel)
    {
        EXPECT_EQ(m_Device.VolumeOf(channel), 0.0f) << channel;
    }
    SoundManager::UnMuteAllSound();
    // The sound setting was left at its default, which is full volume. Music returns to 1 - 0.2 =
    // 0.8, halved by the fixed factor, at fade weight 1.
    EXPECT_FLOAT_EQ(m_Device.VolumeOf(0), 1.0f);
    EXPECT_FLOAT_EQ(m_Device.VolumeOf(kMusic01), 0.8f * 0.5f);
}

TEST_F(SoundManagerTest, WithEveryEffectChannelBusyAnEffectIsDroppedAndNothingIsInterrupted)
{
    BootSettled();
    // No frame runs between these plays, so no channel can finish and be freed before the extra
    // requests arrive.
    for (int i = 0; i < SoundManager::kDefaultEffectChannels; ++i)
    {
        SoundManager::PlayAudio("SFX_Victory");
    }
    SoundManager::PlayAudio("SFX_Merge");
    SoundManager::PlayAudioPitchUp("SFX_Merge");
    // Channel 3 already plays this very clip, and a forced play replaces only a different one, so
    // nothing is recorded.
    SoundManager::PlayAudioForceChannel("SFX_Victory", 1.0f, 1.0f, 3);

    const auto plays = m_Device.Plays();
    ASSERT_EQ(plays.size(), 8u);
    // Plays fill the channels from the lowest upwards.
    for (int channel = 0; channel < 8; ++channel)
    {
        EXPECT_EQ(plays[static_cast<std::size_t>(channel)].m_Channel, channel);
        EXPECT_EQ(plays[static_cast<std::size_t>(channel)].m_Clip, "SFX_Victory");
        EXPECT_TRUE(m_Device.IsPlaying(channel));
    }
    for (const NullAudioDevice::Call& call : m_Device.Calls())
    {
        EXPECT_NE(call.m_Kind, ECall::Stop);
    }
}

TEST_F(SoundManagerTest, FinishedChannelsAreFreedOneAFrameInTurn)
{
    BootSettled();
    SoundManager::PlayAudio("SFX_UIChime3");
    SoundManager::PlayAudio("SFX_Victory");
    const float chimeLength = ClipLibrary::Load("SFX/SFX_UIChime3")->LengthSeconds();
    // The extra 0.02 seconds are 1.2 frames. Rounding in Step can take away at most half a frame,
    // so the chime is over in any case.
    Step(chimeLength + 0.02);
    ASSERT_FALSE(m_Device.IsPlaying(0));
    // The turn comes round within one pass over the channels.
    int frames = 0;
    // The manager holds a channel through m_Clip even after the device has finished playing it.
    // The limit of 100 only ends the loop; the real bound is checked below: with one channel
    // looked at per frame, the turn reaches channel 0 within 8 frames.
    while (Sound().m_AudioSrcList[0].m_Clip != nullptr && frames < 100)
    {
        m_Engine->RunFrame(kFrame);
        ++frames;
    }
    EXPECT_LE(frames, SoundManager::kDefaultEffectChannels);
    EXPECT_NE(Sound().m_AudioSrcList[1].m_Clip, nullptr) << "still playing, so still held";

    SoundManager::PlayAudio("SFX_Collect");
    ASSERT_EQ(m_Device.Plays().back().m_Clip, "SFX_Collect");
    // Channel 0 is free again and is the lowest one, while channel 1 is still held by the longer
    // clip.
    EXPECT_EQ(m_Device.Plays().back().m_Channel, 0);
}

TEST_F(SoundManagerTest, QuickRepeatsClimbInPitchAndAPauseOfMoreThanThreeSecondsStartsAgain)
{
    BootSettled();
    SoundManager::PlayAudioPitchUp("SFX_Merge", 1.0f, 1.0f);
    Step(1.0);
    SoundManager::PlayAudioPitchUp("SFX_Merge", 1.0f, 1.0f);
    SoundManager::PlayAudioPitchUp("SFX_Collect", 1.0f, 1.0f);
    Step(1.0);
    SoundManager::PlayAudioPitchUp("SFX_Merge", 1.0f, 1.0f);
    Step(4.0);
    SoundManager::PlayAudioPitchUp("SFX_Merge", 1.0f, 1.0f);

    const auto plays = m_Device.Plays();
    ASSERT_EQ(plays.size(), 5u);
    // The pitch rises by 0.1 for each quick repeat and is counted per clip. Playing SFX_Collect in
    // between starts at 1.0 and does not disturb SFX_Merge, which goes on from 1.1 to 1.2. The
    // last play comes 4 seconds later, over the limit of 3, and is back at 1.0.
    const std::vector<std::pair<std::string, float>> expected = {{"SFX_Merge", 1.0f},
                                                                 {"SFX_Merge", 1.1f},
                                                                 {"SFX_Collect", 1.0f},
                                                                 {"SFX_Merge", 1.2f},
                                                                 {"SFX_Merge", 1.0f}};
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(plays[i].m_Clip, expected[i].first);
        EXPECT_FLOAT_EQ(plays[i].m_Pitch, expected[i].second);
    }
}

TEST_F(SoundManagerTest, ForcedChannelReplacesOnlyADifferentClip)
{
    BootSettled();
    SoundManager::PlayAudioForceChannel("SFX_Victory", 1.0f, 1.0f, 2);
    // The same clip is still playing on the channel, so this request must not restart it.
    SoundManager::PlayAudioForceChannel("SFX_Victory", 1.0f, 1.0f, 2);
    ASSERT_EQ(m_Device.Plays().size(), 1u);
    EXPECT_EQ(m_Device.Plays()[0].m_Channel, 2);

    SoundManager::PlayAudioForceChannel("SFX_Defeat", 0.5f, 0.9f, 2);
    ASSERT_EQ(m_Device.Plays().size(), 2u);
    EXPECT_EQ(m_Device.Plays()[1].m_Channel, 2);
    EXPECT_EQ(m_Device.ClipOn(2), "SFX_Defeat");
    EXPECT_FLOAT_EQ(m_Device.Plays()[1].m_Pitch, 0.9f);

    // One below the range, one just past the last effect channel, and one far outside. Channel 8
    // exists on the device but belongs to the music, so effects must not reach it.
    for (const int channel : {-1, 8, 1000})
    {
        SoundManager::PlayAudioForceChannel("SFX_Merge", 1.0f, 1.0f, channel);
        EXPECT_TRUE(Log::HasLine("There is no sound channel " + std::to_string(channel)));
    }
    EXPECT_EQ(m_Device.Plays().size(), 2u);
}

TEST_F(SoundManagerTest, MissingClipIsLookedUpOnceAndRememberedAsAbsent)
{
    BootSettled();
    // Only the difference is checked, so lookups made while booting do not matter.
    const int before = ClipLibrary::LookupCount();
    SoundManager::PlayAudio("SFX_NoSuchSound");
    SoundManager::PlayAudioPitchUp("SFX_NoSuchSound");
    SoundManager::PlayAudioForceChannel("SFX_NoSuchSound", 1.0f, 1.0f, 0);
    SoundManager::PlayAudio("SFX_NoSuchSound");
    // Four requests through all three play methods share one stored entry, and so one lookup and
    // one log line.
    EXPECT_EQ(ClipLibrary::LookupCount() - before, 1);
    const auto stored = Sound().m_LoadedAudioClip.find("SFX_NoSuchSound");
    ASSERT_NE(stored, Sound().m_LoadedAudioClip.end());
    // The null entry is the memory of the absence: a name that is in the map is not looked up
    // again, whether it has a clip or not.
    EXPECT_EQ(stored->second, nullptr);
    EXPECT_TRUE(m_Device.Plays().empty());
    EXPECT_EQ(Log::CountLines("There is no sound SFX/SFX_NoSuchSound"), 1u);
    EXPECT_EQ(Sound().m_AudioSrcList[0].m_Clip, nullptr)
        << "an absent clip leaves the channel free";

    SoundManager::PlayAudio("SFX_Merge");
    SoundManager::PlayAudio("SFX_Merge");
    // One lookup for the absent clip and one for SFX_Merge, although SFX_Merge was played twice.
    EXPECT_EQ(ClipLibrary::LookupCount() - before, 2);
}

TEST_F(SoundManagerTest, CrossFadeSnapsToExactWeightsAndStopsTheOldChannel)
{
    struct Case
    {
        const char* name;
        float blendSpeed;
    };
    const std::vector<Case> cases = {{"speed 1", 1.0f},
                                     {"a speed that ends it in a frame", 500.0f}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SetUp();
        BootSettled();
        SoundManager::SetAndPlayMusic("BGM_FightLoop", 0);
        SoundManager::BlendToMusic("BGM_MainMenu", c.blendSpeed);
        ASSERT_TRUE(Sound().m_IsMusic02) << "the empty second channel takes the new track";
        ASSERT_EQ(m_Device.Plays().back().m_Channel, kMusic02);
        EXPECT_TRUE(m_Device.Plays().back().m_Loop);

        float lastFading = 1.0f;
        // The frame limit keeps an endless fade from hanging the test; the assertion after the
        // loop then reports it.
        while (Sound().m_IsBlendingMusic && Time::FrameCount() < 60 * 60)
        {
            m_Engine->RunFrame(kFrame);
            // Asked again after the frame, because the frame that ends the fade sets the weight to
            // exactly 0, which is below the lower limit that holds while fading.
            if (Sound().m_IsBlendingMusic)
            {
                lastFading = Sound().m_MusicVolume01;
                EXPECT_GE(lastFading, Sound().m_MusicLerpClipLower);
            }
        }
        ASSERT_FALSE(Sound().m_IsBlendingMusic);
        // Compared exactly and not approximately: the fade has to land on 0 and 1 and not merely
        // come close.
        EXPECT_EQ(Sound().m_MusicVolume01, 0.0f);
        EXPECT_EQ(Sound().m_MusicVolume02, 1.0f);
        EXPECT_EQ(Sound().m_MusicSrc01.m_Clip, nullptr);
        EXPECT_EQ(CallsOf(ECall::Stop, kMusic01).size(), 1u);
        EXPECT_FALSE(m_Device.IsPlaying(kMusic01));
        EXPECT_TRUE(m_Device.IsPlaying(kMusic02));
        EXPECT_EQ(m_Device.VolumeOf(kMusic01), 0.0f);
        // Fade weight 1 and full music setting, times the fixed 0.5.
        EXPECT_FLOAT_EQ(m_Device.VolumeOf(kMusic02), 0.5f);
        TearDown();
    }
}

TEST_F(SoundManagerTest, BlendingToTheCurrentTrackDoesNothing)
{
    BootSettled();
    SoundManager::BlendToMusic("BGM_MainMenu", 1.0f);
    SoundManager::BlendToMusic("BGM_MainMenu", 1.0f);
    EXPECT_EQ(m_Device.Plays().size(), 1u) << "also while the first blend runs";
    ASSERT_TRUE(StepUntilBlendEnds());
    // The fade has left calls in the record. Clearing them lets the next check show that the
    // repeated request sends nothing to the device.
    m_Device.ClearCalls();
    SoundManager::BlendToMusic("BGM_MainMenu", 3.0f);
    EXPECT_TRUE(m_Device.Calls().empty());
    EXPECT_FALSE(Sound().m_IsBlendingMusic);
    // The ignored request asked for speed 3, which must not replace the stored speed either.
    EXPECT_EQ(Sound().m_MusicBlendSpeed, 1.0f);
}

TEST_F(SoundManagerTest, ABlendDuringABlendTakesTheSecondChannelOnlyWhenItIsEmpty)
{
    BootSettled();
    // Both music channels are empty here, and the second one is taken first whenever it is empty.
    SoundManager::BlendToMusic("BGM_MainMenu", 1.0f);
    ASSERT_TRUE(StepUntilBlendEnds());
    // Menu music on the second channel; the fight track goes to the first.
    SoundManager::BlendToMusic("BGM_FightLoop", 1.0f);
    EXPECT_FALSE(Sound().m_IsMusic02);
    EXPECT_EQ(m_Device.Plays().back().m_Channel, kMusic01);
    ASSERT_TRUE(StepUntilBlendEnds());
    EXPECT_EQ(Sound().m_MusicSrc02.m_Clip, nullptr);

    // The second channel is empty again: the menu goes there. A blend back to the fight
    // requested while that one runs finds the second channel full and restarts the fight
    // track on the first.
    SoundManager::BlendToMusic("BGM_MainMenu", 1.0f);
    EXPECT_TRUE(Sound().m_IsMusic02);
    EXPECT_EQ(m_Device.Plays().back().m_Channel, kMusic02);
    // Half a second is not enough to end a fade at speed 1, so the next request arrives while it
    // is still running.
    Step(0.5);
    const std::size_t playsBefore = m_Device.Plays().size();
    SoundManager::BlendToMusic("BGM_FightLoop", 1.0f);
    EXPECT_FALSE(Sound().m_IsMusic02);
    // One more play is recorded although the first channel was still fading out this same clip:
    // the track starts again and is not picked up where it was.
    ASSERT_EQ(m_Device.Plays().size(), playsBefore + 1);
    EXPECT_EQ(m_Device.Plays().back().m_Channel, kMusic01);
    EXPECT_EQ(m_Device.Plays().back().m_Clip, "BGM_FightLoop");
    EXPECT_TRUE(Sound().m_IsBlendingMusic);
    ASSERT_TRUE(StepUntilBlendEnds());
    EXPECT_EQ(Sound().m_MusicSrc02.m_Clip, nullptr);
    EXPECT_EQ(Sound().m_MusicVolume01, 1.0f);
}

TEST_F(SoundManagerTest, PausedMusicContinuesAndStoppedMusicStartsAgain)
{
    BootSettled();
    SoundManager::SetAndPlayMusic("BGM_MainMenu", 0);
    SoundManager::PauseMusic();
    EXPECT_TRUE(m_Device.IsPaused(kMusic01));
    SoundManager::PlayMusic();
    // Going on after a pause is a Resume on the same channel, so the number of plays stays at 1.
    EXPECT_EQ(CallsOf(ECall::Resume, kMusic01).size(), 1u);
    EXPECT_EQ(m_Device.Plays().size(), 1u);
    EXPECT_TRUE(m_Device.IsPlaying(kMusic01));

    SoundManager::StopMusic();
    EXPECT_FALSE(m_Device.IsPlaying(kMusic01));
    SoundManager::PlayMusic();
    // Stopping keeps the track assigned, so PlayMusic can start it without being given a name, as
    // a new play this time.
    EXPECT_EQ(m_Device.Plays().size(), 2u);
    EXPECT_TRUE(m_Device.IsPlaying(kMusic01));
}

TEST_F(SoundManagerTest, TheManagerStopsItsChannelsWhenItGoes)
{
    BootSettled();
    SoundManager::SetAndPlayMusic("BGM_MainMenu", 0);
    SoundManager::PlayAudio("SFX_Victory");
    // The device stays in use while the engine goes, so the stops made by the manager still reach
    // it and can be read afterwards.
    m_Engine.reset();
    EXPECT_FALSE(m_Device.IsPlaying(0));
    EXPECT_FALSE(m_Device.IsPlaying(kMusic01));
}

}  // namespace
}  // namespace wyrm
