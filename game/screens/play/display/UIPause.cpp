/*
 * Sends the pause button and the back key to the menu manager's default back menu, and leaves the
 * climb through an EXIT event. Enabling the other component resumes the game once.
 */
#include "game/screens/play/display/UIPause.h"

#include "engine/content/TypeBuilder.h"
#include "framework/ui/dialogs/PauseGame.h"
#include "framework/ui/flow/FsmEntity.h"
#include "framework/ui/menu/MenuManager.h"

namespace OrbPackage::Climbing {

void UIPause::Describe(Engine::TypeBuilder<UIPause>& type)
{
    type.Method("OnButtonPause", &UIPause::OnButtonPause);
    type.Method("GameExit", &UIPause::GameExit);
}

void UIPause::OnButtonPause()
{
    MenuManager::Instance()->PopDefaultBackEventMenu();
}

void UIPause::GameExit()
{
    FsmEntity::SendEvent("EXIT");
}

void UIForceResume::OnEnabled()
{
    PauseGame::Resume();
}

} // namespace OrbPackage::Climbing
