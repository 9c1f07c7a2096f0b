#pragma once

#include "framework/core/meta/Cost.h"

#include <string>

namespace OrbPackage::Climbing {

/// A prize of the lucky wheel or the random box.
struct RandomReward {
    static void Describe(Engine::TypeBuilder<RandomReward>& type);

    /// Pays the currency, and the item when it is a consumable.
    void GetReward() const;

    Cost _rewardCost;
    std::string _item;
    int _quantity = 0;
};

} // namespace OrbPackage::Climbing
