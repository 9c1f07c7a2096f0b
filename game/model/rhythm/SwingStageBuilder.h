#pragma once

// The walls of songs: the path on which their holds swing, the builder that lays one hold a note
// along it, and its two kinds, for the game's own songs and for the player's.

#include "engine/base/Assert.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "framework/core/UpdatableMonobehaviour.h"
#include "game/model/areas/AreaRhythm.h"
#include "game/model/climb/GameState.h"
#include "game/model/items/Item.h"
#include "game/model/wall/HolderProperty.h"
#include "game/model/wall/IStageBuilder.h"

namespace OrbPackage::Climbing {

/// A builder whose holds lie on a SwingPath.
class ISwingBuilder {
public:
    virtual float HandDist() const = 0;
    /// The share of a miss's power penalty that a climb on this wall pays.
    virtual float MissPenaltyShare() const { return 1; }

protected:
    virtual ~ISwingBuilder() = default;
};

/// Where the holds of a song lie. The climber swings about each hold to the next, one way and then
/// the other, by an angle that grows with the beats between the two notes. Angles are degrees.
class SwingPath {
public:
    SwingPath() = default;
    SwingPath(const RhythmStage& stage, float handDist);

    /// The rest that opens the notes: the first swing is timed from it.
    void StartAt(const HolderProperty& rest) { _lastProp = rest; }
    /// Whether the note that is `noteCount`th in the song has a hold before it to swing from;
    /// the song's first note has none.
    bool Reaches(int noteCount) const { return noteCount - _lastBeatIndex >= 1; }
    /// Swings on to that note, and gives the direction from the last hold to its own.
    float SwingTo(const HolderProperty& note, int noteCount);
    /// Of the last hold; the path starts at the origin.
    Engine::Vec2 Position() const { return _lastBeatPos; }
    float CalcAngle(float deltaTime) const { return _bpmAngleDist * (_bpm * deltaTime / 60); }

private:
    float _bpm = 0;
    /// Degrees in a beat.
    float _bpmAngleDist = 0;
    float _handDist = 0;

    Engine::Vec2 _lastBeatPos;
    /// From the last hold back to the one before.
    float _lastBeatAngle = 0;
    /// The note count at the last hold.
    int _lastBeatIndex = 1;
    /// The note of the last hold, or the rest that opened the song.
    HolderProperty _lastProp;
    /// True when the next swing is clockwise.
    bool _spinDir = false;
};

class HolderLine;

/// Builds the wall of a song from `GameState::_notes`: one hold for each note along a SwingPath,
/// each joined to the one before by a line. Every step of the climber builds one hold further and
/// hides what lies behind. The lists have an entry for each note, which is empty for a rest.
class SwingStageBuilder : public Engine::Component, public IStageBuilder, public ISwingBuilder {
public:
    static void Describe(Engine::TypeBuilder<SwingStageBuilder>& type);

    Engine::Vec2 GetHolderDist(Engine::Vec2& randSpread) const override { return randSpread = {}; }
    void GenerateRock(int /*xIndex*/) override {}
    void GenerateStartHolder() override;
    Engine::SceneObject* GetHolderAnchor() const override { return _aHolder; }
    Holder* GetFirstHolder() const override { return GetHolder(0); }
    Holder* GetHolder(int index) const override;
    float GetFirstHolderHeight() const override;
    Engine::SceneObject* GetBuzzerObject() const override { return nullptr; }
    std::span<const Engine::Handle<Holder>> GetHolderList() const override { return _holderList; }
    float HandDist() const override { return _handDist; }

    /// The climber has reached the step `num`.
    void OnNextNode(int num);
    /// Builds through the next note, and the rests before it.
    void NextGenerateHolder();
    void GenerateToHeight(int height);
    /// Of the entries up to `num`, only the newest line and the two newest holds stay visible.
    void HideHolderLine(int num) const;
    void HideHolder(int num) const;
    HolderProperty NextHolderProp();
    void BuildNextHolder(HolderProperty prop);
    float CalcAngle(float deltaTime) const { return _path.CalcAngle(deltaTime); }

protected:
    /// The climb that the wall is for, taken when the builder is created.
    GameState& Climb() const
    {
        ENGINE_ASSERT(_climb);
        return *_climb;
    }

    /// May change the item of the note that is about to be built.
    virtual void ChooseItem(HolderProperty& /*prop*/) {}

    void OnCreated() override;

    /// The number of notes, and how many of them have been built.
    int _goalHeight = 0;
    int _currentGenCount = 0;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    void BuildRest(const HolderProperty& prop);
    void BuildLine(Engine::Vec2 from, float degrees);
    void BuildMark(const Holder& hold);
    void MarkTarget(const Holder* hold) const;

    /// Sits on the hold of the next note.
    Engine::Handle<Engine::SceneObject> _holderTarget;
    /// From one hold to the next.
    float _handDist = 0;
    /// Notes and rests built at the start.
    int _initHeight = 0;
    Engine::Handle<Engine::SceneObject> _aHolder;

    Engine::Handle<GameState> _climb;
    SwingPath _path;
    bool _startMarkInstanced = false;
    /// The main climber's last note.
    int _currentIndex = 0;
    std::vector<Engine::Handle<Holder>> _holderList;
    std::vector<Engine::Handle<HolderLine>> _holderLineList;
    /// The holds again, as hiding walks them.
    std::vector<Engine::Handle<Holder>> _holder2List;
};

/// The wall of one of the game's own songs. It has exactly one power item, whatever the chart says.
class RhythmStageBuilder final : public Singleton<RhythmStageBuilder, SwingStageBuilder> {
public:
    static void Describe(Engine::TypeBuilder<RhythmStageBuilder>& type);

private:
    void OnCreated() override;
    const RenderSettingGrab* RenderSnapshot() const override;
    void ChooseItem(HolderProperty& prop) override;

    bool _onePower = false;
    /// The notes that pass before the power item may come.
    int _halfNote = 0;
};

/// The wall of a song from the device, in the look of the background chosen for it.
class MyMusicStageBuilder final : public Singleton<MyMusicStageBuilder, SwingStageBuilder> {
public:
    /// A song of the player's own is for play: a miss there costs no power.
    float MissPenaltyShare() const override { return 0; }

private:
    const RenderSettingGrab* RenderSnapshot() const override
    {
        const AreaUnlockItem* background = Climb()._myMusicArea;
        return background ? background->_renderSetting.Get() : nullptr;
    }
};

} // namespace OrbPackage::Climbing
