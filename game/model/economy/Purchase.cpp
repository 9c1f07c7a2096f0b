/*
 * Runs a purchase as a fixed sequence of permission, payment, grant and change mark. Each refusal
 * returns before anything is granted.
 */
#include "game/model/economy/Purchase.h"

#include "framework/core/meta/Wallet.h"
#include "game/model/player/GameCoreState.h"

namespace OrbPackage::Climbing {

Purchase::Result Purchase::Make(bool openShopWhenShort) const
{
    if (stillAllowed && !stillAllowed())
        return Result::NotAllowed;
    Wallet& wallet = *Wallet::Instance();
    if (!wallet.ConsumeCredit(price)) {
        if (openShopWhenShort)
            wallet.PopCreditShopModal(price);
        return Result::ShortOfMoney;
    }
    if (grant)
        grant();
    // Marked after the grant, and also when there is no grant, because the money has changed.
    GameCoreState::MarkChanged();
    return Result::Paid;
}

} // namespace OrbPackage::Climbing
