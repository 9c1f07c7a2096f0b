/*
 * Overwrites the local scale of the listed bones late in the frame, first with uniform factors and
 * then with per-axis ones.
 */
#include "game/play/rig/BodyScale.h"

#include "engine/content/TypeBuilder.h"

namespace OrbPackage::Climbing {

template <class Scale>
void BodyScale::Target<Scale>::Describe(Engine::TypeBuilder<Target>& type)
{
    type.Field("target", &Target::target);
    type.Field("scale", &Target::scale);
}

void BodyScale::Describe(Engine::TypeBuilder<BodyScale>& type)
{
    type.Field("scaleTarget", &BodyScale::scaleTarget);
    type.Field("nonuniformScaleTarget", &BodyScale::nonuniformScaleTarget);
}

void BodyScale::OnLateFrame()
{
    for (const auto& [target, scale] : scaleTarget)
        target->SetLocalScale(Engine::Vec3(scale));
    // Runs second, so a bone in both lists ends up with its per-axis scale.
    for (const auto& [target, scale] : nonuniformScaleTarget)
        target->SetLocalScale(scale);
}

} // namespace OrbPackage::Climbing
