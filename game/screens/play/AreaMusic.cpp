/*
 * Looks up the current area's id in a list of tracks and plays the match, once, when the component
 * starts.
 */
#include "game/screens/play/AreaMusic.h"

#include "engine/content/TypeBuilder.h"
#include "framework/services/audio/Audio.h"
#include "game/model/climb/GameState.h"

namespace OrbPackage::Climbing {

void AreaMusic::Track::Describe(Engine::TypeBuilder<Track>& type)
{
    type.Key("areaId");
    type.Shorthand("bgmName");
    type.Field("areaId", &Track::areaId);
    type.Field("bgmName", &Track::bgmName).Names("sound");
}

void AreaMusic::Describe(Engine::TypeBuilder<AreaMusic>& type)
{
    type.Field("_tracks", &AreaMusic::_tracks);
}

void AreaMusic::OnStarted()
{
    const GameState* state = GameState::Instance();
    if (!state || !state->_currentArea)
        return;
    // The first entry wins if an area is listed twice. An area that is not listed starts nothing,
    // just like a missing state or area above.
    const auto track = std::ranges::find(_tracks, state->_currentArea->id, &Track::areaId);
    if (track != _tracks.end())
        Audio::PlayBgm(track->bgmName);
}

} // namespace OrbPackage::Climbing
