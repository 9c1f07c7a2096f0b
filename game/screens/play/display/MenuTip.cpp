#include "game/screens/play/display/MenuTip.h"

#include "engine/content/TypeBuilder.h"

namespace OrbPackage::Climbing {

void MenuTip::Describe(Engine::TypeBuilder<MenuTip>& type)
{
    type.Field("_pauseTime", &MenuTip::_pauseTime);
    type.Field("_disableBackProc", &MenuTip::_disableBackProc);
    type.Method("OnButtonClose", &MenuTip::OnButtonClose);
}

void MenuTip::OnButtonClose()
{
    if (!IsOpen())
        return;
    if (const auto callback = _callback)
        callback();
    CloseMenu();
}

void MenuTip::Opening()
{
    PausingMenu::Opening();
    if (_pauseTime)
        _pause.Take();
}

void MenuTip::Closing()
{
    PausingMenu::Closing();
    _pause.Release();
}

void MenuTip::OnBackEvent()
{
    if (!_disableBackProc)
        OnButtonClose();
}

} // namespace OrbPackage::Climbing
