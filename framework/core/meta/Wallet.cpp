/*
 * Checks prices against the balances of a bound owner, pays them, and opens a dialog for a
 * currency that falls short. BalanceOf turns a cost type into the owner's observable or null, and
 * the checks and changes all go through it. The day check at the end is separate and works on an
 * owner of its own.
 */
#include "framework/core/meta/Wallet.h"

#include "engine/base/DateTime.h"
#include "framework/core/data/Pref.h"
#include "framework/ui/dialogs/MenuModal.h"
#include "framework/ui/menu/MenuManager.h"

namespace OrbPackage {
namespace {

/// Null when nothing is lacking, or the scene shows no screens.
MenuCreditBuyModal* OpenCreditDialog(CostType lacking, const Engine::SceneObject* ownDialog)
{
    MenuManager* manager = MenuManager::Instance();
    if (!manager || lacking == CostType::Free)
        return nullptr;
    if (ownDialog)
        return manager->OpenMenu<MenuCreditBuyModal>(ownDialog);
    const MenuCreditBuyModal* original = PrefOrbPackage::Instance()->notEnoughCreditModal;
    return original ? manager->OpenMenu<MenuCreditBuyModal>(&original->Owner()) : nullptr;
}

} // namespace

Wallet* Wallet::Instance()
{
    static Wallet instance;
    return &instance;
}

bool Wallet::IsExistCredit(const Costs& costs) const
{
    // With an owner bound, an empty list passes, since there is nothing in it that cannot be paid.
    return _wallet && std::ranges::all_of(costs, [this](const Cost& cost) { return CanPay(cost); });
}

bool Wallet::ConsumeCredit(const Costs& costs)
{
    // The check covers the whole list before anything is taken, so a refused payment leaves every
    // balance as it was.
    if (!IsExistCredit(costs))
        return false;
    SubCredit(costs);
    return true;
}

bool Wallet::ConsumeCredit(CostType type, std::int64_t cost)
{
    // CanPay accepts None, so it has to be turned away before the list version is asked.
    return type != CostType::None && ConsumeCredit(Costs{{type, cost}});
}

void Wallet::AddCredit(CostType type, std::int64_t cost)
{
    // Types without a balance are skipped, so a Free entry in a list changes nothing.
    if (ObservableLong* balance = BalanceOf(type))
        balance->SetValue(balance->Value() + cost);
}

void Wallet::AddCredit(const Costs& costs)
{
    for (const Cost& cost : costs)
        AddCredit(cost._type, cost._cost);
}

void Wallet::SubCredit(const Costs& costs)
{
    for (const Cost& cost : costs)
        AddCredit(cost._type, -cost._cost);
}

CostType Wallet::GetLackCostType(const Costs& costs) const
{
    // The outer loop sets the priority: if Point and CashPoint both fall short, CashPoint is given
    // whatever their order in the list. A NotAvailable cost matches none of the three, so it ends
    // as Free and no dialog opens.
    for (CostType type : {CostType::CashPoint, CostType::Point2, CostType::Point})
        for (const Cost& cost : costs)
            if (_wallet && cost._type == type && !CanPay(cost))
                return type;
    return CostType::Free;
}

void Wallet::PopCreditShopModal(const Costs& costs) const
{
    const CostType lacking = GetLackCostType(costs);
    if (MenuCreditBuyModal* dialog = OpenCreditDialog(lacking, _creditDialog))
        dialog->Init(lacking);
}

void Wallet::PopCreditShopModal(std::function<void()> yesCallback, std::function<void()> noCallback,
                                const Costs& costs) const
{
    const CostType lacking = GetLackCostType(costs);
    // If no dialog opens, neither callback is called.
    if (MenuCreditBuyModal* dialog = OpenCreditDialog(lacking, _creditDialog))
        dialog->Init(std::move(yesCallback), std::move(noCallback), lacking);
}

ObservableLong* Wallet::BalanceOf(CostType type) const
{
    if (!_wallet)
        return nullptr;
    switch (type) {
    case CostType::Point:
        return &_wallet->Point();
    case CostType::Point2:
        return &_wallet->Point2();
    case CostType::CashPoint:
        return &_wallet->CashPoint();
    default:
        return nullptr;
    }
}

bool Wallet::CanPay(const Cost& cost) const
{
    if (const ObservableLong* balance = BalanceOf(cost._type))
        return balance->Value() >= cost._cost;
    return cost._type == CostType::Free || cost._type == CostType::None;
}

bool DayPass::CheckAndUpdateDayPass()
{
    if (!_dayPass)
        return false;

    ObservableDouble& recentDate = _dayPass->RecentDate();
    const auto now = Engine::DateTime::Now();
    const int days = now.DaysSince(Engine::DateTime::FromOADate(recentDate.Value()));
    // A clock set back also ends here and leaves the stored date alone.
    if (days <= 0)
        return false;
    // The date is stored first, so a listener that calls this again on the same day gets false.
    recentDate.SetValue(now.ToOADate());
    OnDayPass.Raise(days);
    return true;
}

} // namespace OrbPackage
