#pragma once

#include "engine/base/Curve.h"

#include <string_view>

namespace Engine {
class Animator;
}

namespace OrbPackage::AnimatorExtension {

bool HasParameter(const Engine::Animator* animator, std::string_view name);

} // namespace OrbPackage::AnimatorExtension

namespace OrbPackage::AnimationCurveExtension {

/// Makes the curve loop, and for types 0 to 3 gives it a smooth wave between 0 and 1 with a period
/// of 1, which starts at the bottom, at the top, halfway up or halfway down.
Engine::Curve& PresetCurve(Engine::Curve& curve, int type);

} // namespace OrbPackage::AnimationCurveExtension
