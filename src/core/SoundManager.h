#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/CSingleton.h"
#include "platform/Routine.h"
#include "platform/audio/AudioClip.h"

namespace wyrm
{

// Plays the game's sound effects and music through the audio device (AudioDevice::Current()).
// Effects take the first effect channel that holds no clip and are dropped when none is free;
// one effect channel per frame, in turn, is checked and freed once its clip has ended. Music
// runs on two channels so a new track can cross-fade with the old one. Clips are looked up by
// name on first use and remembered, missing ones too. Volumes follow the player's two volume
// settings; until 0.1 s after start everything is silent, so nothing sounds before the saved
// settings are applied. Repeats of a "pitch up" effect less than 3 s apart climb by 0.1 in
// pitch each time.
//
// The first instance survives scene loads; any later one destroys its own object.
class SoundManager : public CSingleton<SoundManager>
{
public:
    static constexpr float kPitchUpStep = 0.1f;
    static constexpr float kPitchUpSeriesSeconds = 3.0f;
    static constexpr float kSettingsDelaySeconds = 0.1f;
    // Enough for a busy battle (hits, merges and a screen chime at once).
    static constexpr int kDefaultEffectChannels = 8;

    // A channel of the scene: its index on the audio device (a scene value) and the clip the
    // game has put on it. A channel "holds no clip" once its finished clip has been removed.
    struct AudioSource
    {
        int m_Channel = -1;
        const AudioClip* m_Clip = nullptr;
        bool m_Paused = false;
    };

    // Scene values: effect channels on device channels 0..7, music on the next two.
    std::vector<AudioSource> m_AudioSrcList = EffectChannels(kDefaultEffectChannels);
    AudioSource m_MusicSrc01{kDefaultEffectChannels, nullptr, false};
    AudioSource m_MusicSrc02{kDefaultEffectChannels + 1, nullptr, false};

    // The round-robin check of finished effects.
    int m_CurrentFrame = 0;
    int m_FrameLoopLimit = 0;
    int m_CheckFrameIndex = 0;
    // Cross-fade weights of the two music channels.
    float m_MusicVolume01 = 0.0f;
    float m_MusicVolume02 = 0.0f;
    float m_MusicBlendSpeed = 1.0f;
    // Below this weight the fading channel is stopped and the cross-fade ends.
    float m_MusicLerpClipLower = 0.05f;
    float m_MusicVolumeMultiplier = 0.5f;
    float m_SFXVolumeMultiplier = 2.0f;
    // The second music channel holds the current track.
    bool m_IsMusic02 = false;
    bool m_IsBlendingMusic = false;
    // Clips by name as looked up, a missing clip stored as nothing.
    std::map<std::string, const AudioClip*, std::less<>> m_LoadedAudioClip;
    // The rising-pitch series, one entry per clip name, the three lists kept in step.
    std::vector<std::string> m_SucessionPitchUpName;
    std::vector<int> m_SucessionPitchUpCount;
    std::vector<float> m_SucessionPitchUpTimer;

    // Entry points for the whole game; each acts on the one instance.
    static void PlayAudio(std::string_view audioName, float volume = 1.0f, float pitch = 1.0f);
    static void PlayAudioPitchUp(std::string_view audioName, float volume = 1.0f,
                                 float pitch = 1.0f);
    // On effect channel `channel`, unless that channel already holds this clip.
    static void PlayAudioForceChannel(std::string_view audioName, float volume, float pitch,
                                      int channel);
    static void BlendToMusic(std::string_view audioName, float blendSpeed = 1.0f);
    // Puts the track on music channel `index` (0 the first, otherwise the second), at once.
    static void SetAndPlayMusic(std::string_view audioName, int index);
    // Plays the current music channel (continuing it when paused).
    static void PlayMusic();
    static void PauseMusic();
    static void StopMusic();
    static void MuteAllSound();
    static void UnMuteAllSound();

    static float MusicVolume() { return m_MusicVolume; }
    static float SFXVolume() { return m_SFXVolume; }
    static bool IsMute() { return m_IsMute; }

    // Recomputes the volumes from the player's settings; the settings screen calls it after
    // each change.
    void EvaluateSoundVolume();
    // The clip of that name, looked up once and remembered (nothing when it does not exist).
    const AudioClip* GetAudioClip(std::string_view audioName);

    ~SoundManager() override;
    // Keeps the first instance across scene loads and silences everything until the saved
    // settings apply; a later instance destroys its object.
    void Awake() override;
    // Frees one finished effect channel, runs the cross-fade and ages the pitch series.
    void Update() override;
    // The kept instance stops its channels, so no sound outlives it.
    void OnDestroy() override;

    static void ResetStatics();

private:
    static std::vector<AudioSource> EffectChannels(int count);

    Routine ApplySettingsShortly();
    void PlayEffect(const AudioClip* clip, float volume, float pitch);
    void PlayEffectPitchUp(std::string_view audioName, float volume, float pitch);
    void PlayOnEffectChannel(std::string_view audioName, float volume, float pitch, int channel);
    void StartCrossFade(std::string_view audioName, float blendSpeed);
    void PlayCurrentMusic();
    float EffectVolume(float volume) const;
    float MusicChannelVolume(const AudioSource& source) const;
    void Put(AudioSource& source, const AudioClip* clip, float volume, float pitch, bool loop);
    void PutMusic(AudioSource& source, const AudioClip* clip);
    void Clear(AudioSource& source);
    AudioSource& CurrentMusic() { return m_IsMusic02 ? m_MusicSrc02 : m_MusicSrc01; }
    void ApplyMusicVolumes();
    void FreeFinishedChannel();
    void RunCrossFade();
    void AgePitchSeries();

    static inline SoundManager* m_Instance = nullptr;
    static inline float m_MusicVolume = 1.0f;
    static inline float m_SFXVolume = 1.0f;
    static inline bool m_IsMute = false;
};

}  // namespace wyrm
