#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/audio/IAudioDevice.h"

struct Mix_Chunk;

namespace wyrm
{

// The window build's sound: SDL_mixer channels at 44100 Hz, 16-bit stereo. A clip becomes a
// mixer chunk the first time it is played at a pitch; pitch is done by resampling, and the
// result is kept per clip and per pitch (rounded to 0.01), so repeating an effect costs
// nothing. Looping music is a mixer channel playing its chunk forever. Only one may be open at
// a time, since SDL_mixer has one output.
class SdlAudioDevice final : public IAudioDevice
{
public:
    // Opens the default output with `channelCount` channels. When there is no sound device (a
    // machine without a sound card, CI) it logs one line and answers nothing; the game then
    // keeps the silent device.
    static std::unique_ptr<SdlAudioDevice> Open(int channelCount = kDefaultChannelCount);

    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;
    ~SdlAudioDevice() override;

    int ChannelCount() const override { return m_ChannelCount; }
    void Play(int channel, const AudioClip& clip, float volume, float pitch, bool loop) override;
    void Stop(int channel) override;
    void Pause(int channel) override;
    void Resume(int channel) override;
    bool IsPlaying(int channel) const override;
    void SetVolume(int channel, float volume) override;

private:
    // Kept chunks beyond this many are freed when nothing plays them, so an endless rising
    // pitch series cannot grow the cache without bound.
    static constexpr std::size_t kMaxCachedSounds = 96;

    // A chunk and the stereo PCM it points into (empty when it points into the clip itself).
    struct Sound
    {
        std::vector<std::int16_t> m_Pcm;
        Mix_Chunk* m_Chunk = nullptr;
    };
    using SoundKey = std::pair<const AudioClip*, int>;

    explicit SdlAudioDevice(int channelCount);
    bool HasChannel(int channel) const;
    Mix_Chunk* ChunkFor(const AudioClip& clip, float pitch);
    bool IsInUse(const Mix_Chunk* chunk) const;
    void TrimCache();

    int m_ChannelCount;
    std::map<SoundKey, Sound> m_Sounds;
    bool m_ReportedPlayFailure = false;
};

}  // namespace wyrm
