/*
 * Makes the notice menus known to the engine and subscribes two handlers to the events of Tools.
 * When an item or an area comes up, its handler opens the matching modal and passes the chain's
 * next step along as the callback.
 */
#include "game/screens/play/notices/RegisterNotices.h"

#include "engine/content/TypeBuilder.h"
#include "game/model/Tools.h"
#include "game/screens/play/notices/TripleRewardNotice.h"
#include "game/screens/play/notices/UnlockNotices.h"

namespace OrbPackage::Climbing {
namespace {

void ShowItemNotice(Item* item, Tools::Action next)
{
    // A TrophyGift is an Item too, so it is picked out first; whatever fails the cast gets the
    // ordinary unlock notice.
    if (const auto* gift = item->As<TrophyGift>())
        Notice::Show<ModalTrophyReward>("modalTrophyReward", *gift, std::move(next));
    else
        Notice::Show<ModalItemUnlock>("modalUnlockItem", *item, std::move(next));
}

void ShowAreaNotice(Area* area, Tools::Action next)
{
    Notice::Show<ModalAreaUnlock>("modalUnlockArea", *area, std::move(next));
}

} // namespace

void RegisterNotices()
{
    Engine::Register<ModalItemUnlock, ModalAreaUnlock, ModalUnlockChallenge>();
    Engine::Register<ModalReward, ModalTrophyReward, ModalRandomReward, ModalTripleAReward,
                     ModalTripleSReward>();
    Tools::OnItemNotice.Add(&ShowItemNotice);
    Tools::OnAreaNotice.Add(&ShowAreaNotice);
}

} // namespace OrbPackage::Climbing
