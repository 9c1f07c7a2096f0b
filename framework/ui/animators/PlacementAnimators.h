#pragma once

#include "engine/ui/AnchoredRect.h"
#include "framework/ui/animators/TimedUpdatable.h"

// Animators that move, turn, scale or size their target between two values, as their curve goes
// from 0 to 1. The Set... and Save... functions take a value from where the target stands now.

namespace OrbPackage {

/// After a Pause it goes on where it stood, as do the two that turn.
class LocalPosUpdatable final : public Targeting<Engine::SceneObject, CurveUpdatable> {
public:
    static void Describe(Engine::TypeBuilder<LocalPosUpdatable>& type);

    void ChangeSpeed(float multiplier) override { timeScale = multiplier; }
    void ShiftStartTime(float seconds) override { shiftTime = seconds; }
    void SetIniPosition() { initPositon = SetTarget().LocalPosition(); }

    Engine::Vec3 initPositon, position0, position1;
    /// Counts from the start of the game, so that all such movers keep step.
    bool ignoreStartTime = false;
    float shiftTime = 0;

private:
    void DoOnEnable() override;
    void Animate(float elapsed) override;
};

class LocalAnchorPosUpdatable final : public Targeting<Engine::AnchoredRect, CurveUpdatable> {
public:
    static void Describe(Engine::TypeBuilder<LocalAnchorPosUpdatable>& type);

    void ChangeSpeed(float multiplier) override { timeScale = multiplier; }
    void SetIniPosition();

    Engine::Vec3 initPositon, position0, position1;

private:
    void Animate(float elapsed) override;
};

/// In Euler degrees.
class LocalRotUpdatable final : public Targeting<Engine::SceneObject, CurveUpdatable> {
public:
    static void Describe(Engine::TypeBuilder<LocalRotUpdatable>& type);

    void ChangeSpeed(float multiplier) override { timeScale = multiplier; }
    void SetIniPosition() { initRot = SetTarget().LocalEuler(); }

    Engine::Vec3 initRot, rot0, rot1;

private:
    void Animate(float elapsed) override;
};

/// Each Euler angle follows a curve of its own, in degrees.
class AngleUpdatable final : public Targeting<Engine::SceneObject, TimedUpdatable> {
public:
    static void Describe(Engine::TypeBuilder<AngleUpdatable>& type);

    void ChangeSpeed(float multiplier) override { timeScale = multiplier; }
    void SetIniPosition() { initRot = SetTarget().LocalEuler(); }

    Engine::Vec3 initRot;
    Engine::Curve xCurve, yCurve, zCurve;

private:
    void Animate(float elapsed) override;
};

class LocalScaleUpdatable final : public Targeting<Engine::SceneObject, CurveUpdatable> {
public:
    static void Describe(Engine::TypeBuilder<LocalScaleUpdatable>& type);

    void SetInitScale();
    void SetInitScaleSelf();

    Engine::Vec3 initScale{1}, scale0{1}, scale1{1};

private:
    void Animate(float elapsed) override;
};

class RectSizeUpdatable final : public Targeting<Engine::AnchoredRect, CurveUpdatable> {
public:
    static void Describe(Engine::TypeBuilder<RectSizeUpdatable>& type);

    void SaveToStart() { scale0 = SetTarget().SizeDelta(); }
    void SaveToEnd() { scale1 = SetTarget().SizeDelta(); }

    Engine::Vec2 scale0{1}, scale1{1};

private:
    void Animate(float elapsed) override;
};

/// `SpinUpdatable: [0, 0.5, 0]`, in turns a second about the target's own axes.
class SpinUpdatable final : public Targeting<Engine::SceneObject, UpdatableMonobehaviour> {
public:
    static void Describe(Engine::TypeBuilder<SpinUpdatable>& type);

    void ChangeSpeed(float multiplier) override { speedScale = multiplier; }

    Engine::Vec3 speed;
    /// Up to this much is added to or taken from the speed, once.
    Engine::Vec3 random;
    float speedScale = 1;
    bool isRealtime = false;

private:
    void OnStarted() override;
    void OnUpdate(float, float smoothDeltaTime, float, float) override;

    Engine::Vec3 _realRotationPerSecond;
};

} // namespace OrbPackage
