/*
 * Gives the engine the audio settings' fields by name, so that content can fill them, and checks a
 * filled asset for the references that playing depends on. The two parts are independent: a field
 * becomes settable through its line in Describe, while FindContentProblem looks only at the
 * references.
 */
#include "framework/services/audio/AudioSetting.h"

#include "engine/content/TypeBuilder.h"

namespace OrbPackage {

void AudioSetting::Describe(Engine::TypeBuilder<AudioSetting>& type)
{
    type.Field("priority", &AudioSetting::priority);
    type.Field("repeatTimeWindow", &AudioSetting::repeatTimeWindow);
    type.Field("repeatDisableTimeWindow", &AudioSetting::repeatDisableTimeWindow);
    type.Field("spawningAudioSource", &AudioSetting::spawningAudioSource);
    type.Field("defaultAudioSource", &AudioSetting::defaultAudioSource);
    type.Field("bgmAudioSource", &AudioSetting::bgmAudioSource);
    type.Field("unloadUnuseBGM", &AudioSetting::unloadUnuseBGM);
    type.Field("defaultBGMVol", &AudioSetting::defaultBGMVol);
    type.Field("defaultEffVol", &AudioSetting::defaultEffVol);
    type.Field("audioMixer", &AudioSetting::audioMixer);
    type.Field("audioBgmMinDb", &AudioSetting::audioBgmMinDb);
    type.Field("audioBgmMaxDb", &AudioSetting::audioBgmMaxDb);
    type.Field("audioEffMinDb", &AudioSetting::audioEffMinDb);
    type.Field("audioEffMaxDb", &AudioSetting::audioEffMaxDb);
}

std::string AudioSetting::FindContentProblem() const
{
    // One missing reference is enough to report the asset, and the message does not tell which.
    // Volumes, time windows and decibel levels are not examined here.
    if (!spawningAudioSource || !defaultAudioSource || !bgmAudioSource || !audioMixer)
        return "an audio setting needs its three source templates and its mixer";
    return {};
}

} // namespace OrbPackage
