#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/services/localization/LocalizedComponent.h"
#include "game/model/areas/Area.h"

namespace OrbPackage::Climbing {

/// The face of a mode's button in the lobby: the place and stage that its quick start will begin.
/// Its arrows move the mode's recent choice through the unlocked areas.
class UIModeCard final : public LocalizedComponent {
public:
    static void Describe(Engine::TypeBuilder<UIModeCard>& type);

    UIModeCard() : LocalizedComponent(FirstApplied::WhenEnabled) {}

    void OnLocalize() override { UpdateUI(); }
    /// Steps by -1 or 1. At a locked area it says what opens it.
    void OnButtonArea(int step);
    /// Takes a song's next open difficulty, and after the last one the first.
    void OnButtonDifficulty();

private:
    void UpdateUI();
    std::string StageText(const Area& area) const;

    GameType _mode = GameType::Speed;
    Engine::Handle<Engine::Image> _iArea;
    Engine::Handle<Engine::Label> _tArea;
    Engine::Handle<Engine::Label> _tStage;
    Engine::Handle<Engine::SceneObject> _oPrevious;
    /// At most one of these two shows.
    Engine::Handle<Engine::SceneObject> _oNext;
    Engine::Handle<Engine::SceneObject> _oNextLocked;
};

} // namespace OrbPackage::Climbing
