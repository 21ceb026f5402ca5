/*
 * Plays clips on SDL_mixer channels and caches a ready chunk for each pair of clip and rounded
 * pitch. Open starts the audio subsystem and then the mixer, and the destructor closes them in
 * reverse. Play asks ChunkFor for the chunk; on a cache miss that calls TrimCache and, where
 * needed, converts the clip with StereoAtPitch. The methods that take a channel ignore numbers
 * outside the allocated range.
 */
#include "platform/sdl/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/Log.h"

namespace wyrm
{
namespace
{
constexpr int kOutputChannels = 2;
constexpr int kChunkFrames = 1024;

// The clip as interleaved stereo, played `pitch` times faster by linear-interpolation
// resampling (a mono clip goes to both sides).
std::vector<std::int16_t> StereoAtPitch(const AudioClip& clip, double pitch)
{
    const std::vector<std::int16_t>& in = clip.Samples();
    const std::size_t inFrames = clip.FrameCount();
    const auto channels = static_cast<std::size_t>(clip.Channels());
    // Pitch 2 turns 1000 frames into 500 and pitch 0.5 into 2000; rounding up keeps a partial last
    // frame. The pitch must be above zero.
    const auto outFrames =
        static_cast<std::size_t>(std::ceil(static_cast<double>(inFrames) / pitch));
    std::vector<std::int16_t> out(outFrames * kOutputChannels);
    for (std::size_t i = 0; i < outFrames && inFrames > 0; ++i)
    {
        const double position = static_cast<double>(i) * pitch;
        const std::size_t a = std::min(static_cast<std::size_t>(position), inFrames - 1);
        // The last frame has no successor and blends with itself. At pitch 1.5, output frame 1
        // sits at 1.5 and takes half of frame 1 and half of frame 2.
        const std::size_t b = std::min(a + 1, inFrames - 1);
        const double fraction = position - static_cast<double>(a);
        for (std::size_t side = 0; side < kOutputChannels; ++side)
        {
            const std::size_t source = channels == 2 ? side : 0;
            const double value =
                in[a * channels + source] * (1.0 - fraction) + in[b * channels + source] * fraction;
            // A weighted mean of two samples lies between them, so it fits in 16 bits.
            out[i * kOutputChannels + side] = static_cast<std::int16_t>(std::lround(value));
        }
    }
    return out;
}

int MixerVolume(float volume)
{
    return static_cast<int>(std::lround(IAudioDevice::ClampVolume(volume) * MIX_MAX_VOLUME));
}
}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(int channelCount)
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    {
        Log::Warning(std::string("Sound is off: no audio device (") + SDL_GetError() + ")");
        return nullptr;
    }
    // No format changes allowed: SDL converts to whatever the hardware wants, so our chunks
    // are always 44100 Hz 16-bit stereo.
    if (Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_S16SYS, kOutputChannels, kChunkFrames,
                            nullptr, 0) != 0)
    {
        Log::Warning(std::string("Sound is off: no audio device (") + Mix_GetError() + ")");
        // No object exists yet whose destructor would stop the subsystem, so it is done here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice(channelCount));
}

SdlAudioDevice::SdlAudioDevice(int channelCount)
    : m_ChannelCount(Mix_AllocateChannels(std::max(channelCount, 0)))
{
}

SdlAudioDevice::~SdlAudioDevice()
{
    // Stops every channel first, so that no chunk is freed while it plays.
    Mix_HaltChannel(-1);
    for (auto& [key, sound] : m_Sounds)
    {
        Mix_FreeChunk(sound.m_Chunk);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioDevice::HasChannel(int channel) const
{
    return channel >= 0 && channel < m_ChannelCount;
}

Mix_Chunk* SdlAudioDevice::ChunkFor(const AudioClip& clip, float pitch)
{
    // Rounding to hundredths lets nearly equal pitches share an entry: 1.004 and 1.0 both become
    // 100.
    const int hundredths = static_cast<int>(std::lround(ClampPitch(pitch) * 100.0f));
    // The clip is known by its address, so it has to outlive its cached entry, whose chunk may
    // also read its samples directly.
    const SoundKey key{&clip, hundredths};
    if (const auto found = m_Sounds.find(key); found != m_Sounds.end())
    {
        return found->second.m_Chunk;
    }
    // Trimming comes before the new chunk is made; afterwards it would count as idle and be freed
    // before it could play.
    TrimCache();
    Sound sound;
    const std::int16_t* samples = clip.Samples().data();
    std::size_t count = clip.Samples().size();
    // Stereo at its own pitch needs no copy: the chunk reads the clip's samples directly.
    if (hundredths != 100 || clip.Channels() != kOutputChannels)
    {
        sound.m_Pcm = StereoAtPitch(clip, hundredths / 100.0);
        samples = sound.m_Pcm.data();
        count = sound.m_Pcm.size();
    }
    auto* bytes = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(samples));
    // Mix_QuickLoad_RAW doesn't copy the samples, so the buffer must live as long as the chunk;
    // converted ones are therefore stored beside it in m_Pcm.
    sound.m_Chunk = Mix_QuickLoad_RAW(bytes, static_cast<Uint32>(count * sizeof(std::int16_t)));
    if (sound.m_Chunk == nullptr)
    {
        return nullptr;
    }
    // Moving the vector hands over its buffer without relocating it, so the chunk's pointer stays
    // valid.
    return m_Sounds.emplace(key, std::move(sound)).first->second.m_Chunk;
}

bool SdlAudioDevice::IsInUse(const Mix_Chunk* chunk) const
{
    for (int channel = 0; channel < m_ChannelCount; ++channel)
    {
        // Mix_GetChunk can still name a chunk that has finished, so the channel must also be
        // playing. A paused channel counts as playing and keeps its chunk.
        if (Mix_Playing(channel) != 0 && Mix_GetChunk(channel) == chunk)
        {
            return true;
        }
    }
    return false;
}

void SdlAudioDevice::TrimCache()
{
    // The limit is soft: once it is reached all idle sounds go, but those in use stay, even if
    // that leaves the cache full.
    if (m_Sounds.size() < kMaxCachedSounds)
    {
        return;
    }
    for (auto it = m_Sounds.begin(); it != m_Sounds.end();)
    {
        if (IsInUse(it->second.m_Chunk))
        {
            ++it;
            continue;
        }
        Mix_FreeChunk(it->second.m_Chunk);
        it = m_Sounds.erase(it);
    }
}

void SdlAudioDevice::Play(int channel, const AudioClip& clip, float volume, float pitch, bool loop)
{
    if (!HasChannel(channel))
    {
        return;
    }
    Mix_Chunk* chunk = ChunkFor(clip, pitch);
    Mix_Volume(channel, MixerVolume(volume));
    // A loop count of -1 repeats until stopped and 0 plays once. Only the first failure is logged,
    // so a sound that keeps failing doesn't flood the log.
    if ((chunk == nullptr || Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) &&
        !m_ReportedPlayFailure)
    {
        m_ReportedPlayFailure = true;
        Log::Warning("A sound could not be played: " + clip.Name() + " (" + Mix_GetError() + ")");
    }
}

void SdlAudioDevice::Stop(int channel)
{
    if (HasChannel(channel))
    {
        Mix_HaltChannel(channel);
    }
}

void SdlAudioDevice::Pause(int channel)
{
    if (HasChannel(channel))
    {
        Mix_Pause(channel);
    }
}

void SdlAudioDevice::Resume(int channel)
{
    if (HasChannel(channel))
    {
        Mix_Resume(channel);
    }
}

bool SdlAudioDevice::IsPlaying(int channel) const
{
    // Mix_Playing stays nonzero for a paused channel, so the pause has to be checked separately.
    return HasChannel(channel) && Mix_Playing(channel) != 0 && Mix_Paused(channel) == 0;
}

void SdlAudioDevice::SetVolume(int channel, float volume)
{
    if (HasChannel(channel))
    {
        Mix_Volume(channel, MixerVolume(volume));
    }
}

}  // namespace wyrm
