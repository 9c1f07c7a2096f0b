#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Label.h"
#include "framework/ui/tabs/TabSelect.h"

namespace OrbPackage::Climbing {

/// Says in a word how the climb ended, and whether it beat the stage's record.
class UIResultVerdict final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UIResultVerdict>& type);

private:
    void OnEnabled() override;

    Engine::Handle<Engine::Label> _tVerdict;
    /// A defeat, an Infinity climb without a new record, a triumph.
    TabSelectValue _moodTab;
    Engine::Handle<Engine::SceneObject> _oNewRecord;
};

} // namespace OrbPackage::Climbing
