/*
 * Trims sample buffers to whole frames and computes a clip's length.
 */
#include "platform/audio/AudioClip.h"

namespace wyrm
{

AudioClip::AudioClip(std::string name, int channels, std::vector<std::int16_t> samples, bool loop)
    : m_Name(std::move(name)),
      m_Channels(channels == 2 ? 2 : 1),
      m_Samples(std::move(samples)),
      m_Loop(loop)
{
    // FrameCount rounds down: 5 stereo samples make 2 frames, so 4 samples remain.
    m_Samples.resize(FrameCount() * static_cast<std::size_t>(m_Channels));
}

float AudioClip::LengthSeconds() const
{
    return static_cast<float>(static_cast<double>(FrameCount()) / kSampleRate);
}

}  // namespace wyrm
