/*
 * Builds a music loop by stacking short synthesized notes in one stereo buffer. Compose() walks
 * the bars, giving each a pad, a bass and either drums or an arpeggio, then lays the melody over
 * the whole loop and scales the sum into a clip. The layers share the style, the beat length and
 * the mix, and their harmony agrees because they take a bar's chord from the same lookup. The free
 * functions shape single tones; the methods decide when they start and where they sit between left
 * and right.
 */
#include "platform/audio/LoopComposer.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace wyrm
{
namespace
{
constexpr int kBeatsPerBar = LoopComposer::kBeatsPerBar;
constexpr int kSlotsPerBar = 8;
constexpr int kPhraseBars = 4;
// Headroom left below full scale: the loudest moment of a loop plays at this level.
constexpr float kMusicPeak = 0.7f;

// The chord's notes (root, third, fifth) as MIDI notes somewhere near the key note.
std::array<int, 3> ChordNotes(const LoopStyle& style, const LoopChord& chord)
{
    // The root counts from the key note, not from a scale step: key 57 with a major chord on 3
    // gives 60, 64, 67.
    const int root = style.m_KeyNote + chord.m_Root;
    return {root, root + (chord.m_Minor ? 3 : 4), root + 7};
}

// The same pitch moved by octaves into [low, low + 12): close voicing, smooth chord changes.
int PlaceInOctave(int note, int low)
{
    // The remainder is taken twice because % keeps the sign in C++: note 60 with low 67 gives -7,
    // then 5, so the result is 72.
    const int offset = ((note - low) % 12 + 12) % 12;
    return low + offset;
}

// A progression shorter than the loop starts over: with four chords, bar 5 takes chord 1. The
// result is a reference into the style, so an empty progression needs a static chord that outlives
// the call.
const LoopChord& ChordOfBar(const LoopStyle& style, int bar)
{
    static const LoopChord tonic{};
    if (style.m_Progression.empty())
    {
        return tonic;
    }
    return style.m_Progression[static_cast<std::size_t>(bar) % style.m_Progression.size()];
}

Tone PadTone(int note, float seconds)
{
    Tone tone;
    tone.m_Frequency = Tone::NoteFrequency(note);
    tone.m_Hold = seconds;
    tone.m_Attack = 0.3f;
    tone.m_Release = 0.8f;
    tone.m_Gain = 0.11f;
    tone.m_VibratoHz = 0.4f;
    tone.m_VibratoDepth = 0.002f;
    // A slightly sharp copy of the fundamental beats slowly against it: a warm chorus.
    tone.m_Partials = {
        {1.0f, 1.0f, 1.0f}, {1.003f, 0.6f, 1.0f}, {2.0f, 0.2f, 1.0f}, {3.0f, 0.06f, 1.0f}};
    return tone;
}

// The harmonics fade faster than the fundamental, so a note starts bright and turns round. With
// the driving decay of 4 the three partials fade at rates of 4, 6 and 8 per second.
Tone BassTone(int note, float seconds, bool driving)
{
    Tone tone;
    tone.m_Frequency = Tone::NoteFrequency(note);
    tone.m_Hold = seconds;
    tone.m_Attack = 0.01f;
    tone.m_Decay = driving ? 4.0f : 1.2f;
    tone.m_Release = 0.08f;
    tone.m_Gain = driving ? 0.42f : 0.48f;
    tone.m_Partials = {{1.0f, 1.0f, 1.0f}, {2.0f, 0.35f, 1.5f}, {3.0f, 0.12f, 2.0f}};
    return tone;
}

// Partial k fades k times as fast as the fundamental, which gives a bright strike and a nearly
// pure ring.
Tone BellTone(int note, float seconds, float gain, float decay)
{
    Tone tone;
    tone.m_Frequency = Tone::NoteFrequency(note);
    tone.m_Hold = seconds;
    tone.m_Decay = decay;
    tone.m_Release = 0.25f;
    tone.m_Gain = gain;
    tone.m_Partials = {
        {1.0f, 1.0f, 1.0f}, {2.0f, 0.3f, 2.0f}, {3.0f, 0.1f, 3.0f}, {4.0f, 0.04f, 4.0f}};
    return tone;
}

// A soft reed-like lead for battle music: harmonics falling off as 1/k, with a little vibrato.
Tone ReedTone(int note, float seconds)
{
    Tone tone;
    tone.m_Frequency = Tone::NoteFrequency(note);
    tone.m_Hold = seconds;
    tone.m_Attack = 0.015f;
    tone.m_Decay = 1.5f;
    tone.m_Release = 0.12f;
    tone.m_Gain = 0.16f;
    tone.m_VibratoHz = 5.5f;
    tone.m_VibratoDepth = 0.003f;
    tone.m_Partials.clear();
    for (int k = 1; k <= 6; ++k)
    {
        // Higher harmonics are both weaker and shorter: the sixth starts at 1/6 of the fundamental
        // and fades 2.5 times as fast.
        tone.m_Partials.push_back(
            {static_cast<float>(k), 1.0f / static_cast<float>(k), 1.0f + 0.3f * (k - 1)});
    }
    return tone;
}

// The scale step nearest `index` that is a note of the chord, so strong beats agree with the
// harmony.
std::size_t NearestChordNote(const std::vector<int>& scale, std::size_t index,
                             const std::array<int, 3>& chord)
{
    // If no scale step belongs to the chord, the index comes back unchanged. The strict comparison
    // below settles a tie in favour of the lower step.
    std::size_t best = index;
    int bestDistance = 1000;
    for (std::size_t i = 0; i < scale.size(); ++i)
    {
        const bool inChord = std::any_of(chord.begin(), chord.end(),
                                         [&](int note) { return (scale[i] - note) % 12 == 0; });
        const int distance = std::abs(static_cast<int>(i) - static_cast<int>(index));
        if (inChord && distance < bestDistance)
        {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

// The pitch falls by equal ratios, not equal steps, so halfway through the glide it is near 73 Hz.
// By the end of the hold the decay has brought the level down to about 5%, so the short release is
// hardly heard.
Tone KickTone()
{
    Tone kick;
    kick.m_Frequency = 120.0f;
    kick.m_GlideTo = 45.0f;
    kick.m_GlideSeconds = 0.1f;
    kick.m_Hold = 0.25f;
    kick.m_Attack = 0.002f;
    kick.m_Decay = 12.0f;
    kick.m_Release = 0.05f;
    kick.m_Gain = 0.8f;
    return kick;
}

// The tuned body under a snare's noise.
Tone SnareBodyTone()
{
    Tone body;
    body.m_Frequency = 190.0f;
    body.m_Hold = 0.25f;
    body.m_Attack = 0.002f;
    body.m_Decay = 25.0f;
    body.m_Release = 0.05f;
    body.m_Gain = 0.22f;
    return body;
}
}  // namespace

// Each initializer reads the members before it, so m_Style, m_Beat and m_Mix must stay declared in
// that order; the parameter itself has been moved from. The lower limits of 1 prevent a division
// by zero and an empty loop. At 90 beats per minute, 12 bars make 32 s.
LoopComposer::LoopComposer(LoopStyle style)
    : m_Style(std::move(style)),
      m_Beat(60.0 / std::max(m_Style.m_BeatsPerMinute, 1)),
      m_Mix(SynthBuffer::Loop(m_Beat * kBeatsPerBar * std::max(m_Style.m_Bars, 1)))
{
}

AudioClip LoopComposer::Compose(std::string name)
{
    for (int bar = 0; bar < std::max(m_Style.m_Bars, 1); ++bar)
    {
        AddPad(bar);
        AddBass(bar);
        if (m_Style.m_Driving)
        {
            AddDrums(bar);
        }
        else
        {
            AddArpeggio(bar);
        }
    }
    AddMelody();
    // The final scaling sets the loudest sample to kMusicPeak, so the gains of the single tones
    // only set the balance between layers.
    return m_Mix.ToClip(std::move(name), kMusicPeak);
}

void LoopComposer::AddPad(int bar)
{
    const auto notes = ChordNotes(m_Style, ChordOfBar(m_Style, bar));
    const float pans[3] = {-0.35f, 0.0f, 0.35f};
    // The hold stops just short of the bar, and the 0.8 s release then fades out under the next
    // chord's 0.3 s attack, so the harmony never drops to silence between bars.
    const auto hold = static_cast<float>(kBeatsPerBar * m_Beat - 0.05);
    for (std::size_t i = 0; i < notes.size(); ++i)
    {
        m_Mix.AddTone(PadTone(PlaceInOctave(notes[i], 55), hold), BarStart(bar), pans[i]);
    }
}

void LoopComposer::AddBass(int bar)
{
    // The root lands in 36 to 47, so the fifth used in the calm bass reaches 54 at most and stays
    // below the pad, which starts at 55.
    const int root = PlaceInOctave(ChordNotes(m_Style, ChordOfBar(m_Style, bar))[0], 36);
    if (m_Style.m_Driving)
    {
        // Eighths on the root, jumping an octave for the last two to push into the next bar.
        const auto hold = static_cast<float>(Eighth() * 0.8);
        for (int slot = 0; slot < kSlotsPerBar; ++slot)
        {
            const int note = slot >= 6 ? root + 12 : root;
            m_Mix.AddTone(BassTone(note, hold, true), BarStart(bar) + slot * Eighth());
        }
        return;
    }
    const auto hold = static_cast<float>(m_Beat * 1.8);
    m_Mix.AddTone(BassTone(root, hold, false), BarStart(bar));
    m_Mix.AddTone(BassTone(root + 7, hold, false), BarStart(bar) + 2 * m_Beat);
}

void LoopComposer::AddArpeggio(int bar)
{
    const auto notes = ChordNotes(m_Style, ChordOfBar(m_Style, bar));
    const int pattern[kSlotsPerBar] = {0, 1, 2, 3, 2, 1, 0, 1};
    for (int slot = 0; slot < kSlotsPerBar; ++slot)
    {
        const int step = pattern[slot];
        // Step 3 is the root again, an octave up. Each note is placed on its own, so the order
        // need not rise: a C major chord gives 72, 76, 67 and 84 for steps 0 to 3.
        const int note =
            PlaceInOctave(notes[static_cast<std::size_t>(step % 3)], 67) + (step == 3 ? 12 : 0);
        const float pan = slot % 2 == 0 ? -0.4f : 0.4f;
        m_Mix.AddTone(BellTone(note, static_cast<float>(Eighth() * 1.5), 0.07f, 5.0f),
                      BarStart(bar) + slot * Eighth(), pan);
    }
}

void LoopComposer::AddDrums(int bar)
{
    const double start = BarStart(bar);
    m_Mix.AddTone(KickTone(), start);
    m_Mix.AddTone(KickTone(), start + 2 * m_Beat);
    // Every second bar gets an extra kick on its last eighth, leading into the next bar.
    if (bar % 2 == 1)
    {
        m_Mix.AddTone(KickTone(), start + 3.5 * m_Beat);
    }
    for (const int beat : {1, 3})
    {
        m_Mix.AddTone(SnareBodyTone(), start + beat * m_Beat);
        // The seed depends on the beat alone, so a given beat has the same noise in every bar.
        m_Mix.AddNoise({0.18f, 22.0f, 0.3f, false, 0.32f, 7u + static_cast<unsigned>(beat)},
                       start + beat * m_Beat);
    }
    for (int slot = 0; slot < kSlotsPerBar; ++slot)
    {
        // The slots between the beats are the louder ones, which gives the rhythm its lift.
        const float gain = slot % 2 == 1 ? 0.13f : 0.08f;
        m_Mix.AddNoise({0.05f, 70.0f, 0.6f, true, gain, 100u + static_cast<unsigned>(slot)},
                       start + slot * Eighth(), 0.3f);
    }
}

// Eleven notes in rising order, from one octave above the key note to three. The melody moves by
// index, so the order must stay ascending for a small index step to be a small leap.
std::vector<int> LoopComposer::ScaleNotes() const
{
    static const int major[5] = {0, 2, 4, 7, 9};
    static const int minor[5] = {0, 3, 5, 7, 10};
    const int* steps = m_Style.m_MinorKey ? minor : major;
    std::vector<int> notes;
    for (int octave = 12; octave <= 24; octave += 12)
    {
        for (int i = 0; i < 5; ++i)
        {
            notes.push_back(m_Style.m_KeyNote + octave + steps[i]);
        }
    }
    notes.push_back(m_Style.m_KeyNote + 36);
    return notes;
}

Tone LoopComposer::LeadTone(int note, float seconds) const
{
    return m_Style.m_Driving ? ReedTone(note, seconds) : BellTone(note, seconds, 0.22f, 2.5f);
}

void LoopComposer::AddMelody()
{
    const std::vector<int> scale = ScaleNotes();
    const int bars = std::max(m_Style.m_Bars, 1);
    for (int phraseStart = 0; phraseStart < bars; phraseStart += kPhraseBars)
    {
        // Two phrases take turns (A B A B ...), so the tune has a shape one can remember.
        const int phrase = (phraseStart / kPhraseBars) % 2;
        // The stream starts afresh for each phrase, so a returning phrase repeats its draws; over
        // different chords its strong notes may still differ. Widening before doubling keeps the
        // seeds of different styles from wrapping onto each other.
        RandomStream random(static_cast<std::uint64_t>(m_Style.m_Seed) * 2 + phrase);
        std::size_t index = scale.size() / 2;
        for (int bar = phraseStart; bar < std::min(phraseStart + kPhraseBars, bars); ++bar)
        {
            // The loop's last bar replaces a melody bar even when it falls inside a phrase, so a
            // 12-bar loop plays melody in bars 0 to 10.
            if (bar == bars - 1)
            {
                AddHomeNote(bar);
                break;
            }
            AddMelodyBar(bar, scale, index, random);
        }
    }
}

// A random walk along the scale. The index is passed by reference so that the line continues
// across the bars of a phrase. The number of draws varies by slot, so adding, removing or
// reordering one changes the rest of the phrase.
void LoopComposer::AddMelodyBar(int bar, const std::vector<int>& scale, std::size_t& index,
                                RandomStream& random)
{
    const auto chord = ChordNotes(m_Style, ChordOfBar(m_Style, bar));
    const int highest = static_cast<int>(scale.size()) - 1;
    for (int slot = 0; slot < kSlotsPerBar; ++slot)
    {
        const bool strong = slot % 4 == 0;
        // Slots 0 and 4 are likelier to sound: a density of 0.5 becomes 0.8 there.
        if (random.Value01() > m_Style.m_MelodyDensity + (strong ? 0.3f : 0.0f))
        {
            continue;
        }
        // The step is added in signed arithmetic, since an unsigned index would wrap around below
        // zero before the clamp could catch it.
        const int moved = static_cast<int>(index) + random.Range(-2, 3);
        index = static_cast<std::size_t>(std::clamp(moved, 0, highest));
        if (strong)
        {
            index = NearestChordNote(scale, index, chord);
        }
        // Only even slots may be held, so a long note covers the odd slot after it and never
        // swallows a strong slot or crosses the bar line.
        const bool held = slot % 2 == 0 && slot < kSlotsPerBar - 1 && random.Value01() < 0.35f;
        const int slots = held ? 2 : 1;
        const auto hold = static_cast<float>(slots * Eighth() * 0.9);
        m_Mix.AddTone(LeadTone(scale[index], hold), BarStart(bar) + slot * Eighth(), 0.1f);
        // Skips the slot a held note covers: after a held note in slot 2 the loop goes on at slot
        // 4.
        slot += slots - 1;
    }
}

// The last bar rests on the key note, and its tail rings on into the loop's start.
void LoopComposer::AddHomeNote(int bar)
{
    const auto hold = static_cast<float>(m_Beat * 3.5);
    m_Mix.AddTone(LeadTone(m_Style.m_KeyNote + 12, hold), BarStart(bar), 0.1f);
}

}  // namespace wyrm
