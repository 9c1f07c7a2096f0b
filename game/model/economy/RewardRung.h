#pragma once

#include "framework/core/meta/RewardPack.h"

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
