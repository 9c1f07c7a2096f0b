#pragma once

#include "engine/scene/Component.h"
#include "framework/ui/tabs/Tab.h"

namespace OrbPackage::Climbing {

/// The pages of the wardrobe, as `GameState::_menuVarSub._equipmentCategory` numbers them.
enum EquipmentPage { CharacterPage = 0, GlovePage = 1, AccessoryPage = 2, BoostPage = 3 };

/// A tab bar of the wardrobe. It shows the chosen page, and saves what was bought or worn when the
/// wardrobe closes.
class EquipmentTabs : public Engine::Component {
public:
    using DescribedRoot = EquipmentTabs;
    static void Describe(Engine::TypeBuilder<EquipmentTabs>& type);

    /// Opens the wardrobe at a page, from anywhere in the lobby.
    static void OpenEquipment(int category);

    void OnCategorySelect(int category);
    void UpdateCategoty(int category) { _stateTab.Select(category); }

private:
    void OnEnabled() override;
    void OnDisabled() override;

    TabGroupValue _stateTab;
};

/// The wardrobe's own bar, and a further one for its header.
class UIEquipmentTab final : public EquipmentTabs {};
class UIEquipmentTop final : public EquipmentTabs {};

} // namespace OrbPackage::Climbing
