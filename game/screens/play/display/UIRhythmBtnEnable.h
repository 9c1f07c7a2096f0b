#pragma once

#include "engine/ui/Group.h"
#include "game/screens/play/ready/ClimbKeys.h"

namespace OrbPackage::Climbing {

/// Locks and unlocks the button of one of a song's lanes.
class UIRhythmBtnEnable final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UIRhythmBtnEnable>& type);

    void SetInteractable(bool interactable);

private:
    Engine::Handle<Engine::SceneObject> _effect;
    Engine::Handle<Engine::Group> _canvasGroup;
    Engine::Handle<ClimbKeys> _key;
};

} // namespace OrbPackage::Climbing
