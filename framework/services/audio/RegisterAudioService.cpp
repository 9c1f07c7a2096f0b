/*
 * Makes the audio types known to the engine and ties the name check "sound" to the audio service.
 */
#include "framework/services/audio/RegisterAudioService.h"

#include "engine/content/Content.h"
#include "engine/content/TypeBuilder.h"
#include "framework/services/audio/AnimOption.h"
#include "framework/services/audio/Audio.h"
#include "framework/services/audio/AudioPlayOnEvent.h"
#include "framework/services/audio/AudioPlayer.h"
#include "framework/services/audio/AudioSetting.h"

namespace OrbPackage {

void RegisterAudioService()
{
    Engine::Register<AnimOption, Audio, AudioPlayOnEvent, AudioPlayer, AudioProvider,
                     AudioSetting>();
    // Hands over the function itself, so the check runs when the engine calls it, not during
    // registration.
    Engine::Content::AddNameCheck("sound", &Audio::IsAuthored);
}

} // namespace OrbPackage
