/*
 * Registers four sound names, one for each moment the component reacts to, and tags them as names
 * of sounds. Its life-cycle hooks pass them to Audio::PlayOneShot.
 */
#include "framework/services/audio/AudioPlayOnEvent.h"

#include "engine/content/TypeBuilder.h"

namespace OrbPackage {

void AudioPlayOnEvent::Describe(Engine::TypeBuilder<AudioPlayOnEvent>& type)
{
    type.Field("startAudio", &AudioPlayOnEvent::startAudio).Names("sound");
    type.Field("onEnableAudio", &AudioPlayOnEvent::onEnableAudio).Names("sound");
    type.Field("onDisableAudio", &AudioPlayOnEvent::onDisableAudio).Names("sound");
    type.Field("onDestroyAudio", &AudioPlayOnEvent::onDestroyAudio).Names("sound");
}

} // namespace OrbPackage
