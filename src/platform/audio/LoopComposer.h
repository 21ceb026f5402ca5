#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/RandomStream.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/SynthBuffer.h"

namespace wyrm
{

// A chord of the progression: its root in semitones above the key note, and its quality.
struct LoopChord
{
    int m_Root = 0;
    bool m_Minor = false;
};

// What a music loop is made of. The tempo is chosen so that a beat is a whole number of
// samples, which keeps every note on the sample grid and the loop length exact.
struct LoopStyle
{
    int m_BeatsPerMinute = 90;
    int m_Bars = 12;
    // MIDI note of the key (60 = middle C) and its mode, which picks the melody's scale.
    int m_KeyNote = 60;
    bool m_MinorKey = false;
    // One chord per bar, repeated through the loop.
    std::vector<LoopChord> m_Progression;
    // Battle music: drums and an eighth-note bass; otherwise a gentle arpeggio and a walking
    // root-and-fifth bass.
    bool m_Driving = false;
    // Chance that an eighth-note slot of the melody holds a note.
    float m_MelodyDensity = 0.5f;
    // The melody comes from this seed, so the music is the same on every run.
    std::uint32_t m_Seed = 1;
};

// Writes a stereo music loop from a style: a soft pad on each chord, a bass line, a seeded
// pentatonic melody in two alternating four-bar phrases that comes home to the key note in the
// last bar, and, for battle music, drums. Every note is mixed around the loop point, so the
// end runs on into the start without a seam.
class LoopComposer
{
public:
    static constexpr int kBeatsPerBar = 4;

    explicit LoopComposer(LoopStyle style);
    AudioClip Compose(std::string name);

private:
    double BarStart(int bar) const { return bar * kBeatsPerBar * m_Beat; }
    double Eighth() const { return m_Beat / 2.0; }
    std::vector<int> ScaleNotes() const;
    Tone LeadTone(int note, float seconds) const;

    void AddPad(int bar);
    void AddBass(int bar);
    void AddArpeggio(int bar);
    void AddDrums(int bar);
    void AddMelody();
    void AddMelodyBar(int bar, const std::vector<int>& scale, std::size_t& index,
                      RandomStream& random);
    void AddHomeNote(int bar);

    LoopStyle m_Style;
    double m_Beat;
    SynthBuffer m_Mix;
};

}  // namespace wyrm
