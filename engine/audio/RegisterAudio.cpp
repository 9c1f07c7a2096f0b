/*
 * Makes audio known to the engine: its types, one importer for both sound file endings, and two
 * frame hooks, which mix a recording in the input phase and update the sources in the audio phase.
 */
#include "engine/audio/RegisterAudio.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/analysis/RhythmFeed.h"
#include "engine/audio/analysis/SongAnalyzer.h"
#include "engine/content/Content.h"
#include "engine/content/TypeBuilder.h"
#include "engine/scene/FrameLoop.h"

namespace Engine {

void RegisterAudio()
{
    Register<AudioClip, AudioMixer, AudioSource, RhythmFeed, SongAnalyzer>();
    Content::AddImporter(".ogg", &AudioClip::Import);
    Content::AddImporter(".wav", &AudioClip::Import);
    FrameLoop::Add(FramePhase::Input, &AudioDevice::RecordUpToNow);
    FrameLoop::Add(FramePhase::Audio, &AudioSource::UpdateAll);
}

} // namespace Engine
