#include "framework/ui/touch/TouchHandler.h"

#include "engine/content/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Pointers.h"
#include "framework/ui/widgets/MarkerUICamera.h"

namespace OrbPackage {
namespace {

using Engine::Vec2;
using Engine::Input::FingerEvent;

/// World units.
constexpr float LongestTapTravel = 0.2f;
constexpr float TapReach = 1000;

Vec2 ToWorld(Vec2 screenPoint)
{
    const Engine::Camera* camera = MarkerUICamera::FindCamera();
    return camera ? Vec2(camera->ScreenToWorld({screenPoint, 0})) : screenPoint;
}

} // namespace

void TouchHandler::Describe(Engine::TypeBuilder<TouchHandler>& type)
{
    type.Field("touchOverUI", &TouchHandler::touchOverUI);
    type.Field("touchExceptTag", &TouchHandler::touchExceptTag);
}

void TouchHandler::OnFrame()
{
    for (const Engine::Input::Event& input : Engine::Input::Events()) {
        const auto* event = std::get_if<FingerEvent>(&input);
        if (!event || (_finger && event->finger != *_finger))
            continue;
        if (event->kind == FingerEvent::Kind::Down)
            Press(*event);
        else if (_finger && event->kind == FingerEvent::Kind::Move)
            OnTouchMove.Raise(ToWorld(event->position));
        else if (_finger)
            Release(*event);
    }
}

void TouchHandler::Press(const FingerEvent& event)
{
    const std::vector<Engine::SceneObject*> elements = Engine::Pointers::ObjectsAt(event.position);
    const bool isExcepted =
        !touchExceptTag.empty() &&
        std::ranges::count(elements, touchExceptTag, &Engine::SceneObject::Tag) > 0;
    if (isExcepted || (!touchOverUI && !elements.empty()))
        return;
    _finger = event.finger;
    _objTouchStart = elements.empty();
    _touchStartPos = ToWorld(event.position);
    OnTouchBegin.Raise(_touchStartPos);
}

void TouchHandler::Release(const FingerEvent& event)
{
    _finger.reset();
    const Vec2 point = ToWorld(event.position);
    if (event.kind == FingerEvent::Kind::Up && _objTouchStart &&
        glm::distance(point, _touchStartPos) < LongestTapTravel)
        SendTouchEvent(event.position);
    OnTouchEnd.Raise(point);
}

void TouchHandler::SendTouchEvent(Vec2 screenPoint)
{
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera)
        return;
    if (const auto hit = Engine::Physics::CastRay(camera->ScreenToRay(screenPoint), TapReach))
        OnTouchGameObject.Raise(&hit->collider->Owner());
}

} // namespace OrbPackage
