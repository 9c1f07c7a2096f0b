#include "framework/ui/RegisterInterface.h"

#include "engine/content/TypeBuilder.h"
#include "framework/ui/dialogs/ModalNormal.h"
#include "framework/ui/dialogs/ToasterMessage.h"
#include "framework/ui/effects/RenderSettingGrab.h"
#include "framework/ui/flow/FsmEntity.h"
#include "framework/ui/menu/MenuCoverSceneLoad.h"
#include "framework/ui/menu/MenuImmediatly.h"
#include "framework/ui/menu/MenuManager.h"
#include "framework/ui/menu/MenuWithAnimator.h"

namespace OrbPackage {

void RegisterInterface()
{
    Engine::Register<MenuManager, MenuPanel, MenuCoverSceneLoad>();
    Engine::Register<MenuImmediatlyCommon, MenuWithAnimatorCommon, MenuWithTweenCommon,
                     MenuTweenOpen>();
    Engine::Register<ModalNormal, PauseGame, ToasterMessage, ToasterMessageWithImageText>();
    Engine::Register<FsmEntity, RenderSettingGrab>();
    Engine::Content::AddNameCheck("screen", &MenuManager::IsAuthored);
}

} // namespace OrbPackage
