/*
 * Registers the component and menu types of the play screen with the engine and connects the
 * elimination event to its message.
 */
#include "game/screens/play/display/RegisterDisplay.h"

#include "engine/content/TypeBuilder.h"
#include "game/play/PlayEvents.h"
#include "game/screens/play/display/MenuRetireMessage.h"
#include "game/screens/play/display/MenuTip.h"
#include "game/screens/play/display/ModalInGameExit.h"
#include "game/screens/play/display/UIFeverCombo.h"
#include "game/screens/play/display/UIGameState.h"
#include "game/screens/play/display/UIInfinityProgress.h"
#include "game/screens/play/display/UIJudgeMessge.h"
#include "game/screens/play/display/UIPause.h"
#include "game/screens/play/display/UIPlayerGains.h"
#include "game/screens/play/display/UIPlayerGrade.h"
#include "game/screens/play/display/UIPlayerTrail.h"
#include "game/screens/play/display/UIRhythmGameState.h"
#include "game/screens/play/display/UISpeedProgress.h"
#include "game/screens/play/display/UIVsProgress.h"

namespace OrbPackage::Climbing {

void RegisterDisplay()
{
    Engine::Register<UIGameState, UIRhythmGameState, UIRhythmBtnEnable, UIFeverCombo>();
    Engine::Register<UIJudgeMessge, UIPlayerCoinState, UIPlayerTrophyState, UIPlayerGrade>();
    Engine::Register<UISpeedProgress, UIInfinityProgress, UIInfinityLimitMessage, UIVsProgress>();
    Engine::Register<UIPlayerTrail, UIPause, UIForceResume>();
    Engine::Register<MenuTip, ModalInGameExit, MenuRetireMessage>();
    // Announce is static, so the event can open the message without any display holding a
    // reference to it. It is added after the menu types are registered, so the type is known
    // before the handler can run. Nothing here checks for an earlier call, so a second run of
    // RegisterDisplay would add the handler again.
    PlayEvents::OnRivalEliminated.Add(&MenuRetireMessage::Announce);
}

} // namespace OrbPackage::Climbing
