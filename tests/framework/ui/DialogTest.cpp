/*
 * Drives modal dialogs, the shop prompt, the pause count and the toaster on a test screen. SetUp
 * registers the shop dialog, writes the content that the dialogs are loaded from and shows a
 * toaster. The tests then open dialogs, step time with RunFor or RunFrames and compare the
 * recorded answers, the open screens and the pause state. Dialogs share one pause depth and one
 * clock scale, so several tests check that closing one leaves the pauses of others alone.
 */
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/scene/Scene.h"
#include "framework/core/data/ObjectDictionary.h"
#include "framework/core/data/Pref.h"
#include "framework/core/meta/Wallet.h"
#include "framework/ui/dialogs/MenuModal.h"
#include "framework/ui/dialogs/ToasterMessage.h"
#include "tests/support/ScreenTest.h"

namespace OrbPackage {
namespace {

// Writes down which shop the base class chose instead of going there. The string is static, so it
// can be read after the dialog has closed.
class ShopDialog final : public MenuCreditBuyModal {
public:
    static inline std::string shopsVisited;

private:
    void MoveToCashPointShop() override { shopsVisited += "gems "; }
    void MoveToPointShop() override { shopsVisited += "coins "; }
};

// Hands out the same untouched counter for each currency, so a price of 5 is too high in any of
// them.
struct EmptyPurse final : Engine::Object, IWallet {
    ObservableLong& Point() override { return nothing; }
    ObservableLong& Point2() override { return nothing; }
    ObservableLong& CashPoint() override { return nothing; }

    ObservableLong nothing;
};

class DialogTest : public Testing::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        Engine::Register<ShopDialog>();
        WriteContent("Menu/shop.yaml", "{Group: {}, ShopDialog: {menuTarget: {fade: $.}}}");
        WriteContent("Menu/modal.yaml", R"(
Rect: Stretch
Group: {}
ModalNormal: {menuTarget: {fade: $.}, timePauseOnEnable: true, yesButton: $Yes, noButton: $No}
children:
  Yes: {Rect: {size: 100}, Button: {}}
  No: {Rect: {y: -200, size: 100}, Button: {}})");
        WriteContent("Object/All.yaml", "{asset: ObjProvider, ObjList: {modal: Menu/modal}}");
        ObjectDictionary::Init();
        // Looked up after Menu/shop.yaml is written and ShopDialog is registered, because the file
        // names that type.
        PrefOrbPackage::Instance()->notEnoughCreditModal =
            Engine::Content::Find<ShopDialog>("Menu/shop");
        ShowScreens(R"(
  Toaster:
    ToasterMessage: {storeAnchor: $Store, displayAnchor: $Shown, msgPrefab: $Toast}
    children:
      Store: {active: false}
      Shown: {}
      Kit: {active: false, children: {Toast: {Label: {}, ToasterMessageWithImageText: {msgTextMesh: $.}}}})");
    }

    // Each callback adds its letter to the answers, so a callback that ran twice would show as
    // "yy" and a mixed one as "yn".
    ModalNormal* Ask()
    {
        return ModalNormal::Show({.yesCaption = "yes",
                                  .yesCallback = [this] { answers += 'y'; },
                                  .noCallback = [this] { answers += 'n'; }});
    }

    // Returns "-" when no toast is on display, so that gaps show up when the results are strung
    // together.
    std::string ShownToast()
    {
        return Named("Shown").ChildCount() > 0
                   ? Named("Shown").GetInChildren<Engine::Label>()->Text()
                   : "-";
    }

    std::string answers;
};

TEST_F(DialogTest, OnlyTheFirstAnswerCounts)
{
    // A handle rather than a plain pointer, because the dialog is gone by the end and the test
    // asks whether it still exists.
    const Engine::Handle<ModalNormal> dialog = Ask();
    RunFor(1);
    // No caption was given for the second button, so it is hidden even though it has a callback.
    EXPECT_FALSE(Named("No").IsActive());
    Tap(At("Yes"));
    Tap(At("Yes"));
    dialog->OnBackEvent();
    RunFor(1);
    EXPECT_EQ(answers, "y");
    EXPECT_FALSE(dialog);
    EXPECT_EQ(Engine::Clock::TimeScale(), 1);
}

TEST_F(DialogTest, OfTwoCopiesTheOneThatWasAnsweredCloses)
{
    const ModalNormal* lower = Ask();
    const ModalNormal* upper = Ask();
    PressKey(Engine::Key::Back);
    EXPECT_EQ(answers, "n");
    EXPECT_TRUE(lower->IsOpen());
    EXPECT_FALSE(upper->IsOpen());
    RunFor(1);
    // Two dialogs held two pauses; once the answered one has finished closing, the hold of the
    // lower one remains.
    EXPECT_EQ(PauseGame::GetPauseDepth(), 1);
}

TEST_F(DialogTest, GameIsPausedExactlyWhileADialogShowsWhateverIsDoneToThem)
{
    // The fixed seed repeats the same moves in each run, so a round number in a failure message
    // can be reached again.
    Engine::Random random(7);
    for (int round = 0; round < 3000; ++round) {
        // Searched anew in each round, since the moves below destroy and close dialogs and a kept
        // pointer could dangle.
        const std::vector<Menu*> dialogs = Engine::FindComponents<Menu>();
        Menu* any = dialogs.empty() ? nullptr : dialogs[random.Range(0, int(dialogs.size()))];
        // The upper bound is exclusive. Without a dialog only the opening moves 0 and 1 can be
        // drawn; otherwise 5, 6 and 7 all mean CloseMenu.
        const int move = any ? random.Range(0, 8) : random.Range(0, 2);
        if (move < 2)
            manager->OpenMenu(move == 0 ? "modal" : "shop");
        else if (move == 2)
            any->Open();
        else if (move == 3)
            any->Disable();
        else if (move == 4)
            any->Owner().Destroy();
        else
            any->CloseMenu();
        // With few or no frames in between, the next move meets dialogs that are still opening or
        // closing.
        RunFrames(random.Range(0, 8));

        const auto shown = std::ssize(Engine::FindComponents<Menu>());
        ASSERT_EQ(PauseGame::GetPauseDepth(), shown) << "round " << round;
        ASSERT_EQ(PauseHold::InForce(), shown) << "round " << round;
        ASSERT_EQ(Engine::Clock::TimeScale(), shown > 0 ? 0 : 1);
    }
}

TEST_F(DialogTest, EndingAllPausesIsAnnouncedAndVoidsTheHolds)
{
    std::vector<bool> heard;
    PauseGame::OnGamePause.Add(manager.Get(), [&](bool isPaused) { heard.push_back(isPaused); });
    Engine::Clock::SetTimeScale(0.5f);
    // Nothing is paused yet, so this call must announce nothing: the list heard below starts with
    // the pause that follows.
    PauseGame::StrogResume();
    PauseGame::Pause();
    ModalNormal* dialog = Ask();
    // Ends both the plain pause and the dialog's hold with one announcement, and time returns to
    // the 0.5 set before, not to 1.
    PauseGame::StrogResume();
    EXPECT_EQ(heard, (std::vector{true, false}));
    EXPECT_EQ(Engine::Clock::TimeScale(), 0.5f);
    EXPECT_EQ(PauseHold::InForce(), 0);

    PauseGame::Pause();
    // The dialog's hold is already void, so disabling it must not use up the new pause taken just
    // above.
    dialog->Disable();
    EXPECT_EQ(PauseGame::GetPauseDepth(), 1);
}

TEST_F(DialogTest, WalletLeadsToTheShopOfTheLackingCurrencyOnce)
{
    EmptyPurse purse;
    const Wallet wallet(&purse);
    for (CostType type : {CostType::Point, CostType::Point2, CostType::CashPoint}) {
        wallet.PopCreditShopModal({{type, 5}});
        EXPECT_EQ(OpenNames(), Names{"shop"});
        MenuCreditBuyModal::Instance()->OnButtonMoveToShop();
        // The second press must add no word. The three currencies together give just two words, so
        // one of them leads to neither shop.
        MenuCreditBuyModal::Instance()->OnButtonMoveToShop();
    }
    // A price of 0 is covered even by an empty purse, so no dialog opens.
    wallet.PopCreditShopModal({{CostType::Point, 0}});
    EXPECT_EQ(ShopDialog::shopsVisited, "coins gems ");
    EXPECT_EQ(OpenNames(), Names{});
}

TEST_F(DialogTest, ToastsKeepTheNewestFourAndTakeTurnsThroughAPause)
{
    // Seven messages come before any frame has run. The repeated "d" takes one turn, and "a" and
    // "b" give way to the newest four: c, d, e, f.
    for (const char* text : {"a", "b", "c", "d", "d", "e", "f"})
        ToasterMessage::PopMessage(text);
    std::string seen = ShownToast();
    RunFor(0.8f);
    PauseGame::Pause();
    // Asks for the toast that is on display at that moment, and it gets no further turn.
    ToasterMessage::PopMessage("c");
    for (int turn = 0; turn < 6; ++turn) {
        seen += ShownToast();
        RunFor(2);
    }
    // The first "-" was read before any frame ran. The other six are read two seconds apart: "f"
    // is still there at two of them, then the display is empty.
    EXPECT_EQ(seen, "-cdeff-");
}

} // namespace
} // namespace OrbPackage
