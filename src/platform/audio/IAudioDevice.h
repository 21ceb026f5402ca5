#pragma once

#include <algorithm>

#include "platform/audio/AudioClip.h"

namespace wyrm
{

// A set of numbered sound channels, each playing one clip at a time. The game addresses
// channels by index; an index the device does not have is ignored (and never playing).
// Volumes are limited to [0, 1] and pitches to [kMinPitch, kMaxPitch] by every device; a pitch
// plays the clip faster and higher (2 = an octave up, half as long).
// The window build supplies SDL_mixer (SdlAudioDevice); headless runs use NullAudioDevice.
class IAudioDevice
{
public:
    static constexpr int kDefaultChannelCount = 16;
    static constexpr float kMinPitch = 0.1f;
    static constexpr float kMaxPitch = 3.0f;

    virtual ~IAudioDevice() = default;

    virtual int ChannelCount() const = 0;
    // Starts `clip` from its beginning on `channel`, replacing whatever the channel played.
    virtual void Play(int channel, const AudioClip& clip, float volume, float pitch, bool loop) = 0;
    virtual void Stop(int channel) = 0;
    virtual void Pause(int channel) = 0;
    virtual void Resume(int channel) = 0;
    // Sounding now: started, not paused, not stopped and (unless looping) not yet at its end.
    virtual bool IsPlaying(int channel) const = 0;
    virtual void SetVolume(int channel, float volume) = 0;

    static float ClampVolume(float volume) { return volume > 0.0f ? std::min(volume, 1.0f) : 0.0f; }
    static float ClampPitch(float pitch)
    {
        return pitch > kMinPitch ? std::min(pitch, kMaxPitch) : kMinPitch;
    }
};

}  // namespace wyrm
