#pragma once

// The walls of songs: the path on which their holds swing, the builder that lays one hold a note
// along it, and its two kinds, for the game's own songs and for the player's.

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

protected:
    virtual ~ISwingBuilder() = default;
};

/// Where the holds of a song lie. The climber swings about each hold to the next, one way and then
/// the other, by an angle that grows with the beats between the two notes. Angles are degrees.
class SwingPath {
public:
    SwingPath() = default;
    /// `startTime` is the time of the rest that opens the notes.
    SwingPath(const RhythmStage& stage, float handDist, float startTime);

    /// Swings on to the note at that time, and gives the direction from the last hold to its own.
    float SwingTo(float noteTime);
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
    float _lastTime = 0;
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

    SwingPath _path;
    bool _startMarkInstanced = false;
    std::vector<Engine::Handle<Holder>> _holderList;
    std::vector<Engine::Handle<HolderLine>> _holderLineList;
};

/// The wall of one of the game's own songs. It has exactly one power item, whatever the chart says.
class RhythmStageBuilder final : public Singleton<RhythmStageBuilder, SwingStageBuilder> {
private:
    const RenderSettingGrab* RenderSnapshot() const override;
    void ChooseItem(HolderProperty& prop) override;

    bool _onePower = false;
};

/// The wall of a song from the device, in the look of the background chosen for it.
class MyMusicStageBuilder final : public Singleton<MyMusicStageBuilder, SwingStageBuilder> {
private:
    const RenderSettingGrab* RenderSnapshot() const override
    {
        const AreaUnlockItem* background = GameState::Instance()->_myMusicArea;
        return background ? background->_renderSetting.Get() : nullptr;
    }
};

} // namespace OrbPackage::Climbing
