#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/core/UpdatableMonobehaviour.h"
#include "framework/ui/tabs/TabSelect.h"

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
    virtual void Attach();
    virtual void Detach();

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

} // namespace OrbPackage::Climbing
