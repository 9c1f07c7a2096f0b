/*
 * Fills four price displays once at the start, and runs a screen of buttons that change flags and
 * balances. That screen is itself the owner its Flag and Wallet are bound to, so a press goes
 * through one of the two and ends in the component's own fields. A balance is redrawn by the
 * observer added to it while the component is enabled. The flags are a plain list that reports no
 * change, so the button methods redraw them by hand.
 */
#include "framework/samples/SampleWallet.h"

#include "engine/content/TypeBuilder.h"

#include <fmt/format.h>

namespace OrbPackage::Sample {

void SampleMenuCostUI::Describe(Engine::TypeBuilder<SampleMenuCostUI>& type)
{
    type.Field("cost", &SampleMenuCostUI::cost);
    type.Field("costText", &SampleMenuCostUI::costText);
    type.Field("costTextMesh", &SampleMenuCostUI::costTextMesh);
    type.Field("cost2", &SampleMenuCostUI::cost2);
    type.Field("costText2", &SampleMenuCostUI::costText2);
    type.Field("costTextMesh2", &SampleMenuCostUI::costTextMesh2);
    type.Field("cost3", &SampleMenuCostUI::cost3);
    type.Field("costText3", &SampleMenuCostUI::costText3);
    type.Field("costTextMesh3", &SampleMenuCostUI::costTextMesh3);
    type.Field("cost4", &SampleMenuCostUI::cost4);
    type.Field("costText4", &SampleMenuCostUI::costText4);
    type.Field("costTextMesh4", &SampleMenuCostUI::costTextMesh4);
}

void SampleMenuCostUI::OnStarted()
{
    // Each row ties a price to its two displays by reference, so nothing is copied. A fifth price
    // needs a row here as well as its three fields in Describe.
    const std::tuple<const Cost&, const CostText&, const CostTextMesh&> shown[] = {
        {cost, costText, costTextMesh},
        {cost2, costText2, costTextMesh2},
        {cost3, costText3, costTextMesh3},
        {cost4, costText4, costTextMesh4}};
    for (const auto& [price, text, mesh] : shown) {
        text.SetCost(price);
        mesh.SetCost(price);
    }
}

void SampleMenuFlagWallet::Describe(Engine::TypeBuilder<SampleMenuFlagWallet>& type)
{
    type.Field("flagList", &SampleMenuFlagWallet::flagList);
    type.Field("cashText", &SampleMenuFlagWallet::cashText);
    type.Field("pointText", &SampleMenuFlagWallet::pointText);
    type.Field("cash", &SampleMenuFlagWallet::cash);
    type.Field("point", &SampleMenuFlagWallet::point);
    type.Field("point2", &SampleMenuFlagWallet::point2);
    type.Field("flags", &SampleMenuFlagWallet::flags);
    type.Field("creditDialog", &SampleMenuFlagWallet::creditDialog);
    type.Field("fCount", &SampleMenuFlagWallet::fCount);
    type.Method("OnButtonAddFlag", &SampleMenuFlagWallet::OnButtonAddFlag);
    type.Method("OnButtonSubFlag", &SampleMenuFlagWallet::OnButtonSubFlag);
    type.Method("OnButtonAddCash", &SampleMenuFlagWallet::OnButtonAddCash);
    type.Method("OnButtonAddPoint", &SampleMenuFlagWallet::OnButtonAddPoint);
    type.Method("OnButtonSubCash", &SampleMenuFlagWallet::OnButtonSubCash);
    type.Method("OnButtonSubPoint", &SampleMenuFlagWallet::OnButtonSubPoint);
}

void SampleMenuFlagWallet::OnEnabled()
{
    // Both are made anew at each enabling, so the wallet is given the creditDialog that is set at
    // that moment.
    _flag = Flag(this);
    _wallet = Wallet(this, creditDialog);
    cash.Add(this, &SampleMenuFlagWallet::DrawCash);
    point.Add(this, &SampleMenuFlagWallet::DrawPoint);
    DrawFlags();
}

void SampleMenuFlagWallet::OnDisabled()
{
    // Undoes the two Add calls of OnEnabled, so that enabling again does not add the draw methods
    // on top of the old ones.
    cash.RemoveAllOf(this);
    point.RemoveAllOf(this);
}

void SampleMenuFlagWallet::OnButtonAddFlag()
{
    // The first press sets the flag to 0, which is no flag at all.
    _flag.SetFlag(fmt::format("f-{}", flags.size()), fCount);
    ++fCount;
    DrawFlags();
}

void SampleMenuFlagWallet::OnButtonSubFlag()
{
    // The key is copied into a string of its own, which stays valid while the entry it came from
    // is removed.
    if (!flags.empty())
        _flag.RemoveFlag(std::string(flags.front().key));
    DrawFlags();
}

void SampleMenuFlagWallet::Spend(CostType type)
{
    // The price is one Step, 100 of the given credit. If ConsumeCredit answers false, the same
    // price goes on to the dialog.
    const Costs price{{type, Step}};
    if (!_wallet.ConsumeCredit(price))
        _wallet.PopCreditShopModal(price);
}

void SampleMenuFlagWallet::DrawFlags()
{
    if (!flagList)
        return;
    // A single flag f-0 of value 2 gives "Flag Count 1" and below it " f-0 : 2".
    std::string text = fmt::format("Flag Count {0}", flags.size());
    for (const FlagEntity& flag : flags)
        text += fmt::format("\n {0} : {1}", flag.key, flag.value);
    flagList->SetText(std::move(text));
}

void SampleMenuFlagWallet::DrawCash(std::int64_t balance)
{
    if (cashText)
        cashText->SetText(fmt::format("CASH : {0}", balance));
}

void SampleMenuFlagWallet::DrawPoint(std::int64_t balance)
{
    if (pointText)
        pointText->SetText(fmt::format("POINT : {0}", balance));
}

} // namespace OrbPackage::Sample
