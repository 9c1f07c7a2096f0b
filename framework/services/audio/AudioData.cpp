/*
 * Registers the fields of a sound record and the list that holds such records, so that content can
 * supply the sound table.
 */
#include "framework/services/audio/AudioData.h"

#include "engine/content/TypeBuilder.h"

namespace OrbPackage {

void AudioData::Describe(Engine::TypeBuilder<AudioData>& type)
{
    type.Field("name", &AudioData::name);
    type.Field("clip", &AudioData::clip);
    type.Field("clipResourcePath", &AudioData::clipResourcePath);
    type.Field("useAssetBundle", &AudioData::useAssetBundle);
    type.Field("bundleName", &AudioData::bundleName);
    type.Field("assetName", &AudioData::assetName);
    type.Field("pitch", &AudioData::pitch);
    type.Field("volume", &AudioData::volume);
    type.Field("groupName", &AudioData::groupName);
    // A short entry gives just a name and a clip; the remaining fields keep their defaults, such
    // as 1 for pitch and volume.
    type.Key("name");
    type.Shorthand("clip");
}

void AudioProvider::Describe(Engine::TypeBuilder<AudioProvider>& type)
{
    type.Field("audioList", &AudioProvider::audioList);
}

} // namespace OrbPackage
