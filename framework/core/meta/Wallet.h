#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/core/Observable.h"
#include "framework/core/meta/Cost.h"

namespace OrbPackage {

/// The holder of the three balances: coins, trophies and gems.
class IWallet {
public:
    virtual ~IWallet() = default;

    virtual ObservableLong& Point() = 0;
    virtual ObservableLong& Point2() = 0;
    virtual ObservableLong& CashPoint() = 0;
};

/// Pays prices from its owner's balances. Without an owner it does nothing and can pay nothing.
/// A wallet that shows a "not enough" dialog of its own names its template; the others show the
/// framework's settings' dialog.
class Wallet {
public:
    /// The player's wallet. Never null; the player record binds it with Init.
    static Wallet* Instance();

    explicit Wallet(IWallet* owner = nullptr, Engine::SceneObject* creditDialog = nullptr)
        : _wallet(owner), _creditDialog(creditDialog)
    {}
    void Init(IWallet* owner) { _wallet = owner; }

    /// Free and None always pass; NotAvailable and RewardAd never do.
    bool IsExistCredit(const Costs& costs) const;
    /// All or nothing.
    bool ConsumeCredit(const Costs& costs);
    /// Unlike in a list, None is refused here.
    bool ConsumeCredit(CostType type, std::int64_t cost);
    void AddCredit(CostType type, std::int64_t cost);
    void AddCredit(const Costs& costs);
    /// Unchecked: a balance may fall below zero.
    void SubCredit(const Costs& costs);

    /// The currency that falls short, gems before trophies before coins; Free when none does.
    CostType GetLackCostType(const Costs& costs) const;
    /// Opens the "not enough" dialog for that currency: a copy of the wallet's own, or else of the
    /// settings' one.
    void PopCreditShopModal(const Costs& costs) const;
    void PopCreditShopModal(std::function<void()> yesCallback, std::function<void()> noCallback,
                            const Costs& costs) const;

private:
    /// Null for a kind that is no currency.
    ObservableLong* BalanceOf(CostType type) const;
    bool CanPay(const Cost& cost) const;

    Engine::Handle<IWallet> _wallet;
    Engine::Handle<Engine::SceneObject> _creditDialog;
};

/// The holder of the day last seen, as an OLE Automation date in local time.
class IDayPass {
public:
    virtual ~IDayPass() = default;

    virtual ObservableDouble& RecentDate() = 0;
};

/// Notices that a new calendar day has begun.
class DayPass {
public:
    static void Init(IDayPass* owner) { _dayPass = owner; }

    /// On a later day than the one last seen: stores the date, raises OnDayPass and gives true.
    static bool CheckAndUpdateDayPass();

    /// With the number of days that passed.
    static inline OrbAction<int> OnDayPass;

private:
    static inline Engine::Handle<IDayPass> _dayPass;
};

} // namespace OrbPackage
