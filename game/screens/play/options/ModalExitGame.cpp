/*
 * Runs the quit dialog: Yes quits the application, while the two link buttons open pages whose
 * addresses come from PrefLinks and leave the dialog open.
 */
#include "game/screens/play/options/ModalExitGame.h"

#include "engine/content/TypeBuilder.h"
#include "engine/services/Device.h"
#include "game/screens/PrefLinks.h"

namespace OrbPackage::Climbing {

void ModalExitGame::Describe(Engine::TypeBuilder<ModalExitGame>& type)
{
    // These names are what a button's binding refers to, so renaming a method here means changing
    // the content too.
    type.Method("OnButtonYes", &ModalExitGame::OnButtonYes);
    type.Method("OnButtonNo", &ModalExitGame::OnButtonNo);
    type.Method("OnButtonMoreGame", &ModalExitGame::OnButtonMoreGame);
    type.Method("OnButtonSkyladder", &ModalExitGame::OnButtonSkyladder);
}

void ModalExitGame::Opening()
{
    _pause.Take();
    PausingMenu::Opening();
}

void ModalExitGame::OnButtonYes()
{
    Engine::Device::Current().Quit();
}

void ModalExitGame::OnButtonMoreGame()
{
    Engine::Device::Current().OpenLink(PrefLinks::Instance()->developerPage);
}

void ModalExitGame::OnButtonSkyladder()
{
    Engine::Device::Current().OpenLink(PrefLinks::Instance()->siblingGamePage);
}

} // namespace OrbPackage::Climbing
