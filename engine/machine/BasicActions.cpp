/*
 * Reads the basic machine actions from content and runs them. OnEnter does the work at once or
 * stores the moment that OnUpdate waits for, and Finish then lets the machine go on. Fields of
 * type MachineValue are looked up through Machine() when the action runs, so they follow the
 * machine's variables.
 */
#include "engine/machine/BasicActions.h"

#include "engine/base/Clock.h"
#include "engine/content/Content.h"
#include "engine/content/FieldPath.h"
#include "engine/content/TypeBuilder.h"
#include "engine/scene/Scene.h"

namespace Engine {

void WaitSeconds::Describe(TypeBuilder<WaitSeconds>& type)
{
    type.Shorthand("seconds");
    type.Field("seconds", &WaitSeconds::_seconds);
    type.Field("realTime", &WaitSeconds::_isRealTime);
    type.Field("event", &WaitSeconds::_event);
}

double WaitSeconds::Now() const
{
    return _isRealTime ? Clock::ExactRealTime() : Clock::ExactTime();
}

void WaitSeconds::OnEnter()
{
    _deadline = Now() + _seconds;
}

void WaitSeconds::OnUpdate()
{
    if (Now() < _deadline)
        return;
    // The machine holds this event until OnUpdate has returned. If it then leads to another state,
    // the one left behind sends no FINISHED.
    SendEvent(_event);
    Finish();
}

void WaitFrames::Describe(TypeBuilder<WaitFrames>& type)
{
    type.Shorthand("frames");
    type.Field("frames", &WaitFrames::_frames);
}

void WaitFrames::OnEnter()
{
    // Entered when the count is 10, `frames: 1` gives 11, so an update in the same frame does not
    // finish it.
    _lastFrame = Clock::FrameCount() + _frames;
}

void WaitFrames::OnUpdate()
{
    if (Clock::FrameCount() >= _lastFrame)
        Finish();
}

void ActivateObject::Describe(TypeBuilder<ActivateObject>& type)
{
    type.Shorthand("object");
    type.Field("object", &ActivateObject::_object);
    type.Field("active", &ActivateObject::_isActive);
}

void ActivateObject::OnEnter()
{
    const Variant& value = _object.Get(Machine());
    // A string is looked up as a path; another kind has to hold the object itself. A missing
    // object is reported, and the action still finishes.
    const bool isPath = KindOf(value) == VariantKind::String;
    if (auto* object = isPath ? FindObjectByPath(ToString(value)) : VariantAs<SceneObject*>(value))
        object->SetActive(_isActive);
    else
        Content::ReportMissing("object", ToString(value));
    Finish();
}

void SetField::Describe(TypeBuilder<SetField>& type)
{
    type.Field("path", &SetField::_path);
    type.Field("value", &SetField::_value);
}

std::string SetField::FindContentProblem() const
{
    return FieldPath::FindProblem(_path);
}

void SetField::OnEnter()
{
    FieldPath::Write(_path, ToString(_value.Get(Machine())));
    Finish();
}

void CompareField::Describe(TypeBuilder<CompareField>& type)
{
    type.Field("path", &CompareField::_path);
    type.Field("is", &CompareField::_comparison);
    type.Field("value", &CompareField::_value);
    type.Field("then", &CompareField::_thenEvent);
    type.Field("else", &CompareField::_elseEvent);
    type.Field("wait", &CompareField::_waits);
}

std::string CompareField::FindContentProblem() const
{
    return FieldPath::FindProblem(_path);
}

void CompareField::OnUpdate()
{
    // OnEnter comes here too, so a comparison that already holds finishes on entry. With _waits a
    // failed one just returns, so _elseEvent is sent only without it.
    const bool holds = FieldPath::Holds(_path, _comparison, ToString(_value.Get(Machine())));
    if (!holds && _waits)
        return;
    SendEvent(holds ? _thenEvent : _elseEvent);
    Finish();
}

void RaiseEvent::Describe(TypeBuilder<RaiseEvent>& type)
{
    type.Shorthand("event");
    type.Field("event", &RaiseEvent::_event);
}

void RaiseEvent::OnEnter()
{
    SendEvent(ToString(_event.Get(Machine())));
    Finish();
}

} // namespace Engine
