/*
 * Looks up an animator's parameter by name, and sets up looping curves from a numbered preset.
 */
#include "framework/core/util/AnimationExtensions.h"

#include "engine/anim/Animator.h"

namespace OrbPackage {

bool AnimatorExtension::HasParameter(const Engine::Animator* animator, std::string_view name)
{
    return animator->HasParameter(name);
}

Engine::Curve& AnimationCurveExtension::PresetCurve(Engine::Curve& curve, int type)
{
    constexpr int PresetCount = 4;
    curve.wrapAfter = Engine::WrapMode::Loop;
    if (type >= 0 && type < PresetCount) {
        // Types 2 and 3 begin a quarter period early. Type 3 gets the keys (-0.25, 1), (0.25, 0)
        // and (0.75, 1).
        const float start = type < 2 ? 0 : -0.25f;
        const float first = type % 2 == 0 ? 0 : 1;
        curve.keys = {{start, first}, {start + 0.5f, 1 - first}, {start + 1, first}};
    }
    return curve;
}

} // namespace OrbPackage
