#pragma once

#include "framework/core/UpdatableMonobehaviour.h"
#include "framework/core/meta/Cost.h"
#include "framework/ui/animators/TimedUpdatable.h"

namespace OrbPackage::Climbing {

/// The header with the three balances, whose counters follow the player record while it is enabled.
class UICredit final : public Singleton<UICredit> {
public:
    static void Describe(Engine::TypeBuilder<UICredit>& type);

    /// Sends a shower of the currency from a place on the canvas to its counter, or to `offset`
    /// canvas units below it. Nothing flies in a scene without a header.
    static void FlyToCounter(CostType currency, Engine::Vec3 from, float offset = 0);

    void UpdateCashPoint(std::int64_t val) { _tCashPoint.CountTo(val); }
    void UpdatePoint(std::int64_t val) { _tPoint.CountTo(val); }
    void UpdatePoint2(std::int64_t val) { _tPoint2.CountTo(val); }
    // These show the number at once.
    void ForcedCashPointValue(std::int64_t val) { _tCashPoint.SetNumber(val); }
    void ForcedPointValue(std::int64_t val) { _tPoint.SetNumber(val); }
    void ForcedPoint2Value(std::int64_t val) { _tPoint2.SetNumber(val); }

    void OnButtonBuy();
    void OnButtonGotoShop();
    /// Goes to the shop's page of a currency; see ShopPage.
    void OnButtonGotoShopPage(int page);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    void Fly(const char* effectName, const NumberAnimQuill& counter, Engine::Vec3 from,
             float offset) const;

    NumberAnimQuill _tCashPoint;
    NumberAnimQuill _tPoint;
    NumberAnimQuill _tPoint2;
};

} // namespace OrbPackage::Climbing
