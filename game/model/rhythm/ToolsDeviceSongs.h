#pragma once

#include <functional>
#include <memory>

namespace OrbPackage::Climbing {

struct MyMusicEntity;

/// Songs from the device. Reading and previewing stop every sequence that runs on Tools, whose
/// persistent object does the analysis, and replace `GameState::_myMusicStage`.
namespace ToolsDeviceSongs {

enum SongResult { SongMissing, SongRefused, SongReady };
using SongCallback = std::function<void(int result)>;

/// Makes a stage of the song. One that is too short, or gives no note, is refused.
void ReadMyMusic(const std::shared_ptr<MyMusicEntity>& entity, SongCallback callback);
/// Loads only the song's clip, for listening.
void PreviewListening(const std::shared_ptr<MyMusicEntity>& entity, SongCallback callback);
/// Chooses `GameState::_myMusicArea`.
void SetMyMusicBG(const std::shared_ptr<MyMusicEntity>& entity);

} // namespace ToolsDeviceSongs

} // namespace OrbPackage::Climbing
