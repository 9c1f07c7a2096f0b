#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"

#include <array>
#include <map>
#include <vector>

namespace OrbPackage {

/// One named sound. Content writes it as `click: Sounds/click`, or with its fields in braces.
struct AudioData {
    static void Describe(Engine::TypeBuilder<AudioData>& type);

    static AudioData Null() { return {.pitch = 0, .volume = 0}; }
    bool IsNull() const { return name.empty(); }

    std::string name;
    Engine::Handle<Engine::AudioClip> clip;
    std::string clipResourcePath;
    /// The clip is `assetName` of the bundle `bundleName` instead.
    bool useAssetBundle = false;
    std::string bundleName;
    std::string assetName;
    /// Applies only when the sound has a source of its own.
    float pitch = 1;
    float volume = 1;
    /// Sounds of one group hold each other back; without a group a sound always plays.
    std::string groupName;
};

/// A part of the sound table, in the folder "Audio".
class AudioProvider final : public Engine::Asset {
public:
    static void Describe(Engine::TypeBuilder<AudioProvider>& type);

    std::vector<AudioData> audioList;
};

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

/// How Audio plays. Of those in the folder "Audio", the one with the highest priority is used.
class AudioSetting final : public Engine::Asset {
public:
    static void Describe(Engine::TypeBuilder<AudioSetting>& type);
    std::string FindContentProblem() const override;

    int priority = 0;
    /// Seconds after which a group always sounds again.
    float repeatTimeWindow = 0;
    /// Seconds within which it never does.
    float repeatDisableTimeWindow = 0;
    Engine::Handle<Engine::AudioSource> spawningAudioSource;
    Engine::Handle<Engine::AudioSource> defaultAudioSource;
    Engine::Handle<Engine::AudioSource> bgmAudioSource;
    /// Unloads a music's bundle when its source is removed.
    bool unloadUnuseBGM = false;
    float defaultBGMVol = 1;
    float defaultEffVol = 1;
    Engine::Handle<Engine::AudioMixer> audioMixer;
    /// The mixer's levels at the volumes 0 and 1.
    float audioBgmMinDb = Engine::AudioMixer::SilentDecibels;
    float audioBgmMaxDb = 0;
    float audioEffMinDb = Engine::AudioMixer::SilentDecibels;
    float audioEffMaxDb = 0;
};

} // namespace OrbPackage
