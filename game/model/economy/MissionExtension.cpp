#include "game/model/economy/MissionExtension.h"

#include "engine/base/Format.h"
#include "framework/core/meta/Mission.h"
#include "framework/core/meta/Wallet.h"
#include "framework/services/localization/Localization.h"
#include "game/model/Tools.h"

namespace OrbPackage::Climbing::MissionExtension {

bool GetReward(const std::string& id, std::function<void()> shown)
{
    const MissionEntity* mission = MissionEntity::Find(id);
    if (!mission || !Mission::SetRewardGetFlag(id))
        return false;
    Wallet::Instance()->AddCredit(mission->reward.goodCost);
    Tools::CheckAndDisplayUnlockItem(Tools::CheckTrophyAndUnlockItem(), std::move(shown));
    return true;
}

std::string ToDescString(const MissionEntity& mission)
{
    const std::string text = Localization::Get(mission.descID);
    if (Engine::Text::Contains(text, "{0}"))
        return Engine::Format(text, mission.completeStep);
    return mission.completeStep >= 2 ? text + Engine::Format(" ({0})", mission.completeStep) : text;
}

} // namespace OrbPackage::Climbing::MissionExtension
