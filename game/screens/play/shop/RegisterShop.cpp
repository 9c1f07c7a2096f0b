/*
 * Registers the shop's screens, tab bars and dialogs with the engine in a single call.
 */
#include "game/screens/play/shop/RegisterShop.h"

#include "engine/content/TypeBuilder.h"
#include "game/screens/play/shop/ModalBuyCredit.h"
#include "game/screens/play/shop/ModalPurchasedItem.h"
#include "game/screens/play/shop/ShopTabs.h"
#include "game/screens/play/shop/UICredit.h"
#include "game/screens/play/shop/UICreditCoin.h"
#include "game/screens/play/shop/UICreditRhythm.h"

namespace OrbPackage::Climbing {

void RegisterShop()
{
    // A new component of the shop has to be added to one of these lists to be registered here.
    Engine::Register<UICredit, UICreditTab, UICreditTop, UICreditCoin, UICreditRhythm>();
    Engine::Register<ModalBuyCredit, ModalPurchasedItem>();
}

} // namespace OrbPackage::Climbing
