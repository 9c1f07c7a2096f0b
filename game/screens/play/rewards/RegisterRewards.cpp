/*
 * Registers the components of the reward and gift pages with the engine, one call for each group.
 * The base class DailyDraw is not listed, as it is abstract; the wheel and the box name it as
 * their base when they are described.
 */
#include "game/screens/play/rewards/RegisterRewards.h"

#include "engine/content/TypeBuilder.h"
#include "game/screens/play/rewards/DailyDraw.h"
#include "game/screens/play/rewards/RewardTabs.h"
#include "game/screens/play/rewards/UIRewardAds.h"
#include "game/screens/play/rewards/UITrophyReward.h"

namespace OrbPackage::Climbing {

void RegisterRewards()
{
    Engine::Register<UIRewardAds, UIRewardAdsSlot, UIRewardAdsBadge>();
    Engine::Register<UILuckyWheel, UIRandomBox, UIRandomBoxObj, UILuckyWheelBadge,
                     UIRandomBoxBadge>();
    Engine::Register<UIRewardTab, UIGiftTop>();
    Engine::Register<UITrophyReward, UITrophyRewardSlot, UITrophyRewardBadge>();
}

} // namespace OrbPackage::Climbing
