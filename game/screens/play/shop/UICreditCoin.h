#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Label.h"

namespace OrbPackage::Climbing {

/// The shop's page of coin packs, which are paid for with gems.
class UICreditCoin final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UICreditCoin>& type);

    /// Asks whether to buy the pack.
    void OnButtonBuyItem(int index);
    /// Buys the pack that was offered last.
    void ActionBuyCoin();

private:
    void OnEnabled() override;

    // One of each for every pack.
    std::vector<Engine::Handle<Engine::SceneObject>> _btnPos;
    std::vector<Engine::Handle<Engine::Label>> _tGood;
    std::vector<Engine::Handle<Engine::Label>> _tCost;

    int _select = 0;
    /// Gems.
    int _cost = 0;
    /// Coins.
    int _good = 0;
};

} // namespace OrbPackage::Climbing
