/*
 * Checks the sound clips the game makes for itself: their names, loudness, length, clean edges,
 * seamless looping and repeatability. Most tests fetch a clip by name through ClipLibrary and
 * measure its raw 16-bit samples with the small helpers at the top. The repeatability test calls
 * ClipSynthesizer directly, because the library answers the same clip object again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/audio/ClipLibrary.h"
#include "platform/audio/ClipSynthesizer.h"

namespace wyrm
{
namespace
{
// The order counts: these names followed by the music names must equal the list from ClipNames
// element by element.
const std::vector<std::string> kEffects = {"SFX_UIChime", "SFX_UIChime3",  "SFX_UIChime4",
                                           "SFX_Collect", "SFX_Merge",     "SFX_Victory",
                                           "SFX_Defeat",  "SFX_DamageHit", "SFX_TotalPartGet"};
const std::vector<std::string> kMusic = {"BGM_MainMenu", "BGM_FightLoop"};

// Music is found under "SFX/" too, so one prefix serves both groups. A missing clip is reported
// with EXPECT, since ASSERT cannot be used in a function that returns a value. The caller then
// gets an empty clip, static so that the reference stays valid.
const AudioClip& ClipNamed(const std::string& name)
{
    const AudioClip* clip = ClipLibrary::Load("SFX/" + name);
    EXPECT_NE(clip, nullptr) << name;
    static const AudioClip empty("", 1, {}, false);
    return clip != nullptr ? *clip : empty;
}

int Peak(const AudioClip& clip)
{
    int peak = 0;
    for (const std::int16_t sample : clip.Samples())
    {
        // The magnitude of -32768 is 32768, which fits an int but not 16 bits.
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    return peak;
}

double Rms(const AudioClip& clip)
{
    double sum = 0.0;
    for (const std::int16_t sample : clip.Samples())
    {
        // Summed as double because a sample of 16000 squares to 256 million, and nine of those
        // already overflow a 32-bit int.
        sum += static_cast<double>(sample) * sample;
    }
    return clip.Samples().empty() ? 0.0 : std::sqrt(sum / clip.Samples().size());
}

// Samples of the sides alternate within a frame: in a stereo clip, frame 3 on side 1 is at index 3
// * 2 + 1 = 7. There is no range check, so the frame must be below FrameCount.
int SampleAt(const AudioClip& clip, std::size_t frame, int side)
{
    return clip.Samples()[frame * static_cast<std::size_t>(clip.Channels()) +
                          static_cast<std::size_t>(side)];
}

TEST(ClipSynthesizerTest, TheGameNamesEveryClipItCanMake)
{
    std::vector<std::string> all = kEffects;
    all.insert(all.end(), kMusic.begin(), kMusic.end());
    EXPECT_EQ(ClipSynthesizer::ClipNames(), all);
}

TEST(ClipSynthesizerTest, EveryClipIsAudibleAndNeverClips)
{
    for (const std::vector<std::string>* group : {&kEffects, &kMusic})
    {
        for (const std::string& name : *group)
        {
            SCOPED_TRACE(name);
            const AudioClip& clip = ClipNamed(name);
            EXPECT_EQ(clip.Name(), name);
            EXPECT_LT(Peak(clip), 32767);
            EXPECT_GT(Peak(clip), 16000);
            EXPECT_GT(Rms(clip), 1000.0) << "not silent, not just a click";
        }
    }
}

TEST(ClipSynthesizerTest, EffectsAreShortMonoAndStartAndEndWithoutAClick)
{
    for (const std::string& name : kEffects)
    {
        SCOPED_TRACE(name);
        const AudioClip& clip = ClipNamed(name);
        EXPECT_EQ(clip.Channels(), 1);
        EXPECT_FALSE(clip.IsLoop());
        EXPECT_GT(clip.LengthSeconds(), 0.1f);
        EXPECT_LT(clip.LengthSeconds(), 3.0f);
        // Fatal, because front and back on an empty vector are undefined.
        ASSERT_FALSE(clip.Samples().empty());
        EXPECT_LE(std::abs(clip.Samples().front()), 16);
        EXPECT_LE(std::abs(clip.Samples().back()), 16);
    }
}

TEST(ClipSynthesizerTest, MusicLoopsLastAtLeastThirtySecondsAndRunOnWithoutASeam)
{
    for (const std::string& name : kMusic)
    {
        SCOPED_TRACE(name);
        const AudioClip& clip = ClipNamed(name);
        EXPECT_EQ(clip.Channels(), 2);
        EXPECT_TRUE(clip.IsLoop());
        EXPECT_GE(clip.LengthSeconds(), 30.0f);
        const std::size_t frames = clip.FrameCount();
        // Keeps the indices below in range: they reach back to frames - 65 and forward to 64, and
        // an unsigned index would wrap around in a shorter clip.
        ASSERT_GT(frames, 200u);
        for (int side = 0; side < 2; ++side)
        {
            // The step across the loop point is no bigger than the steps just around it, as
            // it would be anywhere inside the music; a cut note would stand out far above.
            const int seam = std::abs(SampleAt(clip, frames - 1, side) - SampleAt(clip, 0, side));
            int nearby = 0;
            for (std::size_t i = 0; i < 64; ++i)
            {
                // With i = 0 this is the last step before the loop point, with i = 63 the step
                // from frames - 65 to frames - 64.
                nearby = std::max(nearby, std::abs(SampleAt(clip, frames - 2 - i, side) -
                                                   SampleAt(clip, frames - 1 - i, side)));
                nearby = std::max(nearby,
                                  std::abs(SampleAt(clip, i + 1, side) - SampleAt(clip, i, side)));
            }
            EXPECT_LE(seam, nearby) << "side " << side;
            // The fixed limit still catches a jump when the music around the seam takes large
            // steps itself.
            EXPECT_LT(seam, 1500) << "side " << side;
        }
    }
}

TEST(ClipSynthesizerTest, EveryRunMakesTheSameClip)
{
    for (const char* name : {"SFX_Merge", "SFX_DamageHit"})
    {
        SCOPED_TRACE(name);
        const auto first = ClipSynthesizer::Synthesize(name);
        const auto second = ClipSynthesizer::Synthesize(name);
        ASSERT_TRUE(first && second);
        EXPECT_EQ(first->Samples(), second->Samples());
    }
}

TEST(ClipSynthesizerTest, UnknownNamesAndPathsAnswerNothing)
{
    EXPECT_FALSE(ClipSynthesizer::Synthesize("SFX_NoSuchSound"));
    // A path must be "SFX/" plus a known name, exactly: a bare name, other letter case, a trailing
    // slash or another folder finds nothing.
    for (const char* path : {"SFX/SFX_NoSuchSound", "SFX_Merge", "", "SFX/", "sfx/SFX_Merge",
                             "SFX/SFX_Merge/", "BGM/BGM_MainMenu"})
    {
        SCOPED_TRACE(path);
        EXPECT_EQ(ClipLibrary::Load(path), nullptr);
    }
    // Compares pointers, not contents: a second load must answer the same clip object.
    EXPECT_EQ(ClipLibrary::Load("SFX/SFX_Merge"), ClipLibrary::Load("SFX/SFX_Merge"));
}

}  // namespace
}  // namespace wyrm
