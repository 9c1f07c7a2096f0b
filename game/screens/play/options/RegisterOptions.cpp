/*
 * Makes the option screens, the bottom bar and the link-dependent component known to the engine,
 * so that content can name these types.
 */
#include "game/screens/play/options/RegisterOptions.h"

#include "engine/content/TypeBuilder.h"
#include "game/screens/play/options/MenuLanguageSelect.h"
#include "game/screens/play/options/ModalExitGame.h"
#include "game/screens/play/options/NeedsLink.h"
#include "game/screens/play/options/UIBottomState.h"
#include "game/screens/play/options/UIOption.h"

namespace OrbPackage::Climbing {

void RegisterOptions()
{
    Engine::Register<UIOption, MenuLanguageSelect, ModalExitGame, UIBottomState, NeedsLink>();
}

} // namespace OrbPackage::Climbing
