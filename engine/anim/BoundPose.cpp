/*
 * Carries sampled motion values into scene objects and component fields. The constructor makes one
 * channel for each compiled property and takes its rest value from the scene or from the
 * controller's parameters. A pose then goes through Begin, AddLayer, where a later call overrides
 * an earlier one, and Show. Until Show the values gather in the channels' `building`; Show alone
 * writes to the scene, through PropertyBinding, which passes each value as a Vec4.
 */
#include "engine/anim/BoundPose.h"

#include "engine/content/Content.h"

#include <cstring>

namespace Engine {

using Kind = AnimatedProperty::Kind;

BoundPose::BoundPose(const AnimatorController& controller, SceneObject& root)
{
    const Motions& motions = controller.Compiled();
    // Channels must keep the order of `motions.properties`, because tracks and Value find them by
    // their index in that list.
    for (const AnimatedProperty& property : motions.properties) {
        Channel channel{
            .binding = {property, root}, .kind = property.kind, .isStepped = property.IsStepped()};
        const bool isParameter = property.kind == Kind::Parameter;
        // A parameter has no object to read, so its rest comes from the controller, where `at`
        // throws for an unknown name.
        channel.rest = channel.shown =
            isParameter ? Vec4(controller.Parameters().at(property.name)) : channel.binding.Read();
        channel.fadeStart.fill(channel.rest);
        _channels.push_back(channel);
    }

    for (std::size_t state = 0; state < motions.states.size(); ++state) {
        for (const MotionTrack& track : motions.states[state].tracks) {
            Channel& channel = _channels[track.property];
            channel.parts = channel.parts || track.parts;
            // A property animated by states of both layers ends up with bits 1 | 2 = 3 and takes
            // part in the fades of both.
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
    // `shown` changes only in Show, so a fade that interrupts another starts from the half-blended
    // pose and does not jump.
    for (Channel& channel : _channels)
        channel.fadeStart[layer] = channel.shown;
}

void BoundPose::Begin()
{
    for (Channel& channel : _channels) {
        // Starting from rest is what returns a property to its authored value when no present
        // motion has a track for it.
        channel.building = channel.rest;
        channel.isAnimated = false;
    }
}

void BoundPose::AddLayer(int layer, const Motion& motion, float time, float fade)
{
    for (const MotionTrack& track : motion.tracks) {
        Channel& channel = _channels[track.property];
        const Vec4 value = track.Sample(time) + (track.isOffset ? channel.rest : Vec4());
        // Takes only the parts that the track animates: a track that gives y as 5 turns (1, 2, 3)
        // into (1, 5, 3).
        channel.building = glm::mix(channel.building, value, track.parts);
        channel.isAnimated = true;
    }
    if (fade >= 1)
        return;

    // Covers what any state of the layer animates, not just this motion's tracks, so that a
    // property which only the previous state moved glides back. From a start of 4 to a rest of 0,
    // a fade of 0.25 gives 3.
    for (Channel& channel : _channels) {
        if (channel.isStepped || (channel.layers & (1u << layer)) == 0)
            continue;
        const Vec4 start = channel.fadeStart[layer];
        // A quaternion and its negative are the same rotation. Negating the start when the two
        // point apart makes the blend take the short way round.
        const bool isFarSide =
            channel.kind == Kind::Rotation && glm::dot(start, channel.building) < 0;
        channel.building = Lerp(isFarSide ? -start : start, channel.building, fade);
    }
}

void BoundPose::Show()
{
    for (Channel& channel : _channels) {
        // A channel that has lost its track is written until it matches `building`, then left
        // alone for other code to set. An animated one is written each time, even if its value is
        // unchanged.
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

using Kind = AnimatedProperty::Kind;

SceneObject* FindAnimatedObject(SceneObject& root, std::string_view name)
{
    if (name.empty())
        return &root;
    SceneObject* child = root.FindChild(name);
    return child ? child : root.FindDescendant(name);
}

PropertyBinding::PropertyBinding(const AnimatedProperty& property, SceneObject& root)
    : _kind(property.kind), _partCount(property.PartCount())
{
    if (_kind != Kind::Parameter)
        _object = FindAnimatedObject(root, property.name);
    if (_object && _kind == Kind::Field)
        BindField(property);
}

void PropertyBinding::BindField(const AnimatedProperty& property)
{
    // The first component of a fitting type wins. `_component` is set only on a match, so
    // otherwise IsBound stays false and the leftover `_field` is not used.
    for (const auto& component : _object->Components()) {
        _field = ValueRef::Of(*component);
        if (!_field || !_field.type->IsA(*property.component))
            continue;
        for (const std::string& name : property.fieldPath)
            _field = _field.Field(name);
        _component = component.get();
        return;
    }
}

bool PropertyBinding::IsBound() const
{
    return _object && (_kind != Kind::Field || _component);
}

Vec4 PropertyBinding::Read() const
{
    if (!IsBound())
        return {};
    switch (_kind) {
    case Kind::Position:
        return {_object->LocalPosition(), 0};
    case Kind::Rotation: {
        const Quat& rotation = _object->LocalRotation();
        return {rotation.x, rotation.y, rotation.z, rotation.w};
    }
    case Kind::Euler: {
        // Signed, so that a fade to a rest of -10 degrees does not go round by 350.
        const Vec3 euler = _object->LocalEuler();
        return {DeltaAngle(0, euler.x), DeltaAngle(0, euler.y), DeltaAngle(0, euler.z), 0};
    }
    case Kind::Scale:
        return {_object->LocalScale(), 0};
    case Kind::Active:
        return Vec4(_object->IsActiveSelf());
    default:
        return ReadField();
    }
}

void PropertyBinding::Write(Vec4 value) const
{
    if (!IsBound())
        return;
    switch (_kind) {
    case Kind::Position:
        return _object->SetLocalPosition(value);
    case Kind::Rotation:
        // Blending part by part can leave a quaternion shorter than 1, so it is normalized. The
        // constructor takes w first, whereas Read stores it last.
        return _object->SetLocalRotation(glm::normalize(Quat(value.w, value.x, value.y, value.z)));
    case Kind::Euler:
        return _object->SetLocalEuler(value);
    case Kind::Scale:
        return _object->SetLocalScale(value);
    case Kind::Active:
        return _object->SetActive(value.x != 0);
    default:
        return WriteField(value);
    }
}

Vec4 PropertyBinding::ReadField() const
{
    Vec4 value;
    if (_field.type->kind == TypeKind::Bool)
        value.x = _field.As<bool>();
    else if (_field.type->kind == TypeKind::Int)
        value.x = static_cast<float>(_field.As<int>());
    else
        std::memcpy(&value.x, _field.address, _partCount * sizeof(float));
    return value;
}

void PropertyBinding::WriteField(Vec4 value) const
{
    // Values arrive as floats, so a whole number is rounded, 2.7 to 3, and anything but 0 turns a
    // switch on.
    if (_field.type->kind == TypeKind::Bool)
        _field.As<bool>() = value.x != 0;
    else if (_field.type->kind == TypeKind::Int)
        _field.As<int>() = RoundToInt(value.x);
    else
        std::memcpy(_field.address, &value.x, _partCount * sizeof(float));
    // The value went straight into the component's memory, so the component has to be told.
    _component->OnFieldsWritten();
}

} // namespace Engine
