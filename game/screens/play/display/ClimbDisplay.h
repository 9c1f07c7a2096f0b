#pragma once

#include "engine/anim/Animator.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/core/UpdatableMonobehaviour.h"
#include "framework/ui/tabs/TabSelect.h"
#include "game/model/JudgeType.h"
#include "game/screens/play/ready/UIGameControl.h"

namespace OrbPackage::Climbing {

class GameState;

/// What the displays of all modes show of the player: score, combo, height, time, fever and power.
/// It only reads the climb. The final stats must have been snapped before it is enabled.
///
/// The power gauge is one unit of power long. Each further unit is a layer in the next colour,
/// which fills up over the one before; a mark on the last layer shows the climber's strength.
class ClimbDisplay : public UpdatableMonobehaviour {
public:
    using DescribedRoot = ClimbDisplay;
    static void Describe(Engine::TypeBuilder<ClimbDisplay>& type);

    void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime,
                  float currentRealTime) override;

protected:
    /// Enabled and disabled in a game: overrides call these.
    virtual void Attach(GameState& game);
    virtual void Detach(GameState& game);

    virtual void UpdateScore(int score) = 0;
    virtual void UpdateCombo(int combo);
    /// Whether the part of the strength above a whole number counts as none.
    virtual bool IsWholeStrength(float fraction) const = 0;
    /// The layer whose mark, if it has one, shows at this power.
    virtual int MarkLayerAt(float pow) const = 0;
    /// The engine time from which the clock counts, asked each frame once the climb has started.
    virtual float ClockStartTime(const GameState& game, float now);

    /// The places of the main button and of the second one, by the player's hand side.
    static std::pair<Engine::SceneObject*, Engine::SceneObject*>
    SidesOf(Engine::SceneObject* left, Engine::SceneObject* right);

    Engine::Handle<Engine::Label> _tScore;

private:
    void DoOnEnable() final;
    void DoOnDisable() final;

    void PlaceMaximumMark();
    void UpdateHeigh(float heigh);
    void UpdatePow(float pow);
    void IsFeverChange(bool isFever) { _stateTab.Select(isFever ? 1 : 0); }
    void ShowTime(float seconds);

    Engine::Handle<Engine::SceneObject> _oCombo;
    Engine::Handle<Engine::Label> _tCombo;
    Engine::Handle<Engine::Label> _theigh;
    Engine::Handle<Engine::Label> _tTime;
    Engine::Handle<Engine::Label> _tTimeMilli;
    /// What the two labels show now.
    int _shownWhole = -1;
    float _shownHundredths = -1;
    /// The full layer, and the one that is filling.
    Engine::Handle<Engine::Image> _iPow;
    Engine::Handle<Engine::Image> _iPow2;
    Engine::Handle<Engine::SceneObject> _gaugeMax;
    /// The gauge's height in canvas units.
    float _gaugeUISize = 377;
    /// By whole units of power; the first is the empty gauge.
    std::vector<Engine::Color> _gaugeColor;
    /// The normal look and that of a fever.
    TabSelectValue _stateTab;

    /// The layer that carries the mark.
    int _gaugeMaxDisplayTime = 0;
    bool _hasStarted = false;
};

/// The display of the column modes. The switch button appears when it is first needed.
class UIGameState final : public ClimbDisplay {
public:
    static void Describe(Engine::TypeBuilder<UIGameState>& type);

    void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime,
                  float currentRealTime) override;

private:
    void Attach(GameState& game) override;
    void Detach(GameState& game) override;
    void UpdateScore(int score) override;
    bool IsWholeStrength(float fraction) const override { return fraction == 0; }
    int MarkLayerAt(float pow) const override { return static_cast<int>(pow); }

    void PlaceButtons();
    void UpdateFeverCombo(int combo);
    void OnFirstSwitchHolderAppear() { _oBtnSwitch->SetActive(true); }

    Engine::Handle<Engine::Label> _tOnlineMatchTotalEarnCoin;
    Engine::Handle<Engine::Image> _iFeverCombo;
    /// The stage of fever at which that gauge is full.
    int _feverComboMaxStep = 0;
    Engine::Handle<Engine::SceneObject> _aBtnLeft;
    Engine::Handle<Engine::SceneObject> _aBtnRight;
    Engine::Handle<Engine::SceneObject> _oBtnClimb;
    Engine::Handle<Engine::SceneObject> _oBtnSwitch;
    /// Shows where the switch button will appear.
    Engine::Handle<Engine::SceneObject> _oSwitchSocket;

    int _fullFeverCombo = 0;
};

/// Locks and unlocks the button of one of a song's lanes.
class UIRhythmBtnEnable final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UIRhythmBtnEnable>& type);

    void SetInteractable(bool interactable);

private:
    Engine::Handle<Engine::SceneObject> _effect;
    Engine::Handle<Engine::Group> _canvasGroup;
    Engine::Handle<ClimbKeys> _key;
};

/// The display of the songs. A lane's button stays locked until its tip has been shown.
class UIRhythmGameState final : public ClimbDisplay {
public:
    static void Describe(Engine::TypeBuilder<UIRhythmGameState>& type);

private:
    void Attach(GameState& game) override;
    void Detach(GameState& game) override;
    void UpdateScore(int score) override;
    void UpdateCombo(int combo) override;
    bool IsWholeStrength(float fraction) const override;
    int MarkLayerAt(float pow) const override;
    /// The song plays from the climb's start, but its climbing begins at the first beat.
    float ClockStartTime(const GameState& game, float now) override;

    void OnTipActive(int tipNum);

    Engine::Handle<Engine::SceneObject> _aScoreMulty;
    Engine::Handle<Engine::Label> _tScoreMulty;
    Engine::Handle<Engine::SceneObject> _aLeft;
    Engine::Handle<Engine::SceneObject> _aRight;
    Engine::Handle<Engine::SceneObject> _aBtnClimb;
    Engine::Handle<Engine::SceneObject> _aBtnAction;
    Engine::Handle<UIRhythmBtnEnable> _btnRhythm1;
    Engine::Handle<UIRhythmBtnEnable> _btnRhythm2;
    /// Engine time of the first beat; 0 before it.
    float _firstBeatTime = 0;
};

/// Fills its gauges as the player's fever combo nears one stage of fever.
class UIFeverCombo final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UIFeverCombo>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFeverComboChange(int combo);

    std::vector<Engine::Handle<Engine::Image>> _gauge;
    int _maxFeverStep = 0;
    float _maxFeverCombo = 0;
};

/// Pops up the judgement of each of the player's steps.
class UIJudgeMessge final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UIJudgeMessge>& type);

    /// The one that is enabled, or null.
    static UIJudgeMessge* Instance() { return _instance; }

    void Judge(JudgeType judge);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    static inline Engine::Handle<UIJudgeMessge> _instance;

    /// In the order of JudgeType.
    std::vector<Engine::Handle<Engine::Sprite>> _judge;
    Engine::Handle<Engine::Animator> _aJudge;
    Engine::Handle<Engine::Image> _iJudge;
};

} // namespace OrbPackage::Climbing
