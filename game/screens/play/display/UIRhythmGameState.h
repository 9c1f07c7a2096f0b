#pragma once

#include "game/screens/play/display/ClimbDisplay.h"
#include "game/screens/play/display/UIRhythmBtnEnable.h"

namespace OrbPackage::Climbing {

/// The display of the songs. A lane's button stays locked until its tip has been shown.
class UIRhythmGameState final : public ClimbDisplay {
public:
    static void Describe(Engine::TypeBuilder<UIRhythmGameState>& type);

private:
    void Attach() override;
    void Detach() override;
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

} // namespace OrbPackage::Climbing
