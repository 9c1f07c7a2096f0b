#pragma once

#include "game/model/items/Item.h"

namespace OrbPackage::Climbing {

/// A boost. A plain one is carried into a single climb; a timed one counts for every climb while
/// its persistent timer runs.
class Consumable final : public Item {
public:
    static void Describe(Engine::TypeBuilder<Consumable>& type);

    Consumable() { _type = ItemType::Consumable; }

    bool _isTimerItem = false;
    int _timerId = 0;
    /// Seconds.
    int _activeDuration = 0;
};

} // namespace OrbPackage::Climbing
