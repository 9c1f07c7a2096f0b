/*
 * Each frame, a button works out from its own place on the screen which pair of keys it answers
 * to, shows that pair's hint, and passes a key press on to the PressTrigger of the same object. No
 * side is stored, so a button moved across the middle changes its keys on the next frame.
 */
#include "game/screens/play/ready/ClimbKeys.h"

#include "engine/content/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Pointers.h"

namespace OrbPackage::Climbing {
namespace {

using Engine::Key;

constexpr std::array LeftKeys{Key::Left, Key::F};
constexpr std::array RightKeys{Key::Right, Key::J};

} // namespace

void ClimbKeys::Describe(Engine::TypeBuilder<ClimbKeys>& type)
{
    type.Field("_leftHint", &ClimbKeys::_leftHint);
    type.Field("_rightHint", &ClimbKeys::_rightHint);
}

void ClimbKeys::OnFrame()
{
    const Engine::Vec2 center = Engine::AnchoredRect::Of(Owner())->ScreenBounds().Center();
    // A centre at 0.3 of the width takes the left keys; exactly 0.5 counts as right.
    const bool isOnLeft = Engine::Camera::ScreenToViewport({center, 0}).x < 0.5f;
    _leftHint->SetActive(isOnLeft);
    _rightHint->SetActive(!isOnLeft);

    auto* button = Owner().Get<Engine::PressTrigger>();
    for (const Key key : isOnLeft ? LeftKeys : RightKeys) {
        if (Engine::Input::WasPressed(key) && button->IsUsable() &&
            Engine::Pointers::PressTargetAt(center) == &Owner()) {
            button->ShowPress();
            button->Press();
        }
    }
}

void ClimbKeys::OnDisabled()
{
    for (const auto& hint : {_leftHint, _rightHint})
        if (hint)
            hint->SetActive(false);
}

} // namespace OrbPackage::Climbing
