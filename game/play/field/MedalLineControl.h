#pragma once

#include "engine/tween/Tween.h"
#include "framework/core/UpdatableMonobehaviour.h"

namespace OrbPackage::Climbing {

class GameState;

/// Lines that rise from the start of a Speed wall to its goal, each in the time of its medal: a
/// climber above a line is on course for it. It sits on the stage builder's object.
class MedalLineControl final : public Singleton<MedalLineControl> {
public:
    static void Describe(Engine::TypeBuilder<MedalLineControl>& type);

    void StartLine();
    /// After a continue: the lines still arrive at their times, counted from the climb's start.
    void RestartLine();
    void PauseLine();
    const std::vector<Engine::Handle<Engine::SceneObject>>& Lines() const { return _aMedalLine; }

private:
    void OnEnabled() override;
    void RaiseLines(const GameState& climb, float elapsedSeconds);

    /// In the order of the stage's medal times.
    std::vector<Engine::Handle<Engine::SceneObject>> _aMedalLine;
    std::vector<Engine::Tween> medalTween;
};

} // namespace OrbPackage::Climbing
