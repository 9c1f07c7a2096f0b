/*
 * Puts the wardrobe's screens, slots, dialogs and their records into the engine's type registry,
 * one call for each related group. The training and time-boost types supply a static Describe,
 * which names the fields and methods to expose, so a new type of that kind belongs in one of these
 * lists too.
 */
#include "game/screens/lobby/wardrobe/RegisterWardrobe.h"

#include "engine/content/TypeBuilder.h"
#include "game/screens/lobby/wardrobe/EquipBoost.h"
#include "game/screens/lobby/wardrobe/EquipPlayerInfo.h"
#include "game/screens/lobby/wardrobe/EquipScreen.h"
#include "game/screens/lobby/wardrobe/EquipmentTabs.h"
#include "game/screens/lobby/wardrobe/Pickers.h"
#include "game/screens/lobby/wardrobe/TimeBoostShop.h"
#include "game/screens/lobby/wardrobe/Training.h"
#include "game/screens/lobby/wardrobe/UIChaShowcase.h"

namespace OrbPackage::Climbing {

void RegisterWardrobe()
{
    Engine::Register<EquipmentTabs, UIEquipmentTab, UIEquipmentTop>();
    Engine::Register<UIChaShowcase, LinkTouchSpinToCha, UIShowcaseLand>();
    Engine::Register<ItemEffectSlot, EquipItemSlot::RibbonState, EquipItemSlot>();
    Engine::Register<EquipChaSlot, EquipGloveSlot, EquipAccSlot>();
    Engine::Register<EquipScreen, EquipCha, EquipGlove, EquipAcc, EquipPlayerInfo>();
    Engine::Register<EquipBoost, EquipBoostSlot, EquipBoostTimerSlot>();
    // ModalUpgradeItem sits with the training slots because UITrainingSlot opens it after a paid
    // step.
    Engine::Register<UITrainingSlot, UITraining, UIChaStat, ModalUpgradeItem>();
    Engine::Register<UISelectSlot, UIItemSlot, UIItemConsumableSlot, ItemPicker>();
    Engine::Register<UICharacterSelect, UIGloveSelect, UIGloveEquipSelect, UIMiscSelect,
                     UIMiscEquipSelect, UIQuickEquip>();
    // The nested BoostSlot is registered in its own right because UITimeBoostBuy exposes a list of
    // these records as its `_slots` field.
    Engine::Register<UITimeBoostSlot, UITimeBoostBuy::BoostSlot, UITimeBoostBuy>();
    Engine::Register<UITimeBoostBadgeSlot, UITimeBoostBadge::BadgeBoostSlot, UITimeBoostBadge>();
}

} // namespace OrbPackage::Climbing
