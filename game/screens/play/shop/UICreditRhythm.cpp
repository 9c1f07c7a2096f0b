/*
 * Adds 100, 1,000 or 10,000 of `Point2` to the wallet for index 0, 1 or 2, without a price.
 */
#include "game/screens/play/shop/UICreditRhythm.h"

#include "engine/content/TypeBuilder.h"
#include "framework/core/meta/Wallet.h"
#include "game/model/player/GameCoreState.h"

namespace OrbPackage::Climbing {

void UICreditRhythm::Describe(Engine::TypeBuilder<UICreditRhythm>& type)
{
    type.Method("OnButtonBuyItem", &UICreditRhythm::OnButtonBuyItem);
}

void UICreditRhythm::OnButtonBuyItem(int index)
{
    constexpr int Trophies[] = {100, 1'000, 10'000};
    if (index >= 0 && index < std::ssize(Trophies))
        Wallet::Instance()->AddCredit(CostType::Point2, Trophies[index]);
    // Runs for an index outside the table too, when nothing has been added.
    GameCoreState::MarkChanged();
}

} // namespace OrbPackage::Climbing
