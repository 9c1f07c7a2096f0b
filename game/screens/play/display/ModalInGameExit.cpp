/*
 * Pauses the climb as the dialog opens and, when the player leaves or restarts, ends play and
 * sends the matching event to the state machine.
 */
#include "game/screens/play/display/ModalInGameExit.h"

#include "engine/content/TypeBuilder.h"
#include "framework/ui/flow/FsmEntity.h"
#include "game/model/climb/GameState.h"

namespace OrbPackage::Climbing {

void ModalInGameExit::Describe(Engine::TypeBuilder<ModalInGameExit>& type)
{
    type.Method("OnButtonYes", &ModalInGameExit::OnButtonYes);
    type.Method("OnButtonSub", &ModalInGameExit::OnButtonSub);
    type.Method("OnButtonNo", &ModalInGameExit::OnButtonNo);
}

void ModalInGameExit::Opening()
{
    _pause.Take();
    PausingMenu::Opening();
}

void ModalInGameExit::GiveUp(const char* event) const
{
    // Cleared before sending, so that handlers of the event do not see a climb still in play.
    GameState::Instance()->_isPlaying.SetValue(false);
    FsmEntity::SendEvent(event);
}

} // namespace OrbPackage::Climbing
