#include "platform/audio/SynthBuffer.h"

#include <algorithm>
#include <cmath>

#include "platform/RandomStream.h"

namespace wyrm
{
namespace
{
constexpr double kRate = AudioClip::kSampleRate;
constexpr double kTwoPi = 6.283185307179586;
// Partials above this would alias into ugly low tones.
constexpr double kHighestFrequency = 18000.0;
// A partial that has decayed this far is no longer heard; skipping it saves most of the work.
constexpr double kInaudible = 1.0e-5;

// The frequency is recomputed every this many samples (0.7 ms): glides and vibrato stay smooth
// and most of the per-sample work goes away.
constexpr std::size_t kControlBlock = 32;

// Attack ramp and release ramp; the decay is applied per partial.
double EnvelopeAt(const Tone& tone, double t)
{
    double level = 1.0;
    if (tone.m_Attack > 0.0f && t < tone.m_Attack)
    {
        level = t / tone.m_Attack;
    }
    if (t > tone.m_Hold)
    {
        const double release = std::max(tone.m_Release, 0.001f);
        level *= std::max(0.0, 1.0 - (t - tone.m_Hold) / release);
    }
    return level;
}

double FrequencyAt(const Tone& tone, double t)
{
    double frequency = tone.m_Frequency;
    if (tone.m_GlideTo > 0.0f && tone.m_GlideSeconds > 0.0f)
    {
        const double progress = std::min(t / tone.m_GlideSeconds, 1.0);
        frequency *= std::pow(static_cast<double>(tone.m_GlideTo) / tone.m_Frequency, progress);
    }
    if (tone.m_VibratoDepth > 0.0f)
    {
        frequency *= 1.0 + tone.m_VibratoDepth * std::sin(kTwoPi * tone.m_VibratoHz * t);
    }
    return frequency;
}

// A sine oscillator by rotation: each sample turns (cos, sin) by the phase step, which costs a
// few multiplications instead of a sin() call. The step is set once per control block, and
// the length is put back to 1 there so rounding cannot make the tone drift in loudness.
struct Rotor
{
    double m_Cos = 1.0;
    double m_Sin = 0.0;
    double m_StepCos = 1.0;
    double m_StepSin = 0.0;
    double m_Level = 0.0;
    double m_Fade = 1.0;
    bool m_Audible = true;

    void SetStep(double cycles)
    {
        m_StepCos = std::cos(kTwoPi * cycles);
        m_StepSin = std::sin(kTwoPi * cycles);
        const double length = std::sqrt(m_Cos * m_Cos + m_Sin * m_Sin);
        m_Cos /= length;
        m_Sin /= length;
    }

    double Next()
    {
        const double turned = m_Cos * m_StepCos - m_Sin * m_StepSin;
        m_Sin = m_Cos * m_StepSin + m_Sin * m_StepCos;
        m_Cos = turned;
        const double value = m_Level * m_Sin;
        m_Level *= m_Fade;
        return value;
    }
};

std::vector<float> RenderTone(const Tone& tone)
{
    const std::size_t frames =
        SynthBuffer::FrameAt(std::max(tone.m_Hold, 0.0f) + std::max(tone.m_Release, 0.001f));
    std::vector<float> signal(frames, 0.0f);
    std::vector<Rotor> rotors(tone.m_Partials.size());
    for (std::size_t k = 0; k < rotors.size(); ++k)
    {
        const Partial& partial = tone.m_Partials[k];
        rotors[k].m_Level = partial.m_Amplitude;
        rotors[k].m_Fade =
            std::exp(-static_cast<double>(tone.m_Decay) * partial.m_DecayScale / kRate);
    }
    for (std::size_t begin = 0; begin < frames; begin += kControlBlock)
    {
        const double step = FrequencyAt(tone, begin / kRate) / kRate;
        for (std::size_t k = 0; k < rotors.size(); ++k)
        {
            const double cycles = step * tone.m_Partials[k].m_Ratio;
            rotors[k].m_Audible =
                rotors[k].m_Level >= kInaudible && cycles * kRate <= kHighestFrequency;
            rotors[k].SetStep(cycles);
        }
        const std::size_t end = std::min(begin + kControlBlock, frames);
        for (std::size_t n = begin; n < end; ++n)
        {
            double sum = 0.0;
            for (Rotor& rotor : rotors)
            {
                sum += rotor.Next() * (rotor.m_Audible ? 1.0 : 0.0);
            }
            signal[n] = static_cast<float>(sum * EnvelopeAt(tone, n / kRate) * tone.m_Gain);
        }
    }
    return signal;
}

std::vector<float> RenderNoise(const NoiseBurst& burst)
{
    std::vector<float> signal(SynthBuffer::FrameAt(std::max(burst.m_Length, 0.0f)), 0.0f);
    // A stream of our own, so the game's named random streams are never touched.
    RandomStream noise(burst.m_Seed);
    const float follow = 1.0f - std::clamp(burst.m_Smoothing, 0.0f, 0.999f);
    const double fade = std::exp(-static_cast<double>(burst.m_Decay) / kRate);
    double level = burst.m_Gain;
    float smoothed = 0.0f;
    for (std::size_t n = 0; n < signal.size(); ++n)
    {
        const float white = noise.Range(-1.0f, 1.0f);
        smoothed += follow * (white - smoothed);
        const float shaped = burst.m_HighPass ? white - smoothed : smoothed;
        // A 2 ms fade-in and fade-out keep the burst from clicking.
        const double edge =
            std::min({1.0, n / (0.002 * kRate), (signal.size() - n) / (0.002 * kRate)});
        signal[n] = static_cast<float>(shaped * level * edge);
        level *= fade;
    }
    return signal;
}
}  // namespace

SynthBuffer::SynthBuffer(int channels, double seconds, bool loops)
    : m_Channels(channels == 2 ? 2 : 1),
      m_Loops(loops),
      m_Samples(FrameAt(std::max(seconds, 0.0)) * static_cast<std::size_t>(m_Channels), 0.0f)
{
}

std::size_t SynthBuffer::FrameAt(double seconds)
{
    return static_cast<std::size_t>(std::llround(seconds * kRate));
}

void SynthBuffer::AddTone(const Tone& tone, double startSeconds, float pan)
{
    auto cached = std::find_if(m_ToneCache.begin(), m_ToneCache.end(),
                               [&tone](const auto& entry) { return entry.first == tone; });
    if (cached == m_ToneCache.end())
    {
        m_ToneCache.emplace_back(tone, RenderTone(tone));
        cached = std::prev(m_ToneCache.end());
    }
    MixMono(cached->second, FrameAt(startSeconds), pan);
}

void SynthBuffer::AddNoise(const NoiseBurst& burst, double startSeconds, float pan)
{
    MixMono(RenderNoise(burst), FrameAt(startSeconds), pan);
}

void SynthBuffer::MixMono(const std::vector<float>& signal, std::size_t startFrame, float pan)
{
    const auto channels = static_cast<std::size_t>(m_Channels);
    if (!m_Loops && startFrame + signal.size() > FrameCount())
    {
        m_Samples.resize((startFrame + signal.size()) * channels, 0.0f);
    }
    const std::size_t frames = FrameCount();
    if (frames == 0)
    {
        return;
    }
    const float p = std::clamp(pan, -1.0f, 1.0f);
    const float gains[2] = {m_Channels == 2 ? std::min(1.0f, 1.0f - p) : 1.0f,
                            std::min(1.0f, 1.0f + p)};
    // In runs that end at the buffer's end; a loop carries on from its start.
    std::size_t frame = m_Loops ? startFrame % frames : startFrame;
    for (std::size_t done = 0; done < signal.size() && frame < frames;)
    {
        const std::size_t run = std::min(signal.size() - done, frames - frame);
        const float* in = signal.data() + done;
        float* out = m_Samples.data() + frame * channels;
        if (channels == 2)
        {
            for (std::size_t n = 0; n < run; ++n)
            {
                out[2 * n] += in[n] * gains[0];
                out[2 * n + 1] += in[n] * gains[1];
            }
        }
        else
        {
            for (std::size_t n = 0; n < run; ++n)
            {
                out[n] += in[n];
            }
        }
        done += run;
        frame = m_Loops ? 0 : frames;
    }
}

AudioClip SynthBuffer::ToClip(std::string name, float peak) const
{
    float loudest = 0.0f;
    for (const float sample : m_Samples)
    {
        loudest = std::max(loudest, std::fabs(sample));
    }
    const float scale = loudest > 0.0f ? std::clamp(peak, 0.0f, 1.0f) * 32767.0f / loudest : 0.0f;
    std::vector<std::int16_t> pcm(m_Samples.size());
    for (std::size_t i = 0; i < m_Samples.size(); ++i)
    {
        // Rounded half away from zero; the scale keeps every value inside the 16-bit range.
        const float value = std::clamp(m_Samples[i] * scale, -32767.0f, 32767.0f);
        pcm[i] = static_cast<std::int16_t>(value >= 0.0f ? value + 0.5f : value - 0.5f);
    }
    return AudioClip(std::move(name), m_Channels, std::move(pcm), m_Loops);
}

}  // namespace wyrm
