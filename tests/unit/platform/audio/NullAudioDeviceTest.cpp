/*
 * Checks the audio device that makes no sound but keeps track of what would be playing. A clip's
 * end is worked out from its length, its pitch and a clock that moves either through Advance or
 * with the frames of Time. The device also records the calls it receives, which the tests read
 * back to see limited values and ignored channels.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/Time.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/NullAudioDevice.h"

namespace wyrm
{
namespace
{
// A quarter of a second of silence.
AudioClip QuarterSecond()
{
    // A quarter of the sample rate in one channel lasts 0.25 seconds whatever the rate is; the
    // times in the tests are built on that.
    return AudioClip("Quarter", 1, std::vector<std::int16_t>(AudioClip::kSampleRate / 4), false);
}

class NullAudioDeviceTest : public ::testing::Test
{
protected:
    // The game clock and the installed device are static, so they would otherwise carry over from
    // the test before.
    void SetUp() override
    {
        Time::ResetStatics();
        AudioDevice::ResetStatics();
    }
};

TEST_F(NullAudioDeviceTest, AClipPlaysForItsLengthDividedByItsPitch)
{
    struct Case
    {
        const char* name;
        float pitch;
        double stillPlayingAt;
        double endedAt;
    };
    // The times bracket 0.25 divided by the pitch: 0.25 seconds at pitch 1, 0.125 at pitch 2 and
    // 0.5 at pitch 0.5.
    const std::vector<Case> cases = {
        {"own pitch", 1.0f, 0.24, 0.26},
        {"an octave up is half as long", 2.0f, 0.12, 0.13},
        {"slower is longer", 0.5f, 0.49, 0.51},
    };
    const AudioClip clip = QuarterSecond();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        NullAudioDevice device(4);
        device.Play(1, clip, 1.0f, c.pitch, false);
        device.Advance(c.stillPlayingAt);
        EXPECT_TRUE(device.IsPlaying(1));
        // Advance adds to the clock, so only the difference to the second time is passed.
        device.Advance(c.endedAt - c.stillPlayingAt);
        EXPECT_FALSE(device.IsPlaying(1));
        EXPECT_EQ(device.ClipOn(1), "Quarter");
    }
}

TEST_F(NullAudioDeviceTest, TheClockFollowsGameTimeAndNeverRunsBackwards)
{
    const AudioClip clip = QuarterSecond();
    NullAudioDevice device(2);
    device.Play(0, clip, 1.0f, 1.0f, false);
    Time::BeginFrame(0.1);
    Time::BeginFrame(0.1);
    // Two frames make 0.2 seconds, short of 0.25; the third makes 0.3 and ends the clip.
    EXPECT_TRUE(device.IsPlaying(0));
    Time::BeginFrame(0.1);
    EXPECT_FALSE(device.IsPlaying(0));

    // A new run restarts the game clock; what plays now still lasts its full length.
    Time::ResetStatics();
    device.Play(0, clip, 1.0f, 1.0f, false);
    EXPECT_TRUE(device.IsPlaying(0));
    Time::BeginFrame(0.1);
    Time::BeginFrame(0.1);
    EXPECT_TRUE(device.IsPlaying(0));
    Time::BeginFrame(0.1);
    EXPECT_FALSE(device.IsPlaying(0));
}

TEST_F(NullAudioDeviceTest, LoopsPlayUntilStoppedAndPausesKeepWhatIsLeft)
{
    const AudioClip clip = QuarterSecond();
    NullAudioDevice device(2);
    device.Play(0, clip, 1.0f, 1.0f, true);
    device.Play(1, clip, 1.0f, 1.0f, false);
    device.Advance(0.2);
    // Paused with 0.05 seconds left. The 10 seconds that follow must not use them up, and 0.06
    // seconds after Resume must.
    device.Pause(1);
    device.Advance(10.0);
    EXPECT_TRUE(device.IsPlaying(0));
    EXPECT_FALSE(device.IsPlaying(1));
    EXPECT_TRUE(device.IsPaused(1));
    device.Resume(1);
    EXPECT_TRUE(device.IsPlaying(1));
    device.Advance(0.06);
    EXPECT_FALSE(device.IsPlaying(1));
    device.Stop(0);
    EXPECT_FALSE(device.IsPlaying(0));
}

TEST_F(NullAudioDeviceTest, LimitsWhatItIsGivenAndIgnoresChannelsItDoesNotHave)
{
    const AudioClip clip = QuarterSecond();
    NullAudioDevice device(2);
    device.Play(0, clip, 2.0f, 10.0f, false);
    device.Play(1, clip, -1.0f, -1.0f, false);
    // A NaN compares false with both ends of a range, so a plain clamp can let it through; the
    // volume has to read 0 afterwards.
    device.SetVolume(1, std::nanf(""));
    // The channels just outside the valid 0 and 1.
    for (const int channel : {-1, 2})
    {
        device.Play(channel, clip, 1.0f, 1.0f, false);
        device.SetVolume(channel, 1.0f);
        device.Stop(channel);
        EXPECT_FALSE(device.IsPlaying(channel));
    }
    const auto plays = device.Plays();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].m_Volume, 1.0f);
    EXPECT_EQ(plays[0].m_Pitch, IAudioDevice::kMaxPitch);
    EXPECT_EQ(plays[1].m_Volume, 0.0f);
    EXPECT_EQ(plays[1].m_Pitch, IAudioDevice::kMinPitch);
    EXPECT_EQ(device.VolumeOf(1), 0.0f);
    // The two plays and the volume change on channel 1; calls for channels the device lacks leave
    // no record.
    EXPECT_EQ(device.Calls().size(), 3u);
}

TEST_F(NullAudioDeviceTest, TheRecordKeepsOnlyTheLatestCalls)
{
    NullAudioDevice device(1);
    for (std::size_t i = 0; i < NullAudioDevice::kMaxRecordedCalls + 10; ++i)
    {
        // Only the last of the calls has volume 0.5, so finding it at the back shows that the
        // oldest calls were dropped and not the newest.
        device.SetVolume(0, i == NullAudioDevice::kMaxRecordedCalls + 9 ? 0.5f : 1.0f);
    }
    EXPECT_EQ(device.Calls().size(), NullAudioDevice::kMaxRecordedCalls);
    EXPECT_EQ(device.Calls().back().m_Volume, 0.5f);
}

TEST_F(NullAudioDeviceTest, TheCurrentDeviceIsTheBuiltInOneUnlessAnotherIsInstalled)
{
    NullAudioDevice mine(3);
    EXPECT_EQ(&AudioDevice::Current(), &AudioDevice::BuiltInNull());
    AudioDevice::Use(&mine);
    EXPECT_EQ(&AudioDevice::Current(), &mine);
    // Null brings back the built-in device, which also has to happen before the local one goes out
    // of scope.
    AudioDevice::Use(nullptr);
    EXPECT_EQ(&AudioDevice::Current(), &AudioDevice::BuiltInNull());
    EXPECT_EQ(AudioDevice::Current().ChannelCount(), IAudioDevice::kDefaultChannelCount);
}

}  // namespace
}  // namespace wyrm
