/*
 * Puts the UI widgets on small screens written as YAML, drives them through their public calls or
 * through simulated touches and keys, and checks the resulting positions, visibility and
 * callbacks. Tabs, help pages and the snapping view are built by the screen text itself, while an
 * element list is a plain value that MakeList wires to objects of the screen it has just shown.
 * Expected coordinates follow from the sizes given in the YAML, so the two have to be changed
 * together.
 */
#include "framework/ui/lists/ScrollSnap.h"
#include "framework/ui/lists/UIElementList.h"
#include "framework/ui/tabs/Tab.h"
#include "framework/ui/tabs/TabSelect.h"
#include "framework/ui/widgets/OnButtonAction.h"
#include "tests/support/ScreenTest.h"

namespace OrbPackage {
namespace {

using Engine::AnchoredRect;
using Engine::Vec2;

class WidgetTest : public Testing::ScreenTest {
protected:
    /// A view of 300 by 300 for cells of 100 by 50.
    UIElementList MakeList()
    {
        // Low and High sit on opposite corners of the view, which lets a test use them as the
        // limits of what is visible. Contents hangs from the top left, so lower rows have a more
        // negative y.
        Show(R"(
  Pool: {active: false}
  Kit: {active: false, children: {Cell: {Rect: {anchor: TopLeft, size: [100, 50]}}}}
  View:
    Rect: {size: 300}
    children:
      Low: {Rect: BottomLeft}
      High: {Rect: TopRight}
      Contents:
        Rect: TopLeft
        children: {Shown: {Rect: Stretch}, Hidden: {active: false, Rect: Stretch}})");
        UIElementList list;
        list.spawnPool.poolAnchor = &Named("Pool");
        list.contentsRect = &Get<AnchoredRect>("Contents");
        list.elementRect = &Get<AnchoredRect>("Shown");
        return list;
    }
};

// Selecting 0 puts the marker at A's position plus the offset: (10, 0, 0) + (0, 5, 0) = (10, 5,
// 0).
TEST_F(WidgetTest, TabsOfAGroupShowTheSameEntryOrNone)
{
    Show(R"(
  A: {position: [10, 0, 0], Image: {}}
  B: {position: [20, 0, 0], Image: {}}
  Marker: {}
  Pages: {TabSelect: [$A, null, $B]}
  Tints: {TabImageColor: {targetList: [$A, $B], activeColor: "#ff0000"}}
  Slots: {TabPosition: {targetList: [$A, $B], target: $Marker, offset: [0, 5, 0]}}
  Bar: {TabGroup: [$Pages, $Tints, $Slots]})");
    Get<TabGroup>("Bar").Select(0);
    EXPECT_TRUE(Named("A").IsActive());
    EXPECT_FALSE(Named("B").IsActive());
    EXPECT_EQ(Get<Engine::Image>("A").Tint(), (Engine::Color{1, 0, 0}));
    EXPECT_EQ(Named("Marker").LocalPosition(), Engine::Vec3(10, 5, 0));

    // Index 3 is past the end of the three pages as well as of the two-entry lists. The number is
    // still stored, but the pages and the marker are hidden, the tint returns to the default and
    // the callback fires once.
    int outOfRange = 0;
    Get<Tab>("Pages").Value().OutRangeCallback.Add(canvas, [&] { ++outOfRange; });
    Get<TabGroup>("Bar").Select(3);
    EXPECT_FALSE(Named("A").IsActive() || Named("B").IsActive() || Named("Marker").IsActive());
    EXPECT_EQ(Get<Engine::Image>("A").Tint(), Engine::Color());
    EXPECT_EQ(Get<Tab>("Pages").CurrentTabNum(), 3);
    EXPECT_EQ(outOfRange, 1);
}

TEST_F(WidgetTest, HelpPagesWrapOnlyWhenCircular)
{
    // Null pages still count towards the length, so three of them are enough to test the wrap from
    // 0 to 2 and back.
    Show("  Help: {UIHelp: {pageTab: [null, null, null]}}");
    UIHelp& help = Get<UIHelp>("Help");
    help.OnButtonPrev();
    EXPECT_EQ(help.pageTab.currentTabNum, 0);
    help.circularMode = true;
    help.OnButtonPrev();
    EXPECT_EQ(help.pageTab.currentTabNum, 2);
    help.OnButtonNext();
    EXPECT_EQ(help.pageTab.currentTabNum, 0);
}

TEST_F(WidgetTest, GridLaysOutRowsAndReusesWhatItDropped)
{
    UIElementList list = MakeList();
    const AnchoredRect* cell = &Get<AnchoredRect>("Cell");
    list.elementNumInLine = 3;
    list.rectToCenterCount = 1;
    list.spacing = {10, 20};
    // Each cell takes 110 by 70 with its spacing, half of which lies before it. Cell 5 is column 2
    // of row 1: x = 2 * 110 + 5 = 225 and y = -(70 + 10) = -80. Seven cells make three rows, hence
    // 330 by 210.
    list.UpdateList(cell, 7);
    EXPECT_EQ(list.transList[5]->AnchoredPosition(), Vec2(225, -80));
    EXPECT_EQ(list.transList[6]->AnchoredPosition(), Vec2(5, -150));
    EXPECT_EQ(list.contentsRect->Size(), Vec2(330, 210));
    EXPECT_EQ(list.contentsRect->Pivot().y, 1);

    std::vector<int> removed;
    list.UpdateList(cell, 4, {}, [&](int index, AnchoredRect*) { removed.push_back(index); });
    // Surplus cells go from the end backwards, and the callback still gets their old index.
    EXPECT_EQ(removed, (std::vector{6, 5, 4}));
    EXPECT_EQ(list.contentsRect->Pivot().y, 0.5f);

    // Three cells were dropped and two are needed again, which leaves one in the pool.
    list.UpdateList(cell, 6);
    EXPECT_EQ(list.ChildCount(), 6);
    EXPECT_EQ(Named("Pool").ChildCount(), 1);
}

TEST_F(WidgetTest, LongListShowsOnlyTheBandInView)
{
    UIElementList list = MakeList();
    list.hideElement = {&Named("Hidden"), &Named("Low"), &Named("High")};
    list.UpdateList(&Get<AnchoredRect>("Cell"), 100);
    // Scrolled by 1025, the 300 high view covers 1025 to 1325. With cells 50 high, number 20 spans
    // 1000 to 1050 and number 26 spans 1300 to 1350, so both are partly visible and must stay
    // active.
    list.contentsRect->SetAnchoredPosition({0, 1025});
    list.HideOffScreenUI();

    std::vector<int> shown;
    for (int i = 0; i < 100; ++i)
        if (list.transList[i]->Owner().IsActive())
            shown.push_back(i);
    EXPECT_EQ(shown, (std::vector{20, 21, 22, 23, 24, 25, 26}));
    EXPECT_NEAR(list.transList[20]->AnchoredPosition().y, -1000, 0.1f);
}

TEST_F(WidgetTest, PagesSnapOnlyOnceTheFingerLifts)
{
    Show(R"(
  View:
    Rect: {size: 400}
    ScrollView: {content: $Strip, axes: Horizontal, inertia: false}
    ScrollSnap: 400
    children: {Strip: {Rect: {anchor: Left, size: [2000, 400]}}})");
    std::vector<int> pages;
    Get<ScrollSnap>("View").OnPageChange.Add(canvas, [&](int page) { pages.push_back(page); });
    const auto x = [this] { return Get<AnchoredRect>("Strip").AnchoredPosition().x; };

    // The finger travels 300 in total, so the strip cannot pass -300 while it is held. A snap
    // during the hold would reach -400 within the second that follows.
    Touch(Kind::Down, At("View", {150, 0}));
    Touch(Kind::Move, At("View", {100, 0}));
    Touch(Kind::Move, At("View", {-150, 0}));
    RunFor(1);
    EXPECT_GT(x(), -310);
    Touch(Kind::Up, At("View", {-150, 0}));
    RunFor(1);
    EXPECT_NEAR(x(), -400, 0.01f);

    // Going from page 1 to page 3 reports only the target, not page 2 on the way.
    Get<ScrollSnap>("View").MoveToPage(3);
    RunFrames();
    EXPECT_EQ(pages, (std::vector{1, 3}));
}

TEST_F(WidgetTest, KeyboardCutsByCharactersAndEndsWithEnter)
{
    std::string result;
    const Engine::Handle<OrbTouchKeyboard> keyboard = OrbTouchKeyboard::Open(
        [&](bool done, const std::string& text) { result = done ? text + "!" : text; }, "a", 3);
    // The limit of 3 includes the initial "a", so two of the four syllables fit. Each takes three
    // bytes in UTF-8, so counting bytes would cut the text elsewhere.
    Engine::Input::Queue(Engine::Input::TextEvent{"암벽등반"});
    RunFrames();
    EXPECT_EQ(result, "a암벽");
    PressKey(Engine::Key::Backspace);
    PressKey(Engine::Key::Enter);
    EXPECT_EQ(result, "a암!");
    EXPECT_FALSE(keyboard || Engine::Input::WantsText());
}

} // namespace
} // namespace OrbPackage
