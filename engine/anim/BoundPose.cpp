#include "engine/anim/BoundPose.h"

#include "engine/content/Content.h"

namespace Engine {

using Kind = AnimatedProperty::Kind;

BoundPose::BoundPose(const AnimatorController& controller, SceneObject& root)
{
    const Motions& motions = controller.Compiled();
    for (const AnimatedProperty& property : motions.properties) {
        Channel channel{
            .binding = {property, root}, .kind = property.kind, .isStepped = property.IsStepped()};
        const bool isParameter = property.kind == Kind::Parameter;
        channel.rest = channel.shown =
            isParameter ? Vec4(controller.Parameters().at(property.name)) : channel.binding.Read();
        channel.fadeStart.fill(channel.rest);
        _channels.push_back(channel);
    }

    for (std::size_t state = 0; state < motions.states.size(); ++state) {
        for (const MotionTrack& track : motions.states[state].tracks) {
            Channel& channel = _channels[track.property];
            channel.parts = channel.parts || track.parts;
            channel.layers |= 1u << controller.States()[state].layer;
            if (!track.isOptional && channel.kind != Kind::Parameter && !channel.binding.IsBound())
                Content::ReportMissing("animated object",
                                       controller.Name() + ": " +
                                           motions.properties[track.property].name);
        }
    }
}

void BoundPose::StartFade(int layer)
{
    for (Channel& channel : _channels)
        channel.fadeStart[layer] = channel.shown;
}

void BoundPose::Begin()
{
    for (Channel& channel : _channels) {
        channel.building = channel.rest;
        channel.isAnimated = false;
    }
}

void BoundPose::AddLayer(int layer, const Motion& motion, float time, float fade)
{
    for (const MotionTrack& track : motion.tracks) {
        Channel& channel = _channels[track.property];
        const Vec4 value = track.Sample(time) + (track.isOffset ? channel.rest : Vec4());
        channel.building = glm::mix(channel.building, value, track.parts);
        channel.isAnimated = true;
    }
    if (fade >= 1)
        return;

    for (Channel& channel : _channels) {
        if (channel.isStepped || (channel.layers & (1u << layer)) == 0)
            continue;
        const Vec4 start = channel.fadeStart[layer];
        const bool isFarSide =
            channel.kind == Kind::Rotation && glm::dot(start, channel.building) < 0;
        channel.building = Lerp(isFarSide ? -start : start, channel.building, fade);
    }
}

void BoundPose::Show()
{
    for (Channel& channel : _channels) {
        if (!channel.isAnimated && channel.building == channel.shown)
            continue;
        channel.shown = channel.building;
        // Angles that are read back from a rotation can come out as another triple.
        const bool isWhole = glm::all(channel.parts) || channel.kind == Kind::Euler;
        channel.binding.Write(isWhole
                                  ? channel.shown
                                  : glm::mix(channel.binding.Read(), channel.shown, channel.parts));
    }
}

} // namespace Engine
