#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace wyrm
{

// A finished piece of sound: 16-bit PCM at 44100 Hz, mono or stereo (interleaved left, right).
// Clips are made once and never change, so devices may keep pointers to their samples.
class AudioClip
{
public:
    static constexpr int kSampleRate = 44100;

    // `channels` is 1 or 2; a trailing half frame of a stereo buffer is dropped.
    AudioClip(std::string name, int channels, std::vector<std::int16_t> samples, bool loop);

    const std::string& Name() const { return m_Name; }
    int Channels() const { return m_Channels; }
    const std::vector<std::int16_t>& Samples() const { return m_Samples; }
    std::size_t FrameCount() const
    {
        return m_Samples.size() / static_cast<std::size_t>(m_Channels);
    }
    float LengthSeconds() const;
    // Made to repeat: its end runs on into its start without a seam.
    bool IsLoop() const { return m_Loop; }

private:
    std::string m_Name;
    int m_Channels;
    std::vector<std::int16_t> m_Samples;
    bool m_Loop;
};

}  // namespace wyrm
