/*
 * Colours a material from the clock: each update turns the current time into a count of cycles,
 * and ColorEntity looks up the gradient at the fraction of the cycle reached. Nothing is
 * accumulated between updates, so components with equal time scales stay in step whenever they
 * were enabled.
 */
#include "framework/ui/effects/MatColorAnimation.h"

#include "engine/content/TypeBuilder.h"

namespace OrbPackage {

void ColorEntity::Describe(Engine::TypeBuilder<ColorEntity>& type)
{
    type.Field("colorName", &ColorEntity::colorName);
    type.Field("gradient", &ColorEntity::gradient);
}

void ColorEntity::Apply(Engine::Material& material, float cycles) const
{
    // Only the fraction counts, so the gradient restarts after each whole cycle: 2.25 cycles reads
    // it at 0.25.
    material.SetColor(colorName, gradient.Evaluate(std::fmod(cycles, 1.0f)));
}

void MatColorAnimation::Describe(Engine::TypeBuilder<MatColorAnimation>& type)
{
    type.Field("gradient", &MatColorAnimation::gradient);
    type.Field("colorName", &MatColorAnimation::colorName);
    type.Field("mat", &MatColorAnimation::_mat);
    type.Field("timeScale", &MatColorAnimation::_timeScale);
}

void MatColorAnimation::OnUpdate(float, float, float currentTime, float)
{
    Apply(*_mat, _timeScale * currentTime);
}

void MatColorsAnimation::Describe(Engine::TypeBuilder<MatColorsAnimation>& type)
{
    type.Field("colors", &MatColorsAnimation::_colors);
    type.Field("mat", &MatColorsAnimation::_mat);
    type.Field("timeScale", &MatColorsAnimation::_timeScale);
}

void MatColorsAnimation::OnUpdate(float, float, float currentTime, float)
{
    for (const ColorEntity& color : _colors)
        color.Apply(*_mat, _timeScale * currentTime);
}

} // namespace OrbPackage
