#pragma once

#include "engine/scene/Component.h"
#include "framework/ui/menu/Menu.h"
#include "framework/ui/tabs/TabSelect.h"

namespace OrbPackage::Climbing {

class GameState;

/// The buttons that lead on from the results. Only the first press counts, since the page stays
/// on screen while the next scene loads.
class UIGameResultNext final : public Engine::Component, public IMenuManagerEventHandler {
public:
    static void Describe(Engine::TypeBuilder<UIGameResultNext>& type);

    void UpdateUI(const GameState& game);
    void OnButtonNext();
    void OnButtonNextArea();
    void OnButtonRetry();
    void OnButtonExit();
    void OnBackEvent() override { OnButtonExit(); }

private:
    void OnEnabled() override;

    void LeaveWith(const char* event);

    /// The main button: try again, next stage, next area, finish.
    TabSelectValue _btnState;
    /// A lesser retry button, for when the main one leads on.
    Engine::Handle<Engine::SceneObject> _btnRetry;
    bool _isLeaving = false;
};

/// Whether the climb's area has a stage after this one, and it is open.
bool IsNextStageOpen(const GameState& game);
/// Makes that stage the one to climb. False, changing nothing, when there is none or it is closed.
bool ChooseNextStage(GameState& game);

} // namespace OrbPackage::Climbing
