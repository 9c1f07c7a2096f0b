#pragma once

#include "engine/base/Curve.h"
#include "engine/render/Gradient.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/WorldLabel.h"
#include "framework/core/UpdatableMonobehaviour.h"

namespace OrbPackage {

/// Animates one property by the time since it was enabled.
class TimedUpdatable : public UpdatableMonobehaviour {
public:
    static void Describe(Engine::TypeBuilder<TimedUpdatable>& type);

    float timeScale = 1;
    bool isRealtime = false;
    bool isRandomStart = false;

protected:
    virtual void Animate(float elapsed) = 0;
    /// How late a random start may be, in seconds.
    virtual float RandomStartRange() const { return 1; }
    void DoOnEnable() override;

    float _startTime = 0;

private:
    void OnUpdate(float, float, float currentTime, float currentRealTime) final;
};

/// Reads that time through a curve. `preset: 0` stands for the smooth looping wave of that type in
/// AnimationCurveExtension::PresetCurve.
class CurveUpdatable : public TimedUpdatable {
public:
    static void Describe(Engine::TypeBuilder<CurveUpdatable>& type);

    void PresetCurve(int type);
    void PresetCurve0() { PresetCurve(0); }
    void PresetCurve1() { PresetCurve(1); }
    void PresetCurve2() { PresetCurve(2); }
    void PresetCurve3() { PresetCurve(3); }

    Engine::Curve animCurve;

private:
    float RandomStartRange() const override { return animCurve.EndTime(); }
};

/// Gives an animator a `target`: an object or a component, which is its own unless authored.
template <class Target, class Base>
class Targeting : public Base {
public:
    static void Describe(Engine::TypeBuilder<Targeting>& type)
    {
        type.template Base<Base>();
        type.Field("target", &Targeting::target);
    }

    /// Fills an empty target.
    Target& SetTarget()
    {
        if (!target) {
            if constexpr (std::is_same_v<Target, Engine::SceneObject>)
                target = &this->Owner();
            else
                target = this->Owner().template Get<Target>();
        }
        return *target;
    }

    std::string FindContentProblem() const override
    {
        const bool hasTarget = target || std::is_same_v<Target, Engine::SceneObject> ||
                               this->Owner().template Get<Target>();
        return hasTarget ? "" : "this animator has no target, and its object has none for it";
    }

    Engine::Handle<Target> target;
};

// Animators that tint their targets from a gradient. They differ in where they read it.

template <class Target, class Base>
class ColorUpdatable : public Targeting<Target, Base> {
public:
    static void Describe(Engine::TypeBuilder<ColorUpdatable>& type)
    {
        type.template Base<Targeting<Target, Base>>();
        type.Field("colorGradient", &ColorUpdatable::colorGradient);
    }

    Engine::Gradient colorGradient;

protected:
    virtual float GradientPosition(float time) const = 0;

private:
    void Animate(float elapsed) override
    {
        const float position = GradientPosition(elapsed * this->timeScale);
        this->SetTarget().SetTint(colorGradient.Evaluate(position));
    }
};

class ImageColorUpdatable final : public ColorUpdatable<Engine::Image, CurveUpdatable> {
    float GradientPosition(float time) const override
    {
        return std::fmod(animCurve.Evaluate(time), 1.0f);
    }
};

class SpriteColorUpdatable final : public ColorUpdatable<Engine::SpriteRenderer, CurveUpdatable> {
    float GradientPosition(float time) const override { return animCurve.Evaluate(time); }
};

/// Runs through the gradient once a second.
template <class Text>
class ColorCycleUpdatable : public ColorUpdatable<Text, TimedUpdatable> {
    float GradientPosition(float time) const override { return std::fmod(time, 1.0f); }
};

class TextColorUpdatable final : public ColorCycleUpdatable<Engine::Label> {};
class QuillUIColorUpdatable final : public ColorCycleUpdatable<Engine::Label> {};
class QuillTextColorUpdatable final : public ColorCycleUpdatable<Engine::Label> {};
class TextMeshColorUpdatable final : public ColorCycleUpdatable<Engine::WorldLabel> {};
class QuillColorUpdatable final : public ColorCycleUpdatable<Engine::WorldLabel> {};

/// Each target is `timeInterval` ahead of the one before it.
template <class Target>
class ColorWaveUpdate : public CurveUpdatable {
public:
    static void Describe(Engine::TypeBuilder<ColorWaveUpdate>& type)
    {
        type.template Base<CurveUpdatable>();
        type.Field("targets", &ColorWaveUpdate::targets);
        type.Field("colorGradient", &ColorWaveUpdate::colorGradient);
        type.Field("timeInterval", &ColorWaveUpdate::timeInterval);
    }

    std::vector<Engine::Handle<Target>> targets;
    Engine::Gradient colorGradient;
    float timeInterval = 0.1f;

private:
    void Animate(float elapsed) override
    {
        for (std::size_t i = 0; i < targets.size(); ++i) {
            const float lead = timeInterval * static_cast<float>(i);
            const float position = lead + animCurve.Evaluate(elapsed + lead) * timeScale;
            targets[i]->SetTint(colorGradient.Evaluate(std::fmod(position, 1.0f)));
        }
    }
};

class ImageColorWaveUpdate final : public ColorWaveUpdate<Engine::Image> {};
class SpriteColorWaveUpdate final : public ColorWaveUpdate<Engine::SpriteRenderer> {};

/// A label that counts to each new number, in real time. Content may write just the label.
class NumberAnimText {
public:
    static void Describe(Engine::TypeBuilder<NumberAnimText>& type);

    ~NumberAnimText() { _tween.Kill(); }

    std::int64_t Number() const { return _number; }
    /// The first number ever is shown at once.
    void CountTo(std::int64_t number);
    /// Shows it at once, and ends any count.
    void SetNumber(std::int64_t number);

    void DisplayNum() const;
    void CountingAnim();

    Engine::Handle<Engine::Label> text;
    /// From a thousand on, shows the short form: "2.5K".
    bool isFormatted = false;
    /// A pattern for Engine::Format; empty for plain digits.
    std::string stringFormat;
    /// Seconds before a count begins.
    float delay = 0;

private:
    std::int64_t _number = 0;
    std::int64_t _currentNum = 0;
    bool _isInited = false;
    Engine::Tween _tween;
};

using NumberAnimQuill = NumberAnimText;

} // namespace OrbPackage
