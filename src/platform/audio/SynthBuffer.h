#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace wyrm
{

// One sine component of a tone: its frequency as a multiple of the tone's, its loudness, and
// how many times faster than the tone's own decay it dies away (bright partials fade first,
// which is what makes a struck bell or a plucked string sound soft rather than buzzy).
struct Partial
{
    float m_Ratio = 1.0f;
    float m_Amplitude = 1.0f;
    float m_DecayScale = 1.0f;

    bool operator==(const Partial&) const = default;
};

// A note: a sum of partials under one envelope (linear attack, exponential decay while held,
// linear release), with an optional exponential pitch glide and vibrato.
struct Tone
{
    float m_Frequency = 440.0f;
    // Frequency reached after m_GlideSeconds; 0 keeps the pitch steady.
    float m_GlideTo = 0.0f;
    float m_GlideSeconds = 0.0f;
    float m_Hold = 0.2f;
    float m_Attack = 0.005f;
    // Decay rate per second of the fundamental; 0 sustains.
    float m_Decay = 0.0f;
    float m_Release = 0.05f;
    float m_Gain = 1.0f;
    float m_VibratoHz = 0.0f;
    // Vibrato depth as a fraction of the frequency.
    float m_VibratoDepth = 0.0f;
    std::vector<Partial> m_Partials = std::vector<Partial>(1);

    bool operator==(const Tone&) const = default;

    // Equal temperament from A4 = 440 Hz; MIDI note 60 is middle C.
    static float NoteFrequency(int midiNote)
    {
        return 440.0f * std::pow(2.0f, static_cast<float>(midiNote - 69) / 12.0f);
    }
};

// A burst of seeded white noise with an exponential decay, through a one-pole low-pass
// (or the high-pass left over from it) for thuds, hits and hats.
struct NoiseBurst
{
    float m_Length = 0.1f;
    float m_Decay = 30.0f;
    // 0 leaves the noise bright; towards 1 it becomes dull.
    float m_Smoothing = 0.5f;
    bool m_HighPass = false;
    float m_Gain = 1.0f;
    std::uint32_t m_Seed = 1;
};

// A float mixing buffer at the clip sample rate. A looping buffer has a fixed length and wraps:
// sound that runs past its end is mixed in at its start, exactly as it will be heard when the
// loop repeats, so the loop point has no seam. Other buffers grow to hold every sound whole,
// so an effect always ends in its own release instead of being cut off.
class SynthBuffer
{
public:
    // `seconds` is a loop's exact length, or the least length of a buffer that grows.
    SynthBuffer(int channels, double seconds, bool loops);
    // A mono effect that grows to fit its sounds.
    static SynthBuffer Effect() { return SynthBuffer(1, 0.0, false); }
    // A stereo loop of exactly `seconds`.
    static SynthBuffer Loop(double seconds) { return SynthBuffer(2, seconds, true); }

    std::size_t FrameCount() const
    {
        return m_Samples.size() / static_cast<std::size_t>(m_Channels);
    }
    static std::size_t FrameAt(double seconds);

    // `pan` from -1 (left) to 1 (right); a mono buffer ignores it.
    void AddTone(const Tone& tone, double startSeconds, float pan = 0.0f);
    void AddNoise(const NoiseBurst& burst, double startSeconds, float pan = 0.0f);

    // Scaled so the loudest sample sits at `peak` (fraction of full scale), rounded to 16 bits.
    AudioClip ToClip(std::string name, float peak) const;

private:
    void MixMono(const std::vector<float>& signal, std::size_t startFrame, float pan);

    int m_Channels;
    bool m_Loops;
    std::vector<float> m_Samples;
    // Music repeats the same notes many times; each distinct tone is rendered once.
    std::vector<std::pair<Tone, std::vector<float>>> m_ToneCache;
};

}  // namespace wyrm
