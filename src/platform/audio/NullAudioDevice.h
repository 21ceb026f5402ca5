#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "platform/audio/IAudioDevice.h"

namespace wyrm
{

// The silent device of headless runs and tests. It records every call (the most recent
// kMaxRecordedCalls of them, so long runs stay small) and keeps each channel's state: a clip
// played once counts as playing until its length (divided by its pitch) has passed on the
// device's clock. That clock follows the engine's game time on its own and can be pushed on
// by Advance(); when a new run restarts the engine's time it simply waits for it to catch up,
// so it never runs backwards.
class NullAudioDevice final : public IAudioDevice
{
public:
    static constexpr std::size_t kMaxRecordedCalls = 4096;

    enum class ECall
    {
        Play,
        Stop,
        Pause,
        Resume,
        SetVolume
    };

    // One call as the device carried it out: volume and pitch after limiting; the clip name
    // only for Play.
    struct Call
    {
        ECall m_Kind;
        int m_Channel;
        std::string m_Clip;
        float m_Volume = 0.0f;
        float m_Pitch = 1.0f;
        bool m_Loop = false;
    };

    explicit NullAudioDevice(int channelCount = kDefaultChannelCount);

    int ChannelCount() const override { return static_cast<int>(m_Channels.size()); }
    void Play(int channel, const AudioClip& clip, float volume, float pitch, bool loop) override;
    void Stop(int channel) override;
    void Pause(int channel) override;
    void Resume(int channel) override;
    bool IsPlaying(int channel) const override;
    void SetVolume(int channel, float volume) override;

    // Moves the device's clock on, as if that much sound had been heard.
    void Advance(double seconds);

    const std::deque<Call>& Calls() const { return m_Calls; }
    // Only the Play calls, in order.
    std::vector<Call> Plays() const;
    void ClearCalls() { m_Calls.clear(); }
    // The name of the clip last played on the channel, even when it has ended; empty if none.
    std::string ClipOn(int channel) const;
    float VolumeOf(int channel) const;
    bool IsPaused(int channel) const;

    // Silences every channel and forgets the record; the clock keeps running.
    void Reset();

private:
    struct Channel
    {
        std::string m_Clip;
        float m_Volume = 1.0f;
        bool m_Started = false;
        bool m_Paused = false;
        bool m_Loop = false;
        // Device-clock time at which a clip played once ends.
        double m_EndTime = 0.0;
        // Sound left when paused.
        double m_Remaining = 0.0;
    };

    bool HasChannel(int channel) const;
    double Now() const;
    void Record(Call call);

    std::vector<Channel> m_Channels;
    std::deque<Call> m_Calls;
    // The clock follows the engine lazily, on every question asked of the device.
    mutable double m_Clock = 0.0;
    mutable double m_LastEngineTime = 0.0;
};

}  // namespace wyrm
