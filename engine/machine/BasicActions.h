#pragma once

#include "engine/machine/MachineAction.h"

// The actions that any machine may need. Paths are those of FieldPath.h.

namespace Engine {

/// `WaitSeconds: 1.5`, or `{seconds: 1.5, realTime: true, event: NEXT}`.
class WaitSeconds final : public MachineAction {
public:
    static void Describe(TypeBuilder<WaitSeconds>& type);

private:
    void OnEnter() override;
    void OnUpdate() override;
    double Now() const;

    float _seconds = 0;
    bool _isRealTime = false;
    std::string _event;
    double _deadline = 0;
};

/// `WaitFrames: 1`
class WaitFrames final : public MachineAction {
public:
    static void Describe(TypeBuilder<WaitFrames>& type);

private:
    void OnEnter() override;
    void OnUpdate() override;

    int _frames = 1;
    std::int64_t _lastFrame = 0;
};

/// `ActivateObject: Builders/Rhythm`, or `{object: Builders/Rhythm, active: false}`: an object in
/// the loaded scenes, found by FindObjectByPath.
class ActivateObject final : public MachineAction {
public:
    static void Describe(TypeBuilder<ActivateObject>& type);

private:
    void OnEnter() override;

    MachineValue _object;
    bool _isActive = true;
};

/// `SetField: {path: FollowCamera._playState, value: true}`
class SetField final : public MachineAction {
public:
    static void Describe(TypeBuilder<SetField>& type);
    std::string FindContentProblem() const override;

private:
    void OnEnter() override;

    std::string _path;
    MachineValue _value;
};

/// `CompareField: {path: GameState._isRetryGame, value: true, then: YES, else: NO}`, with `is: ">"`
/// for another comparison. With `wait: true` it compares each frame until the comparison holds.
class CompareField final : public MachineAction {
public:
    static void Describe(TypeBuilder<CompareField>& type);
    std::string FindContentProblem() const override;

private:
    void OnEnter() override { OnUpdate(); }
    void OnUpdate() override;

    std::string _path;
    std::string _comparison = "==";
    MachineValue _value;
    std::string _thenEvent;
    std::string _elseEvent;
    bool _waits = false;
};

/// `RaiseEvent: NEXT`, to the action's own machine.
class RaiseEvent final : public MachineAction {
public:
    static void Describe(TypeBuilder<RaiseEvent>& type);

private:
    void OnEnter() override;

    MachineValue _event;
};

} // namespace Engine
