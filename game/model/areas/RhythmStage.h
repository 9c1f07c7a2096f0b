#pragma once

#include "engine/audio/AudioClip.h"
#include "framework/core/meta/Cost.h"
#include "game/model/wall/HolderProperty.h"

namespace OrbPackage {
class RenderSettingGrab;
}

namespace OrbPackage::Climbing {

/// The grade of a cleared song. Records keep it as a number, with 0 for "never cleared".
enum RhythmGrade { GradeC = 1, GradeB, GradeA, GradeS };

/// One chart of a song, with its rewards. Times are in seconds.
struct RhythmStage {
    static void Describe(Engine::TypeBuilder<RhythmStage>& type);

    /// The notes, without the rests after the last one.
    std::vector<HolderProperty> ParseNoteString() const;
    /// Content writes `notes:` as readable stage text.
    void SetNotes(const std::string& text);
    /// Authoring aid: takes `_length` from the clip.
    void SetLength();

    Engine::Handle<Engine::AudioClip> _musicClip;
    /// Before the first beat.
    float _startWait = 0;
    float _bpm = 0;
    float _length = 0;
    /// Compressed stage text.
    std::string _noteString;
    /// Degrees of the swing in one beat, and at the start.
    float _beatAngle = 0;
    float _startBeatAngle = 0;
    /// Coins for a clear.
    Cost _defaultReward;
    /// Trophies for the grades C to S.
    std::vector<Cost> _gradeReward;
    Cost _firstClearReward;
    int _bgPartsRandSeed = 0;
    Engine::Handle<RenderSettingGrab> _renderSettingGrab;
    /// Free for a stage that is open from the start.
    Cost _unlockCost;
};

} // namespace OrbPackage::Climbing
