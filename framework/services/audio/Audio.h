#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"
#include "framework/services/audio/AudioData.h"

#include <array>
#include <map>

namespace OrbPackage {

class AudioSetting;

/// Plays effects and music by their names in the sound table.
///
/// An empty name is silence, and an unknown one is reported as missing content. Whatever plays
/// something returns the source, or null when nothing plays, as before Init.
class Audio {
public:
    static constexpr float DefaultCrossFadeSeconds = 0.5f;

    static void Describe(Engine::TypeBuilder<Audio>& type);

    /// Start-up hook, after the first scene has loaded.
    static void Init();
    static void CreateAudioPool(Engine::Scene* scene, Engine::SceneLoadMode mode);

    /// From 0 to 1. Music that was asked for at volume 0 starts when the volume rises.
    static float VolumeBgm() { return _volumeBgm; }
    static void SetVolumeBgm(float volume);
    static float VolumeEff() { return _volumeEff; }
    static void SetVolumeEff(float volume);

    /// The empty record for an unknown name, which is not reported.
    static AudioData GetAudioData(std::string_view name);
    /// Whether some provider has the name. Needs no Init.
    static bool IsAuthored(const std::string& name);
    /// Thins out bursts: the sooner after the group's last sound, the likelier it is false.
    /// True counts as a sound of the group.
    static bool IsRepeatAvailable(std::string_view groupName);

    static void PlayAudioDataWithSource(const AudioData& data, Engine::AudioSource* source,
                                        bool loop);
    /// A volume of 0 means the sound's own, and no source the shared one.
    static Engine::AudioSource* PlayOneShot(std::string_view name, float volume = 0,
                                            Engine::AudioSource* source = nullptr);
    /// On a pooled copy of `original`, or of the setting's template.
    static Engine::AudioSource* PlayOneShotSpawning(std::string_view name, Engine::Vec3 position,
                                                    const Engine::AudioSource* original = nullptr);
    static Engine::AudioSource* PlayOneShotSpawning(Engine::AudioClip* clip, float volume,
                                                    Engine::Vec3 position);

    /// Cross-fades in engine time. The music that is playing already goes on.
    static Engine::AudioSource* PlayBgm(std::string_view name,
                                        float crossFade = DefaultCrossFadeSeconds);
    /// Enters the clip into the table under its name. One without a name always starts anew.
    static Engine::AudioSource* PlayBgm(Engine::AudioClip* clip,
                                        float crossFade = DefaultCrossFadeSeconds);
    /// Destroys the source in music slot 0 or 1.
    static void RemoveBgm(int index);

private:
    static AudioData Request(std::string_view name);
    static AudioData RequestEffect(std::string_view name);
    static Engine::AudioSource* Spawn(const Engine::AudioSource& original, Engine::Vec3 position);
    static Engine::AudioSource* StartBgm(const AudioData& data);

    static constexpr std::string_view _poolName = "audio";
    static inline Engine::Handle<AudioSetting> _audioSetting;
    static inline std::string _lastBgmCache;
    static inline float _volumeBgm = 1;
    static inline float _volumeEff = 1;
    static inline std::map<std::string, float, std::less<>> _audioLastPlayTime;
    static inline std::map<std::string, AudioData, std::less<>> _preparedDict;
    static inline std::array<Engine::Handle<Engine::AudioSource>, 2> _bgmArray;
    static inline std::array<std::string, 2> _bgmBundleName;
    static inline int _currentBgmIndex = 0;
    static inline Engine::Tween _crossFadeSeq;
    static inline Engine::Handle<Engine::AudioSource> _defaultAudioSource;
};

} // namespace OrbPackage
