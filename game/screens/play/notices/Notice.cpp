#include "game/screens/play/notices/Notice.h"

#include "engine/content/TypeBuilder.h"

namespace OrbPackage::Climbing {

void Notice::Describe(Engine::TypeBuilder<Notice>& type)
{
    type.Base<AnimatedMenu>();
    type.Method("OnButtonClose", &Notice::OnButtonClose);
}

Notice::Notice()
{
    menuLifeType = MenuLifeType::Instant;
    backControl = MenuBackEventControlType::InvokeBackEvent;
}

void Notice::OnButtonClose()
{
    if (_preventBack || !IsOpen())
        return;
    if (const Callback callback = _callback)
        callback();
    CloseMenu();
}

} // namespace OrbPackage::Climbing
