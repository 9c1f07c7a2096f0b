#pragma once

#include "framework/services/audio/Audio.h"

namespace OrbPackage {

/// Plays named sounds at moments of its object's life. An empty name plays nothing.
class AudioPlayOnEvent final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<AudioPlayOnEvent>& type);

    std::string startAudio;
    std::string onEnableAudio;
    std::string onDisableAudio;
    std::string onDestroyAudio;

private:
    void OnStarted() override { Audio::PlayOneShot(startAudio); }
    void OnEnabled() override { Audio::PlayOneShot(onEnableAudio); }
    void OnDisabled() override { Audio::PlayOneShot(onDisableAudio); }
    void OnDestroyed() override { Audio::PlayOneShot(onDestroyAudio); }
};

} // namespace OrbPackage
