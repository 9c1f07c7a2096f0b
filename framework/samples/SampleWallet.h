#pragma once

#include "engine/ui/Label.h"
#include "framework/core/Observable.h"
#include "framework/core/meta/Cost.h"
#include "framework/core/meta/Flag.h"
#include "framework/core/meta/Wallet.h"

// Prices, flags and balances on their own: these demos keep everything in their own fields, so
// the player's record is never touched.

namespace OrbPackage::Sample {

/// Shows four authored prices, each as an icon beside a label and as one label with the icon
/// inline.
class SampleMenuCostUI final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SampleMenuCostUI>& type);

    Cost cost, cost2, cost3, cost4;
    CostText costText, costText2, costText3, costText4;
    CostTextMesh costTextMesh, costTextMesh2, costTextMesh3, costTextMesh4;

private:
    void OnStarted() override;
};

/// The owner of its own flags and balances, with a Flag and a Wallet bound to itself while it is
/// enabled. Spending more than a balance opens `creditDialog`, the sample's own dialog.
class SampleMenuFlagWallet final : public Engine::Component, public IFlag, public IWallet {
public:
    static void Describe(Engine::TypeBuilder<SampleMenuFlagWallet>& type);

    static constexpr std::int64_t Step = 100;

    void OnButtonAddFlag();
    void OnButtonSubFlag();
    void OnButtonAddCash() { _wallet.AddCredit(CostType::CashPoint, Step); }
    void OnButtonAddPoint() { _wallet.AddCredit(CostType::Point, Step); }
    void OnButtonSubCash() { Spend(CostType::CashPoint); }
    void OnButtonSubPoint() { Spend(CostType::Point); }

    std::vector<FlagEntity>& FlagArray() override { return flags; }
    ObservableLong& Point() override { return point; }
    ObservableLong& Point2() override { return point2; }
    ObservableLong& CashPoint() override { return cash; }
    Wallet& OwnWallet() { return _wallet; }

    Engine::Handle<Engine::Label> flagList;
    Engine::Handle<Engine::Label> cashText;
    Engine::Handle<Engine::Label> pointText;
    ObservableLong cash, point, point2;
    std::vector<FlagEntity> flags;
    /// The template of the not-enough-credit dialog that this wallet opens.
    Engine::Handle<Engine::SceneObject> creditDialog;
    int fCount = 0;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void Spend(CostType type);
    void DrawFlags();
    void DrawCash(std::int64_t balance);
    void DrawPoint(std::int64_t balance);

    Flag _flag;
    Wallet _wallet;
};

} // namespace OrbPackage::Sample
