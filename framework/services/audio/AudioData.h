#pragma once

#include "engine/audio/AudioClip.h"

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

} // namespace OrbPackage
