#pragma once

#include "game/model/wall/Holder.h"
#include "game/model/wall/IStageBuilder.h"
#include "game/model/wall/SnippetState.h"

namespace OrbPackage::Climbing {

class GameState;

/// What the walls of Speed, Infinity and Match share: a walk up a few columns. A straight step
/// stays in its column and changes hands; a switch keeps the hand and moves one column towards it.
/// The wall grows by a step at each press, and is taken down far below the climber.
///
/// Steps are indexed from 0, and step 0 stands one spacing above the anchor.
class ColumnStageBuilder : public Engine::Component, public IStageBuilder {
public:
    static void Describe(Engine::TypeBuilder<ColumnStageBuilder>& type);

    Engine::Vec2 GetHolderDist(Engine::Vec2& randSpread) const override;
    void GenerateRock(int xIndex) override;
    void GenerateStartHolder() override;
    Engine::SceneObject* GetHolderAnchor() const override { return _aHolder; }
    Holder* GetFirstHolder() const override { return _firstHolder; }
    Holder* GetHolder(int /*index*/) const override { return nullptr; }
    float GetFirstHolderHeight() const override { return _firstHolderHeight; }
    Engine::SceneObject* GetBuzzerObject() const override { return _buzzerTrans; }
    std::span<const Engine::Handle<Holder>> GetHolderList() const override { return {}; }

    Holder* FirstHolder() const { return _firstHolder; }
    virtual void ResetHolderPropGetter();
    void OnButtonTouch(int code);
    /// Builds until the wall has that many steps, or reaches its goal.
    void GenerateToHeight(int height);
    /// Decides the next step.
    HolderProperty NextHolderProp();
    virtual Holder* BuildNextHolder(const HolderProperty& prop);
    virtual bool SnippetHolderValidate(int /*holderIndex*/, HolderEventType /*type*/) const
    {
        return false;
    }

protected:
    /// A wall's first steps are straight, up to and including this one.
    static constexpr int LastOpeningStep = 5;

    void OnCreated() override;
    /// When created, and when enabled, in a climb.
    /// The climb that the wall is for, taken when the builder is created.
    GameState& Climb() const;

    virtual void SetUp() {}
    virtual void Begin() = 0;
    virtual void StopListening();

    virtual HolderProperty PreDesignedStep(int /*index*/) { return {}; }
    virtual HolderProperty GenerateStep(int index) = 0;
    /// What lies far below this height is no longer needed.
    virtual float LowestClimberHeight() const;

    /// Takes one step of the walk, and gives its column.
    int Walk(int index, bool maySwitch = true);
    /// Power or a coin, when its turn has come.
    FieldItemType NextPowerOrCoin(int index);
    /// True once `next` is reached, which then moves on by `interval`.
    static bool TakeTurn(int index, int& next, int interval);
    void NoteSwitch(int index) const;
    void UseSnippets(const SnippetVar& snippetVar);
    void ReadLimits();

    /// Between columns (x) and between steps (y).
    Engine::Vec2 _holderDist;
    Engine::Handle<Engine::SceneObject> _aHolder;
    int _goalHeight = 0;
    /// Steps decided so far.
    int _currentGenCount = 0;
    int _nextPowerItem = 0;
    bool _isPreDesignedMode = false;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    bool IsSwitchDue(int index) const;
    void BuildBuzzer(const Holder& goal);
    void TakeDownBelow(float height);

    Engine::Vec2 _holderRandomDist;
    /// From a goal hold for the left hand, and from one for the right.
    Engine::Vec3 _buzzerLDist;
    Engine::Vec3 _buzzerRDist;
    /// The chance of a switch, in percent, once a straight run is long enough.
    int _switchRatio = 20;
    /// Steps built before the first press.
    int _initHeight = 0;

    int _straightMinHeight = 0;
    int _straightMaxHeight = 0;
    int _leftestLineX = 0;
    int _rightestLineX = 0;

    // The walk. A hand is true for the right.
    int _recentHolderX = 0;
    bool _recentHolderHand = false;
    int _straightCount = 0;
    /// The last switch would have left the wall, and is still owed.
    bool _prevSwitchIgnored = false;
    int _nextCoinItem = 0;

    int _recentBuildHolderX = 0;
    bool _recentBuildHolderHand = false;
    Engine::Handle<GameState> _climb;
    Engine::Handle<Holder> _firstHolder;
    float _firstHolderHeight = 0;
    Engine::Handle<Engine::SceneObject> _buzzerTrans;
};

} // namespace OrbPackage::Climbing
