/*
 * Pairs a named material colour with a gradient, and drives one such pair or a list of them from
 * the update time.
 */
#pragma once

#include "engine/render/Gradient.h"
#include "engine/render/Material.h"
#include "framework/core/UpdatableMonobehaviour.h"

// Components that run a shared material's colours through gradients, `timeScale` times a second.

namespace OrbPackage {

struct ColorEntity {
    static void Describe(Engine::TypeBuilder<ColorEntity>& type);

    void Apply(Engine::Material& material, float cycles) const;

    std::string colorName = "color";
    Engine::Gradient gradient;
};

// Inherits its one colour entry, so the gradient and the name are authored directly on the
// component.
class MatColorAnimation final : public UpdatableMonobehaviour, public ColorEntity {
public:
    static void Describe(Engine::TypeBuilder<MatColorAnimation>& type);

private:
    void OnUpdate(float, float, float currentTime, float) override;

    Engine::Handle<Engine::Material> _mat;
    // Cycles per second: 0.5 makes one pass through the gradient last two seconds.
    float _timeScale = 1;
};

// All entries share one material and one time scale, so their gradients run in phase.
class MatColorsAnimation final : public UpdatableMonobehaviour {
public:
    static void Describe(Engine::TypeBuilder<MatColorsAnimation>& type);

private:
    void OnUpdate(float, float, float currentTime, float) override;

    std::vector<ColorEntity> _colors;
    Engine::Handle<Engine::Material> _mat;
    float _timeScale = 1;
};

} // namespace OrbPackage
