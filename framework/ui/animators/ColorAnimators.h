/*
 * Tints images, sprites and labels over time by turning elapsed time into a position on a
 * gradient. ColorUpdatable does the shared work for a single target and leaves the position to its
 * subclasses through GradientPosition. ColorWaveUpdate stands apart: it drives a whole list of
 * targets from one curve, each with a head start. The final classes at the ends of both branches
 * mostly just fix the target type.
 */
#pragma once

#include "engine/render/Gradient.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/WorldLabel.h"
#include "framework/ui/animators/TimedUpdatable.h"

// Animators that tint their targets from a gradient. They differ in where they read it.

namespace OrbPackage {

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
    // Receives time that is already multiplied by timeScale, so an override must not scale it
    // again.
    virtual float GradientPosition(float time) const = 0;

private:
    void Animate(float elapsed) override
    {
        // The base class depends on a template parameter, so its members are found only through
        // this.
        const float position = GradientPosition(elapsed * this->timeScale);
        this->SetTarget().SetTint(colorGradient.Evaluate(position));
    }
};

class ImageColorUpdatable final : public ColorUpdatable<Engine::Image, CurveUpdatable> {
    float GradientPosition(float time) const override
    {
        // Wraps around: a curve value of 1.25 reads the gradient at 0.25, and exactly 1 reads its
        // start.
        return std::fmod(animCurve.Evaluate(time), 1.0f);
    }
};

class SpriteColorUpdatable final : public ColorUpdatable<Engine::SpriteRenderer, CurveUpdatable> {
    // Not wrapped, unlike the image version, so a curve that ends at 1 stays on the gradient's
    // end.
    float GradientPosition(float time) const override { return animCurve.Evaluate(time); }
};

/// Runs through the gradient once a second.
template <class Text>
class ColorCycleUpdatable : public ColorUpdatable<Text, TimedUpdatable> {
    // With a timeScale of 2, 0.75 seconds arrive as 1.5 and give 0.5, so the cycle then takes half
    // a second.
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
        // Every entry must be set, since it is dereferenced directly. An empty list does nothing.
        for (std::size_t i = 0; i < targets.size(); ++i) {
            const float lead = timeInterval * static_cast<float>(i);
            // The lead counts twice, in the curve's time and in the position, and timeScale scales
            // the curve's value, not the time. With a curve that returns its input, a timeScale of
            // 1 and 0.5 seconds elapsed, target 3 has a lead of 0.3 and gets 0.3 + 0.8 = 1.1,
            // which wraps to 0.1.
            const float position = lead + animCurve.Evaluate(elapsed + lead) * timeScale;
            targets[i]->SetTint(colorGradient.Evaluate(std::fmod(position, 1.0f)));
        }
    }
};

class ImageColorWaveUpdate final : public ColorWaveUpdate<Engine::Image> {};
class SpriteColorWaveUpdate final : public ColorWaveUpdate<Engine::SpriteRenderer> {};

} // namespace OrbPackage
