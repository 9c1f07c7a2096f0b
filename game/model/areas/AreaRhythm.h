#pragma once

// The areas of Rhythm: a song, its charts, and the shelves of the song list.

#include "engine/audio/AudioClip.h"
#include "framework/core/data/Model.h"
#include "framework/core/meta/Cost.h"
#include "game/model/areas/Area.h"
#include "game/model/wall/HolderProperty.h"
#include <string>
#include <vector>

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

/// A song. Its stages are its difficulties, and after them may come a challenge.
class AreaRhythm final : public Area {
public:
    static void Describe(Engine::TypeBuilder<AreaRhythm>& type);

    /// The challenge is the stage at index `_maxStageNum`.
    bool HasChallangeStage() const { return std::ssize(_rhythmStage) > _maxStageNum; }

    // Authoring aids.
    /// Sets `_order` from the number in the id.
    void MakeOrder();
    /// A report of each stage's notes per second.
    std::string CheckNoteLengthRatio() const;

    /// An index of RhythmCategory.
    int _categoryCode = 0;
    /// The place within its category.
    int _order = 0;
    std::vector<RhythmStage> _rhythmStage;
    /// The difficulty that song lists show.
    int _averageLevel = 0;
    int _bgmBpm = 0;
    /// For that grade on every regular stage.
    Cost _tripleSReward;
    Cost _tripleAReward;
};

/// The shelves of the song list, indexed by `AreaRhythm::_categoryCode`.
class RhythmCategory final : public Model<RhythmCategory> {
public:
    struct CategoryInfo {
        static void Describe(Engine::TypeBuilder<CategoryInfo>& type);

        std::string _nameCode;
    };

    static constexpr int Count = 2;

    static void Describe(Engine::TypeBuilder<RhythmCategory>& type);

    std::vector<CategoryInfo> _categoryInfo;
};

} // namespace OrbPackage::Climbing
