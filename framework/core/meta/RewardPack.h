#pragma once

#include "framework/core/meta/Cost.h"

namespace OrbPackage {

/// Things given together: currencies, items by id, and flags to set.
struct RewardPack {
    static void Describe(Engine::TypeBuilder<RewardPack>& type);

    std::string id;
    Costs goodCost;
    std::vector<std::string> itemId;
    std::vector<std::string> flagSetup;
};

/// A reward with numbers whose meaning is up to its user.
struct RewardParamPack : RewardPack {
    static void Describe(Engine::TypeBuilder<RewardParamPack>& type);

    std::vector<int> param;
};

} // namespace OrbPackage
