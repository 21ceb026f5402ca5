#include "platform/audio/ClipSynthesizer.h"

#include <functional>
#include <utility>

#include "platform/audio/LoopComposer.h"
#include "platform/audio/SynthBuffer.h"

namespace wyrm
{
namespace
{
// Effects peak a little below full scale; the game plays them well under full volume anyway.
constexpr float kEffectPeak = 0.8f;

// A soft struck chime: near-harmonic partials, the brighter ones fading first.
Tone Chime(int midiNote, float decay, float hold, float gain = 1.0f)
{
    Tone tone;
    tone.m_Frequency = Tone::NoteFrequency(midiNote);
    tone.m_Hold = hold;
    tone.m_Attack = 0.003f;
    tone.m_Decay = decay;
    tone.m_Release = 0.12f;
    tone.m_Gain = gain;
    tone.m_Partials = {
        {1.0f, 1.0f, 1.0f}, {2.0f, 0.35f, 1.6f}, {3.0f, 0.12f, 2.2f}, {4.2f, 0.05f, 3.0f}};
    return tone;
}

// A warm brass-like voice for the fanfare and the lament: rich harmonics, gentle vibrato.
Tone Horn(int midiNote, float hold, float decay, float gain)
{
    Tone tone;
    tone.m_Frequency = Tone::NoteFrequency(midiNote);
    tone.m_Hold = hold;
    tone.m_Attack = 0.02f;
    tone.m_Decay = decay;
    tone.m_Release = 0.35f;
    tone.m_Gain = gain;
    tone.m_VibratoHz = 5.0f;
    tone.m_VibratoDepth = 0.004f;
    tone.m_Partials = {{1.0f, 1.0f, 1.0f},
                       {2.0f, 0.5f, 1.3f},
                       {3.0f, 0.3f, 1.6f},
                       {4.0f, 0.18f, 2.0f},
                       {5.0f, 0.1f, 2.4f}};
    return tone;
}

AudioClip UIChime()
{
    SynthBuffer mix = SynthBuffer::Effect();
    mix.AddTone(Chime(81, 6.0f, 0.55f), 0.0);
    mix.AddTone(Chime(69, 5.0f, 0.55f, 0.3f), 0.0);
    return mix.ToClip("SFX_UIChime", kEffectPeak);
}

// Small buttons: one short, high, quiet tick of a chime.
AudioClip UIChime3()
{
    SynthBuffer mix = SynthBuffer::Effect();
    mix.AddTone(Chime(88, 14.0f, 0.15f), 0.0);
    return mix.ToClip("SFX_UIChime3", kEffectPeak);
}

// A screen opening: a rising fifth.
AudioClip UIChime4()
{
    SynthBuffer mix = SynthBuffer::Effect();
    mix.AddTone(Chime(79, 7.0f, 0.45f), 0.0);
    mix.AddTone(Chime(86, 7.0f, 0.45f), 0.08);
    return mix.ToClip("SFX_UIChime4", kEffectPeak);
}

// A coin-like "ding-ding" rising a fourth, the second note lifting slightly into place.
AudioClip Collect()
{
    SynthBuffer mix = SynthBuffer::Effect();
    mix.AddTone(Chime(83, 9.0f, 0.3f), 0.0);
    Tone second = Chime(88, 9.0f, 0.3f);
    second.m_GlideTo = second.m_Frequency;
    second.m_Frequency *= 0.985f;
    second.m_GlideSeconds = 0.03f;
    mix.AddTone(second, 0.07);
    return mix.ToClip("SFX_Collect", kEffectPeak);
}

// The merge: a round bubble pop whose pitch falls fast, a soft click on the attack and a small
// bright chime after it, so a merge feels like a reward.
AudioClip Merge()
{
    SynthBuffer mix = SynthBuffer::Effect();
    Tone pop;
    pop.m_Frequency = 880.0f;
    pop.m_GlideTo = 220.0f;
    pop.m_GlideSeconds = 0.09f;
    pop.m_Hold = 0.14f;
    pop.m_Attack = 0.002f;
    pop.m_Decay = 18.0f;
    pop.m_Release = 0.06f;
    pop.m_Partials = {{1.0f, 1.0f, 1.0f}, {2.0f, 0.25f, 2.0f}};
    mix.AddTone(pop, 0.0);
    Tone body = pop;
    body.m_Frequency = 330.0f;
    body.m_GlideTo = 165.0f;
    body.m_Gain = 0.5f;
    mix.AddTone(body, 0.0);
    mix.AddNoise({0.012f, 300.0f, 0.2f, false, 0.25f, 11u}, 0.0);
    mix.AddTone(Chime(96, 10.0f, 0.2f, 0.22f), 0.045);
    return mix.ToClip("SFX_Merge", kEffectPeak);
}

// The win: C E G C climbing fast, then the full major chord held with a bell on top.
AudioClip Victory()
{
    SynthBuffer mix = SynthBuffer::Effect();
    const int climb[4] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i)
    {
        mix.AddTone(Horn(climb[i], 0.1f, 3.0f, 0.5f), 0.11 * i);
    }
    for (const int note : climb)
    {
        mix.AddTone(Horn(note, 1.1f, 0.8f, 0.35f), 0.48);
    }
    mix.AddTone(Chime(96, 3.0f, 0.9f, 0.3f), 0.48);
    return mix.ToClip("SFX_Victory", kEffectPeak);
}

// The loss: G, E flat, C falling slowly, the last note sinking a little with a low C beneath.
AudioClip Defeat()
{
    SynthBuffer mix = SynthBuffer::Effect();
    mix.AddTone(Horn(67, 0.3f, 1.0f, 0.45f), 0.0);
    mix.AddTone(Horn(63, 0.3f, 1.0f, 0.45f), 0.38);
    Tone last = Horn(60, 1.0f, 0.9f, 0.45f);
    last.m_GlideTo = last.m_Frequency * 0.985f;
    last.m_GlideSeconds = 1.0f;
    mix.AddTone(last, 0.76);
    mix.AddTone(Horn(48, 1.0f, 0.9f, 0.3f), 0.76);
    return mix.ToClip("SFX_Defeat", kEffectPeak);
}

// A hit: a dull noise burst over a low thump that falls in pitch.
AudioClip DamageHit()
{
    SynthBuffer mix = SynthBuffer::Effect();
    mix.AddNoise({0.12f, 35.0f, 0.6f, false, 0.8f, 3u}, 0.0);
    Tone thump;
    thump.m_Frequency = 150.0f;
    thump.m_GlideTo = 50.0f;
    thump.m_GlideSeconds = 0.12f;
    thump.m_Hold = 0.15f;
    thump.m_Attack = 0.002f;
    thump.m_Decay = 20.0f;
    thump.m_Release = 0.05f;
    mix.AddTone(thump, 0.0);
    return mix.ToClip("SFX_DamageHit", kEffectPeak);
}

// A completed set: quick high bell notes climbing a pentatonic scale, then a shimmering chord.
AudioClip TotalPartGet()
{
    SynthBuffer mix = SynthBuffer::Effect();
    const int climb[7] = {84, 86, 88, 91, 93, 96, 100};
    for (int i = 0; i < 7; ++i)
    {
        mix.AddTone(Chime(climb[i], 8.0f, 0.25f, 0.6f), 0.06 * i);
    }
    for (const int note : {84, 88, 91, 96})
    {
        Tone shimmer = Chime(note, 3.5f, 0.7f, 0.3f);
        shimmer.m_VibratoHz = 7.0f;
        shimmer.m_VibratoDepth = 0.003f;
        mix.AddTone(shimmer, 0.42);
    }
    return mix.ToClip("SFX_TotalPartGet", kEffectPeak);
}

// Menu music: C major, I–vi–IV–V at 90 beats a minute, 12 bars = 32 s.
AudioClip MainMenuMusic()
{
    LoopStyle style;
    style.m_BeatsPerMinute = 90;
    style.m_Bars = 12;
    style.m_KeyNote = 60;
    style.m_Progression = {{0, false}, {9, true}, {5, false}, {7, false}};
    style.m_MelodyDensity = 0.45f;
    style.m_Seed = 7;
    return LoopComposer(style).Compose("BGM_MainMenu");
}

// Battle music: A minor, i–VI–III–VII at 126 beats a minute with drums, 16 bars ≈ 30.5 s.
AudioClip FightMusic()
{
    LoopStyle style;
    style.m_BeatsPerMinute = 126;
    style.m_Bars = 16;
    style.m_KeyNote = 57;
    style.m_MinorKey = true;
    style.m_Progression = {{0, true}, {8, false}, {3, false}, {10, false}};
    style.m_Driving = true;
    style.m_MelodyDensity = 0.6f;
    style.m_Seed = 21;
    return LoopComposer(style).Compose("BGM_FightLoop");
}

using Recipe = std::pair<std::string, std::function<AudioClip()>>;

const std::vector<Recipe>& Recipes()
{
    static const std::vector<Recipe> recipes = {
        {"SFX_UIChime", UIChime},
        {"SFX_UIChime3", UIChime3},
        {"SFX_UIChime4", UIChime4},
        {"SFX_Collect", Collect},
        {"SFX_Merge", Merge},
        {"SFX_Victory", Victory},
        {"SFX_Defeat", Defeat},
        {"SFX_DamageHit", DamageHit},
        {"SFX_TotalPartGet", TotalPartGet},
        {"BGM_MainMenu", MainMenuMusic},
        {"BGM_FightLoop", FightMusic},
    };
    return recipes;
}
}  // namespace

const std::vector<std::string>& ClipSynthesizer::ClipNames()
{
    static const std::vector<std::string> names = []
    {
        std::vector<std::string> all;
        for (const Recipe& recipe : Recipes())
        {
            all.push_back(recipe.first);
        }
        return all;
    }();
    return names;
}

std::optional<AudioClip> ClipSynthesizer::Synthesize(std::string_view name)
{
    for (const Recipe& recipe : Recipes())
    {
        if (recipe.first == name)
        {
            return recipe.second();
        }
    }
    return std::nullopt;
}

}  // namespace wyrm
