/*
 * Simulates playback by bookkeeping alone: each channel stores when its clip will end, and whether
 * it is playing follows from comparing that time with the device's clock. Calls that name a
 * channel first check that it exists, and those that control it then update its state and append
 * to a bounded log, which the query methods let a caller inspect.
 */
#include "platform/audio/NullAudioDevice.h"

#include <algorithm>

#include "platform/Time.h"

namespace wyrm
{

// A negative count gives a device without channels. Starting from the current engine time keeps
// the time before construction off the clock.
NullAudioDevice::NullAudioDevice(int channelCount)
    : m_Channels(static_cast<std::size_t>(std::max(channelCount, 0))),
      m_LastEngineTime(Time::GameTime())
{
}

bool NullAudioDevice::HasChannel(int channel) const
{
    return channel >= 0 && channel < ChannelCount();
}

double NullAudioDevice::Now() const
{
    const double engineTime = Time::GameTime();
    if (engineTime > m_LastEngineTime)
    {
        m_Clock += engineTime - m_LastEngineTime;
    }
    // Stored even when engine time has dropped, so counting resumes from the new value: readings
    // of 100, 103, 0 and 2 move the clock by 3, 0 and 2.
    m_LastEngineTime = engineTime;
    return m_Clock;
}

void NullAudioDevice::Advance(double seconds)
{
    // Only m_Clock moves, so the engine time passed since the last reading is still added by the
    // next Now().
    if (seconds > 0.0)
    {
        m_Clock += seconds;
    }
}

void NullAudioDevice::Record(Call call)
{
    if (m_Calls.size() == kMaxRecordedCalls)
    {
        m_Calls.pop_front();
    }
    m_Calls.push_back(std::move(call));
}

void NullAudioDevice::Play(int channel, const AudioClip& clip, float volume, float pitch, bool loop)
{
    if (!HasChannel(channel))
    {
        return;
    }
    // Limited before the division below, so a pitch of zero cannot give an endless clip. At pitch
    // 2, a 2 s clip ends after 1 s.
    const float limitedPitch = ClampPitch(pitch);
    Channel& state = m_Channels[static_cast<std::size_t>(channel)];
    // Replacing the whole state also clears a pause left by the previous clip.
    state = Channel{clip.Name(), ClampVolume(volume),
                    true,        false,
                    loop,        Now() + clip.LengthSeconds() / limitedPitch,
                    0.0};
    Record({ECall::Play, channel, clip.Name(), state.m_Volume, limitedPitch, loop});
}

void NullAudioDevice::Stop(int channel)
{
    if (!HasChannel(channel))
    {
        return;
    }
    Channel& state = m_Channels[static_cast<std::size_t>(channel)];
    // The clip name and volume stay readable; with both flags cleared, a later Resume() cannot
    // revive the clip.
    state.m_Started = false;
    state.m_Paused = false;
    Record({ECall::Stop, channel, {}});
}

void NullAudioDevice::Pause(int channel)
{
    if (!HasChannel(channel))
    {
        return;
    }
    Channel& state = m_Channels[static_cast<std::size_t>(channel)];
    // A clip that has ended or is already paused is left alone, so a second Pause() cannot
    // overwrite the time left. The call is recorded either way.
    if (IsPlaying(channel))
    {
        state.m_Paused = true;
        state.m_Remaining = state.m_EndTime - Now();
    }
    Record({ECall::Pause, channel, {}});
}

void NullAudioDevice::Resume(int channel)
{
    if (!HasChannel(channel))
    {
        return;
    }
    Channel& state = m_Channels[static_cast<std::size_t>(channel)];
    if (state.m_Started && state.m_Paused)
    {
        state.m_Paused = false;
        // The end moves by the length of the pause: a clip due at 10 and paused at 4 has 6 left,
        // and resumed at 20 it ends at 26.
        state.m_EndTime = Now() + state.m_Remaining;
    }
    Record({ECall::Resume, channel, {}});
}

bool NullAudioDevice::IsPlaying(int channel) const
{
    if (!HasChannel(channel))
    {
        return false;
    }
    const Channel& state = m_Channels[static_cast<std::size_t>(channel)];
    // Reaching the end does not clear m_Started; the clock comparison alone ends a clip played
    // once, and a loop ignores its end time.
    return state.m_Started && !state.m_Paused && (state.m_Loop || Now() < state.m_EndTime);
}

void NullAudioDevice::SetVolume(int channel, float volume)
{
    if (!HasChannel(channel))
    {
        return;
    }
    Channel& state = m_Channels[static_cast<std::size_t>(channel)];
    state.m_Volume = ClampVolume(volume);
    Record({ECall::SetVolume, channel, {}, state.m_Volume});
}

std::vector<NullAudioDevice::Call> NullAudioDevice::Plays() const
{
    std::vector<Call> plays;
    for (const Call& call : m_Calls)
    {
        if (call.m_Kind == ECall::Play)
        {
            plays.push_back(call);
        }
    }
    return plays;
}

std::string NullAudioDevice::ClipOn(int channel) const
{
    return HasChannel(channel) ? m_Channels[static_cast<std::size_t>(channel)].m_Clip
                               : std::string();
}

float NullAudioDevice::VolumeOf(int channel) const
{
    // A missing channel reads 0, while one that has not been used yet reads its default of 1.
    return HasChannel(channel) ? m_Channels[static_cast<std::size_t>(channel)].m_Volume : 0.0f;
}

bool NullAudioDevice::IsPaused(int channel) const
{
    return HasChannel(channel) && m_Channels[static_cast<std::size_t>(channel)].m_Paused;
}

void NullAudioDevice::Reset()
{
    m_Channels.assign(m_Channels.size(), Channel{});
    m_Calls.clear();
}

}  // namespace wyrm
