/*
 * Turns play requests by clip name into calls on the audio device. For a new sound, a static entry
 * point fetches the one instance and does nothing without it; a private method then finds the
 * clip, picks a channel and passes both to Put, which records the clip and starts it. The recorded
 * clip doubles as the busy mark of an effect channel, so Update has to clear it after the sound
 * ends before PlayEffect can use the channel again. Loudness comes from the static music and
 * effect levels, scaled by the caller's volume for effects or by a cross-fade weight for music.
 */
#include "core/SoundManager.h"

#include <algorithm>
#include <climits>

#include "data/CPlayerData.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/ClipLibrary.h"

namespace wyrm
{
namespace
{
// Limited to [0, 1]; a value that is not a number counts as 0.
float Clamp01(float value)
{
    // Comparisons with NaN are false, so NaN takes the 0 branch; testing after std::min instead
    // would let it through.
    return value > 0.0f ? std::min(value, 1.0f) : 0.0f;
}

IAudioDevice& Device()
{
    return AudioDevice::Current();
}
}  // namespace

// List position and device channel number are the same here; the music channels take the two
// numbers after the default count, 8 and 9.
std::vector<SoundManager::AudioSource> SoundManager::EffectChannels(int count)
{
    std::vector<AudioSource> channels;
    for (int channel = 0; channel < count; ++channel)
    {
        channels.push_back({channel, nullptr, false});
    }
    return channels;
}

SoundManager::~SoundManager()
{
    // A duplicate that destroys itself must not clear the pointer to the instance that stays.
    if (m_Instance == this)
    {
        m_Instance = nullptr;
    }
}

void SoundManager::Awake()
{
    if (m_Instance != nullptr && m_Instance != this)
    {
        // Returning here keeps the duplicate from taking over m_Instance and from running the
        // start-up silence again, which would zero the shared static levels.
        Object().GetScene().Destroy(Object());
        return;
    }
    m_Instance = this;
    Object().DontDestroyOnLoad();
    // The first music channel starts as the current one, so it gets the full weight, matching
    // m_IsMusic02 being false.
    m_MusicVolume01 = 1.0f;
    m_MusicVolume02 = 0.0f;
    m_FrameLoopLimit = static_cast<int>(m_AudioSrcList.size());
    StartRoutine(ApplySettingsShortly());
}

Routine SoundManager::ApplySettingsShortly()
{
    // Effects and music started during the wait multiply by these zeros and so begin silent;
    // EvaluateSoundVolume then raises the channels to the player's levels.
    m_MusicVolume = 0.0f;
    m_SFXVolume = 0.0f;
    co_await WaitForSeconds{kSettingsDelaySeconds};
    EvaluateSoundVolume();
}

void SoundManager::OnDestroy()
{
    // A duplicate uses the same device channel numbers by default, so clearing its sources would
    // cut off the kept instance's sounds.
    if (m_Instance != this)
    {
        return;
    }
    for (AudioSource& source : m_AudioSrcList)
    {
        Clear(source);
    }
    Clear(m_MusicSrc01);
    Clear(m_MusicSrc02);
}

void SoundManager::Update()
{
    FreeFinishedChannel();
    RunCrossFade();
    AgePitchSeries();
}

// --- Entry points

void SoundManager::PlayAudio(std::string_view audioName, float volume, float pitch)
{
    if (SoundManager* manager = Instance())
    {
        manager->PlayEffect(manager->GetAudioClip(audioName), volume, pitch);
    }
}

void SoundManager::PlayAudioPitchUp(std::string_view audioName, float volume, float pitch)
{
    if (SoundManager* manager = Instance())
    {
        manager->PlayEffectPitchUp(audioName, volume, pitch);
    }
}

void SoundManager::PlayAudioForceChannel(std::string_view audioName, float volume, float pitch,
                                         int channel)
{
    if (SoundManager* manager = Instance())
    {
        manager->PlayOnEffectChannel(audioName, volume, pitch, channel);
    }
}

void SoundManager::BlendToMusic(std::string_view audioName, float blendSpeed)
{
    if (SoundManager* manager = Instance())
    {
        manager->StartCrossFade(audioName, blendSpeed);
    }
}

void SoundManager::SetAndPlayMusic(std::string_view audioName, int index)
{
    if (SoundManager* manager = Instance())
    {
        AudioSource& source = index == 0 ? manager->m_MusicSrc01 : manager->m_MusicSrc02;
        manager->PutMusic(source, manager->GetAudioClip(audioName));
    }
}

void SoundManager::PlayMusic()
{
    if (SoundManager* manager = Instance())
    {
        manager->PlayCurrentMusic();
    }
}

void SoundManager::PauseMusic()
{
    if (SoundManager* manager = Instance())
    {
        for (AudioSource* source : {&manager->m_MusicSrc01, &manager->m_MusicSrc02})
        {
            // Only a channel that was really playing is marked paused, so PlayCurrentMusic does
            // not try to resume one that was stopped or empty.
            if (Device().IsPlaying(source->m_Channel))
            {
                Device().Pause(source->m_Channel);
                source->m_Paused = true;
            }
        }
    }
}

void SoundManager::StopMusic()
{
    if (SoundManager* manager = Instance())
    {
        for (AudioSource* source : {&manager->m_MusicSrc01, &manager->m_MusicSrc02})
        {
            // The clip stays recorded on the channel, which lets PlayMusic start the track again
            // later.
            Device().Stop(source->m_Channel);
            source->m_Paused = false;
        }
    }
}

void SoundManager::MuteAllSound()
{
    // The flag is static and set before the instance is looked up, so a mute asked for without an
    // instance still counts at the next evaluation. The player's settings stay untouched, and
    // unmuting recomputes the levels from them.
    m_IsMute = true;
    if (SoundManager* manager = Instance())
    {
        manager->EvaluateSoundVolume();
    }
}

void SoundManager::UnMuteAllSound()
{
    m_IsMute = false;
    if (SoundManager* manager = Instance())
    {
        manager->EvaluateSoundVolume();
    }
}

// --- Volumes

void SoundManager::EvaluateSoundVolume()
{
    // Limited to [0, 1] so a damaged setting can neither silence a channel by going negative
    // (the effect volume squares it) nor play louder than full.
    m_MusicVolume = m_IsMute ? 0.0f : Clamp01(1.0f - CPlayerData::m_MusicVolumeDecrease);
    m_SFXVolume = m_IsMute ? 0.0f : Clamp01(1.0f - CPlayerData::m_SoundVolumeDecrease);
    for (const AudioSource& source : m_AudioSrcList)
    {
        Device().SetVolume(source.m_Channel, m_SFXVolume);
    }
    ApplyMusicVolumes();
}

float SoundManager::EffectVolume(float volume) const
{
    // The level is squared, so lowering the setting quiets effects faster than linearly: with the
    // default multiplier 2 and volume 1, level 1 gives 2.0 and level 0.5 gives 0.5.
    return m_SFXVolumeMultiplier * m_SFXVolume * m_SFXVolume * volume;
}

float SoundManager::MusicChannelVolume(const AudioSource& source) const
{
    // The channel is recognised by address, so pass the member itself; a copy of m_MusicSrc02
    // would get the first channel's weight.
    const float weight = &source == &m_MusicSrc02 ? m_MusicVolume02 : m_MusicVolume01;
    return weight * m_MusicVolume * m_MusicVolumeMultiplier;
}

void SoundManager::ApplyMusicVolumes()
{
    Device().SetVolume(m_MusicSrc01.m_Channel, MusicChannelVolume(m_MusicSrc01));
    Device().SetVolume(m_MusicSrc02.m_Channel, MusicChannelVolume(m_MusicSrc02));
}

// --- Clips and channels

const AudioClip* SoundManager::GetAudioClip(std::string_view audioName)
{
    if (const auto found = m_LoadedAudioClip.find(audioName); found != m_LoadedAudioClip.end())
    {
        return found->second;
    }
    const std::string path = std::string(ClipLibrary::kFolder) + std::string(audioName);
    const AudioClip* clip = ClipLibrary::Load(path);
    if (clip == nullptr)
    {
        Log::Warning("There is no sound " + path);
    }
    // A failed lookup is stored as null too, so a missing name is loaded and warned about just
    // once.
    m_LoadedAudioClip.emplace(std::string(audioName), clip);
    return clip;
}

void SoundManager::Put(AudioSource& source, const AudioClip* clip, float volume, float pitch,
                       bool loop)
{
    source.m_Clip = clip;
    // Whatever was paused here is being replaced or stopped, so a later PlayMusic must not resume
    // it.
    source.m_Paused = false;
    if (clip == nullptr)
    {
        Device().Stop(source.m_Channel);
        return;
    }
    Device().Play(source.m_Channel, *clip, volume, pitch, loop);
}

void SoundManager::PutMusic(AudioSource& source, const AudioClip* clip)
{
    Put(source, clip, MusicChannelVolume(source), 1.0f, true);
}

void SoundManager::Clear(AudioSource& source)
{
    Put(source, nullptr, 0.0f, 1.0f, false);
}

void SoundManager::PlayEffect(const AudioClip* clip, float volume, float pitch)
{
    if (clip == nullptr)
    {
        return;
    }
    // A finished effect still occupies its channel until FreeFinishedChannel reaches it, so a
    // burst can find no free channel even when some have gone quiet.
    const auto free =
        std::find_if(m_AudioSrcList.begin(), m_AudioSrcList.end(),
                     [](const AudioSource& source) { return source.m_Clip == nullptr; });
    if (free != m_AudioSrcList.end())
    {
        Put(*free, clip, EffectVolume(volume), pitch, false);
    }
}

void SoundManager::PlayOnEffectChannel(std::string_view audioName, float volume, float pitch,
                                       int channel)
{
    if (channel < 0 || channel >= static_cast<int>(m_AudioSrcList.size()))
    {
        Log::Warning("There is no sound channel " + std::to_string(channel));
        return;
    }
    AudioSource& source = m_AudioSrcList[static_cast<std::size_t>(channel)];
    const AudioClip* clip = GetAudioClip(audioName);
    // An ended clip also counts as held until its channel is swept, so the same name is ignored
    // until then. A missing name gives null and stops whatever the channel holds.
    if (source.m_Clip != clip)
    {
        Put(source, clip, EffectVolume(volume), pitch, false);
    }
}

void SoundManager::FreeFinishedChannel()
{
    // Guards the modulo below against an empty channel list. The limit is taken from the list size
    // in Awake; with 8 channels each is looked at every eighth frame.
    if (m_FrameLoopLimit <= 0)
    {
        return;
    }
    m_CheckFrameIndex = m_CurrentFrame % m_FrameLoopLimit;
    if (m_CheckFrameIndex < static_cast<int>(m_AudioSrcList.size()))
    {
        AudioSource& source = m_AudioSrcList[static_cast<std::size_t>(m_CheckFrameIndex)];
        if (source.m_Clip != nullptr && !Device().IsPlaying(source.m_Channel))
        {
            source.m_Clip = nullptr;
        }
    }
    // Counted modulo the channel count: the same turn order, and no overflow in long runs.
    m_CurrentFrame = (m_CurrentFrame + 1) % m_FrameLoopLimit;
}

// --- Rising pitch

void SoundManager::PlayEffectPitchUp(std::string_view audioName, float volume, float pitch)
{
    auto found = std::find(m_SucessionPitchUpName.begin(), m_SucessionPitchUpName.end(), audioName);
    if (found == m_SucessionPitchUpName.end())
    {
        m_SucessionPitchUpName.emplace_back(audioName);
        m_SucessionPitchUpCount.push_back(0);
        m_SucessionPitchUpTimer.push_back(0.0f);
        found = std::prev(m_SucessionPitchUpName.end());
    }
    const auto index = static_cast<std::size_t>(found - m_SucessionPitchUpName.begin());
    // Each repeat restarts the time window, so a series lasts as long as its gaps stay short,
    // however long it runs in total.
    m_SucessionPitchUpTimer[index] = 0.0f;
    int& count = m_SucessionPitchUpCount[index];
    // The count is read before it is raised: at pitch 1 the first three plays use 1.0, 1.1 and
    // 1.2. It rises even if no channel was free.
    PlayEffect(GetAudioClip(audioName), volume, pitch + kPitchUpStep * static_cast<float>(count));
    // Stops at INT_MAX instead of overflowing.
    count = std::min(count, INT_MAX - 1) + 1;
}

void SoundManager::AgePitchSeries()
{
    const float frame = Time::DeltaTime();
    // Runs from the back so that erasing an entry does not shift one still to be visited; the same
    // index is erased from all three lists to keep them aligned.
    for (std::size_t i = m_SucessionPitchUpName.size(); i-- > 0;)
    {
        m_SucessionPitchUpTimer[i] += frame;
        if (m_SucessionPitchUpTimer[i] > kPitchUpSeriesSeconds)
        {
            const auto offset = static_cast<std::ptrdiff_t>(i);
            m_SucessionPitchUpName.erase(m_SucessionPitchUpName.begin() + offset);
            m_SucessionPitchUpCount.erase(m_SucessionPitchUpCount.begin() + offset);
            m_SucessionPitchUpTimer.erase(m_SucessionPitchUpTimer.begin() + offset);
        }
    }
}

// --- Music

void SoundManager::StartCrossFade(std::string_view audioName, float blendSpeed)
{
    const AudioClip* clip = GetAudioClip(audioName);
    // Asking for the track that is already current changes nothing, so repeated calls restart
    // neither it nor the fade.
    if (CurrentMusic().m_Clip == clip)
    {
        return;
    }
    m_MusicBlendSpeed = blendSpeed;
    // The new track takes the second channel if that is empty, otherwise the first. This must be
    // set before PutMusic, because CurrentMusic() picks the channel by this flag.
    m_IsMusic02 = m_MusicSrc02.m_Clip == nullptr;
    m_IsBlendingMusic = true;
    PutMusic(CurrentMusic(), clip);
}

void SoundManager::RunCrossFade()
{
    if (!m_IsBlendingMusic)
    {
        return;
    }
    // Limited to 1 so a long frame lands on the target instead of overshooting. At speed 1 and
    // 0.02 s per frame, weights 1 and 0 become 0.98 and 0.02, and the fade ends after about 3 s.
    const float t = Clamp01(Time::DeltaTime() * m_MusicBlendSpeed);
    float& fading = m_IsMusic02 ? m_MusicVolume01 : m_MusicVolume02;
    float& rising = m_IsMusic02 ? m_MusicVolume02 : m_MusicVolume01;
    fading += (0.0f - fading) * t;
    rising += (1.0f - rising) * t;
    // Each step covers only a fraction of the remaining distance, so the weight may never reach 0
    // by itself; below the limit both weights snap to their ends. Clearing the old channel also
    // frees it for the next track.
    if (fading < m_MusicLerpClipLower)
    {
        fading = 0.0f;
        rising = 1.0f;
        m_IsBlendingMusic = false;
        Clear(m_IsMusic02 ? m_MusicSrc01 : m_MusicSrc02);
    }
    ApplyMusicVolumes();
}

void SoundManager::PlayCurrentMusic()
{
    AudioSource& source = CurrentMusic();
    if (source.m_Paused)
    {
        Device().Resume(source.m_Channel);
        source.m_Paused = false;
    }
    else if (source.m_Clip != nullptr)
    {
        PutMusic(source, source.m_Clip);
    }
}

// Statics outlive the instance, so without this a mute or a zeroed level would carry over.
void SoundManager::ResetStatics()
{
    CSingleton<SoundManager>::ResetStatics();
    m_Instance = nullptr;
    m_MusicVolume = 1.0f;
    m_SFXVolume = 1.0f;
    m_IsMute = false;
}

}  // namespace wyrm
