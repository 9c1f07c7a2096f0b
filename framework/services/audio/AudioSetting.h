#pragma once

#include "engine/audio/AudioSource.h"

namespace OrbPackage {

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
