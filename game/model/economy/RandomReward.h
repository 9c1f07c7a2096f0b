#pragma once

#include "framework/core/meta/Cost.h"
#include "framework/core/meta/Mission.h"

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

/// A rung of the advertisement ladder is a RewardParamPack. The flag that its id names holds its
/// state, and its two numbers are its wait and the persistent timer that counts the wait.
namespace OrbPackage::Climbing::RewardRung {

enum State { NotStarted, Waiting, Ready, Taken };

inline int WaitSeconds(const RewardParamPack& rung)
{
    return rung.param.at(0);
}

inline int TimerId(const RewardParamPack& rung)
{
    return rung.param.at(1);
}

} // namespace OrbPackage::Climbing::RewardRung
