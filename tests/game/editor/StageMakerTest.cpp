/*
 * Drives the stage editor as a user does and checks its model, its scene and the files it saves. A
 * test hands Open a scenario; the editor starts on a file without a display, and the scenario taps
 * buttons by name, fills fields, queues touches and reads the results back. The state lasts from
 * step to step inside a scenario, so later steps lean on earlier ones.
 */
#include "game/editor/StageMaker.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TextField.h"
#include "game/editor/RangeDialogs.h"
#include "game/editor/StageFile.h"
#include "game/editor/TouchSlideScreen.h"
#include "game/editor/UIStageMaker.h"
#include "tools/TemporaryFolder.h"
#include "tools/script/ScriptRunner.h"

#include <fstream>

#include <gmock/gmock.h>

namespace OrbPackage::Climbing {
namespace {

using DevTool::ScriptContext;
using testing::ElementsAre;
using testing::ElementsAreArray;

/// The stage editor as `crimp-dev editor` opens it, on a file in a folder of the test's own.
class StageMakerTest : public testing::Test {
protected:
    // Runs the editor command, lets it settle for half a second, then calls the scenario in the
    // same game. The helpers that read the state or the scene are for use inside the scenario,
    // while the editor is open.
    void Open(const std::function<void(ScriptContext&)>& scenario,
              const std::string& editor = "editor stage.txt")
    {
        DevTool::RunScenario({.outFolder = _folder.Path()},
                             {.display = Engine::DisplayMode::None, .dataFolder = _data.Path()},
                             [&](ScriptContext& game) {
                                 game.Follow(editor + "\nwait 0.5");
                                 scenario(game);
                             });
    }

    // The editor's output goes to this folder, so a name in the editor command and the same name
    // here mean one file.
    std::filesystem::path File(std::string_view name) const { return _folder.Path() / name; }

    static StageMakerState& State() { return *StageMakerState::Instance(); }
    static int Current() { return State()._currentEditIndex.Value(); }

    static std::vector<int> Columns()
    {
        std::vector<int> columns;
        for (const HolderEditorProp& entry : State()._list)
            columns.push_back(entry._prop._xIndex);
        return columns;
    }

    /// "R" and "L" for the hands that take the holds, from the bottom up.
    static std::string Hands()
    {
        std::string hands;
        for (int i = 0; i < std::ssize(State()._list); ++i)
            hands += State().GetHandSideOf(i) ? 'R' : 'L';
        return hands;
    }

    /// "C" for a coin, "P" for power and "." for neither, from the bottom up.
    static std::string Items()
    {
        std::string items;
        for (const HolderEditorProp& entry : State()._list)
            items += entry._prop._itemType == FieldItemType::Coin    ? 'C'
                     : entry._prop._itemType == FieldItemType::Power ? 'P'
                                                                     : '.';
        return items;
    }

    // A file that does not open gives an empty string, which then fails the comparison.
    static std::string FileText(const std::filesystem::path& file)
    {
        std::ifstream stream(file);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

    static Engine::SceneObject& View(int index)
    {
        return *State()._list.at(index)._target->GetTransform();
    }

    // Inactive objects are searched too, because the dialog's page may not be the open one. The
    // dialog has to be in the scene.
    template <class Dialog>
    static Dialog& DialogOf()
    {
        return *Engine::FindComponent<Dialog>(Engine::Inactive::Include);
    }

    // Sets the whole text in one go, without key presses; the dialog still reacts to the change,
    // as when EveryFrom fills EveryTo.
    static void Type(std::string_view path, const std::string& text)
    {
        Engine::FindObjectByPath(path)->Get<Engine::TextField>()->SetText(text);
    }

private:
    const DevTool::TemporaryFolder _folder;
    const DevTool::TemporaryFolder _data;
};

TEST_F(StageMakerTest, ButtonsAddHoldsByHandsAndColumns)
{
    Open([](ScriptContext& game) {
        EXPECT_EQ(Current(), -1);
        game.Follow("tap Straight");
        EXPECT_EQ(View(0).LocalPosition(), Engine::Vec3(0.3f, 0.5f, 0));

        // Left and Right reach the neighbouring hand's place by whichever step does it.
        game.Follow("tap Straight\n tap Straight\n tap Switch\n tap Left\n tap Left\n tap Right");
        // Hold by hold: right 0, left 0, right 0; Switch keeps the right hand and goes to 1; Left
        // is a straight step to the left hand at 1, then a switch of that hand to 0; Right is a
        // straight step to the right hand at 0.
        EXPECT_THAT(Columns(), ElementsAre(0, 0, 0, 1, 1, 0, 0));
        EXPECT_EQ(Hands(), "RLRRLLR");
        EXPECT_EQ(Current(), 6);

        // A hold put in between lifts those above, which keep their step kinds and labels follow.
        game.Follow("tap Prev\n tap Prev\n tap Prev\n tap Prev\n tap Prev\n tap Switch");
        // Five Prev presses go from hold 6 to hold 1, the left hand's at 0. The new switch takes
        // that hand to -1 and the holds above shift with it: the old hold 3, a switch from 0 to 1,
        // now goes from -1 to 0.
        EXPECT_THAT(Columns(), ElementsAre(0, 0, -1, -1, 0, 0, -1, -1));
        EXPECT_EQ(Hands(), "RLLRRLLR");
        EXPECT_EQ(View(7).Name(), "Hold7");
        // Hold i sits at (i + 1) times 0.5: hold 0 at 0.5, and hold 7 at 8 times 0.5 = 4.
        EXPECT_EQ(View(7).LocalPosition().y, 4);

        // Remove takes the current hold, 2, and chooses the one below, 1; the columns go back to
        // what they were.
        game.Follow("tap Remove");
        EXPECT_THAT(Columns(), ElementsAre(0, 0, 0, 1, 1, 0, 0));
        EXPECT_EQ(Current(), 1);
        game.Follow("tap Prev\n tap Remove");
        EXPECT_EQ(State()._list.size(), 7u) << "the first hold stays";
        EXPECT_EQ(State()._maxHeight, 10) << "the asset's height, which removals never lower";
        EXPECT_EQ(State()._output,
                  "0,0,0,{}/0,0,0,{}/0,0,0,{}/1,0,0,{}/1,0,0,{}/0,0,0,{}/0,0,0,{}");
    });
}

TEST_F(StageMakerTest, EditsOutlastTheWallBeingEnabledAgain)
{
    Open([](ScriptContext& game) {
        game.Follow("tap Straight\n tap Straight\n tap Switch\n tap Coin");
        Engine::SceneObject& maker = *Engine::FindObjectByPath("Maker");
        maker.SetActive(false);
        game.RunFrame();
        maker.SetActive(true);
        game.RunFrame();
        EXPECT_THAT(Columns(), ElementsAre(0, 0, -1));
        EXPECT_EQ(State()._list.at(2)._prop._itemType, FieldItemType::Coin);
        // One view for each of the three holds: a rebuild that kept the old views would give 6.
        EXPECT_EQ(Engine::FindObjectByPath("Maker/Holds")->ChildCount(), 3);
        EXPECT_EQ(Current(), 2);
    });
}

TEST_F(StageMakerTest, AnEventButtonGivesAndTakesItsEventAndTheSlotSwapsItsArguments)
{
    Open([](ScriptContext& game) {
        game.Follow("tap Straight\n tap Straight\n tap WallCrack");
        // A reference into the list, so each check sees the latest press. It holds while no hold
        // is added or removed, which could move the entries.
        const HolderProperty& top = State()._list.at(1)._prop;
        EXPECT_THAT(top._event, ElementsAre(HolderEvent{HolderEventType::WallCrack, 2, 0}));
        EXPECT_EQ(View(1).FindDescendant("Events")->Get<Engine::WorldLabel>()->Text(),
                  "C<size=75%>2:0</size>");
        // The slot has two values for the first argument, 2 and 1.2, and each press goes to the
        // other.
        game.Follow("tap First/Swap");
        EXPECT_EQ(top._event.at(0)._arg1, 1.2f);
        game.Follow("tap First/Swap");
        EXPECT_EQ(top._event.at(0)._arg1, 2);
        game.Follow("tap WallCrack");
        EXPECT_TRUE(top._event.empty());

        // Another kind is given at its first press only when the hold lacks it.
        game.Follow("tap Coin\n tap RockFall\n tap Prev\n tap WallCrack");
        EXPECT_EQ(State()._list.at(0)._prop._event.size(), 1u);
        EXPECT_EQ(top._itemType, FieldItemType::Coin);
        EXPECT_THAT(top._event, ElementsAre(HolderEvent{HolderEventType::RockFall, 100, 0}));
    });
}

TEST_F(StageMakerTest, TheRangeDialogPlacesEveryFewHoldsAndRefusesWhatNeverAdvances)
{
    Open([](ScriptContext& game) {
        for (int i = 0; i < 10; ++i)
            game.Follow("tap Straight");
        game.Follow("tap EventPage\n wait 0.5\n tap EventRange/Kinds/Crusher");
        // Typing the interval's start fixes the interval.
        Type("EventRange/Holds/EveryFrom", "3");
        EXPECT_EQ(
            Engine::FindObjectByPath("EventRange/Holds/EveryTo")->Get<Engine::TextField>()->Text(),
            "3");
        Type("EventRange/Holds/EveryFrom", "2");
        Type("EventRange/Args/FirstBy", "0.5");
        game.Follow("tap EventRange/Place");
        std::vector<int> crushed;
        std::vector<float> firsts;
        for (int i = 0; i < 10; ++i)
            if (const int k = State()._list[i]._prop.IndexOf(HolderEventType::Crusher); k >= 0) {
                crushed.push_back(i);
                firsts.push_back(State()._list[i]._prop._event[k]._arg1);
            }
        // Every second hold from 0 to 8 gets one, five in all. The first argument begins at 1.5
        // and grows by 0.5 with each placement, not with each hold: 1.5 + 4 times 0.5 = 3.5 at
        // hold 8.
        EXPECT_THAT(crushed, ElementsAre(0, 2, 4, 6, 8));
        EXPECT_THAT(firsts, ElementsAre(1.5f, 2, 2.5f, 3, 3.5f));

        const std::string before = State()._output;
        // Each row spoils one field, with an interval from 0, an end of -1 or an empty start, and
        // placing must then change nothing.
        for (const auto& [field, text] : {std::pair{"EventRange/Holds/EveryFrom", "0"},
                                          {"EventRange/Holds/To", "-1"},
                                          {"EventRange/Holds/From", ""}}) {
            const std::string kept =
                Engine::FindObjectByPath(field)->Get<Engine::TextField>()->Text();
            Type(field, text);
            // Comes after the field, since typing EveryFrom overwrites EveryTo. In the first row
            // the interval then ends at 3, and its start of 0 has to be refused by itself.
            Type("EventRange/Holds/EveryTo", "3");
            DialogOf<UIStageMakerEventDlg>().OnButtonEventArragne();
            EXPECT_EQ(State()._output, before) << field;
            // Puts the field back, so the next row has one bad field and not two.
            Type(field, kept);
        }

        Type("EventRange/Actions/From", "3");
        game.Follow("tap EventRange/Actions/Apply");
        EXPECT_EQ(State()._list[8]._prop.IndexOf(HolderEventType::Crusher), -1);
        EXPECT_EQ(State()._list[2]._prop.IndexOf(HolderEventType::Crusher), 0);
    });
}

TEST_F(StageMakerTest, TheItemRangeReachesTheTopHoldButClearingAndHoldTypesDoNot)
{
    Open([](ScriptContext& game) {
        for (int i = 0; i < 10; ++i)
            game.Follow("tap Straight");
        game.Follow("tap ItemPage\n wait 0.5");
        // Each row sets the fields, then presses; the interval's end is never reached unless the
        // interval is fixed, and placing goes up to the top hold while clearing stops below it.
        const struct {
            // Each row starts from the items the row before it left. Power from 1 by 4 lands on 1,
            // 5 and 9, replacing the coin at 9; clearing Power then empties 1 and 5 but leaves the
            // top, 9. Clearing Coin from 0 to 3 empties 0 and leaves 3, so the end is not
            // included.
            std::string_view kind;
            std::string_view from, to, every, everyTo;
            std::string_view button;
            std::string_view items;
        } presses[] = {
            {"Coin", "0", "20", "3", "3", "Place", "C..C..C..C"},
            {"Power", "1", "20", "4", "4", "Place", "CP.C.PC..P"},
            {"Power", "0", "10", "1", "1", "Actions/Apply", "C..C..C..P"},
            {"Power", "4", "10", "1", "2", "Place", "C..CPPPPPP"},
            {"Coin", "0", "3", "1", "1", "Actions/Apply", "...CPPPPPP"},
        };
        for (const auto& [kind, from, to, every, everyTo, button, items] : presses) {
            game.Follow(fmt::format("tap ItemRange/Kinds/{}", kind));
            Type("ItemRange/Holds/From", std::string(from));
            Type("ItemRange/Holds/To", std::string(to));
            Type("ItemRange/Actions/From", std::string(from));
            Type("ItemRange/Actions/To", std::string(to));
            Type("ItemRange/Holds/EveryFrom", std::string(every));
            // Typed after EveryFrom, which would overwrite it. In the row with 1 and 2 the
            // interval is not fixed and the step stays 1: holds 4 to 9 all get Power.
            Type("ItemRange/Holds/EveryTo", std::string(everyTo));
            game.Follow(fmt::format("tap ItemRange/{}", button));
            EXPECT_EQ(Items(), items) << kind << " " << button << " from " << from;
        }
        EXPECT_THAT(State()._output, testing::EndsWith("/0,3,0,{}/0,1,0,{}/0,1,0,{}/0,1,0,{}/"
                                                       "0,1,0,{}/0,1,0,{}/0,1,0,{}"))
            << "saved";

        // There is one kind of hold, so the hold-type page changes no hold and saves nothing.
        const std::string saved = State()._output;
        // Changed in the model directly, so _output does not show it yet. A save by the page would
        // write the Power and alter _output.
        State()._list[0]._prop._itemType = FieldItemType::Power;
        game.Follow("tap TypePage\n wait 0.5\n tap TypeRange/Place\n tap TypeRange/Actions/Apply");
        EXPECT_EQ(State()._output, saved);
        EXPECT_EQ(Items(), "P..CPPPPPP");
    });
}

TEST_F(StageMakerTest, TheSnippetEditorOpensAndSavesItsFileAsContentWritesSnippets)
{
    Open(
        [&](ScriptContext& game) {
            EXPECT_EQ(Engine::FindObjectByPath("Header/Title")->Get<Engine::Label>()->Text(),
                      "LoneCrack");
            ASSERT_EQ(State()._list.size(), 2u) << "content's snippet, when there is no file";
            game.Follow("tap Straight\n tap RockFall\n tap Save");
            const std::string saved = FileText(File("snippet.yaml"));
            EXPECT_THAT(saved, testing::HasSubstr(
                                   "    events: [[1, Crack, 2, 0], [2, RockFall, 100, 0]]\n"));

            // The added hold is not saved, so Load has to drop it: 3 holds, not 4.
            game.Follow("tap Straight\n tap Load");
            EXPECT_EQ(State()._list.size(), 3u) << "opened from the file";
            game.Follow("tap Save");
            EXPECT_EQ(FileText(File("snippet.yaml")), saved);
        },
        "editor snippet.yaml snippet03");
}

TEST_F(StageMakerTest, ASnippetsOwnCommandFindsTheEditorThatIsOpen)
{
    Open(
        [&](ScriptContext& game) {
            HolderEventSnippet& rock = *HolderEventSnippet::Find("snippet04");
            // The snippet is not told which editor to use; it has to replace snippet03 in the open
            // one.
            rock.LoadSnippetInRuntime();
            game.Follow("wait 0.1");
            EXPECT_EQ(State()._snippet.Get(), &rock);
            EXPECT_EQ(Engine::FindObjectByPath("Header/Title")->Get<Engine::Label>()->Text(),
                      "LoneRock");
        },
        "editor snippet.yaml snippet03");
}

TEST_F(StageMakerTest, SavingAndLoadingGiveBackTheSameBytes)
{
    Open([&](ScriptContext& game) {
        game.Follow(
            "tap Straight\n tap Straight\n tap Switch\n tap Coin\n tap RockFall\n tap Save");
        std::ifstream saved(File("stage.txt"));
        const std::string first{std::istreambuf_iterator<char>(saved), {}};
        // In the file each "/" also ends its line, unlike in _output. The last hold is the left
        // hand's switch to -1, with 3 for the coin and 100 as the rock fall's kind, followed by
        // its arguments, 100 and 0.
        EXPECT_EQ(first, "0,0,0,{}/\n0,0,0,{}/\n-1,3,0,{100 100 0}\n");

        game.Follow("tap Straight\n tap Load\n tap Save");
        std::ifstream again(File("stage.txt"));
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(again), {}), first);
        EXPECT_EQ(State()._list.size(), 3u);
    });
}

TEST_F(StageMakerTest, PanningStaysOnTheWallAndCoastsAfterAQuickDrag)
{
    Open([](ScriptContext& game) {
        game.Follow("tap Straight\n wait 2");
        Engine::SceneObject& rig = *Engine::FindObjectByPath("CameraRig");
        const float top = State()._maxHeight * 2 * State()._holderDist.y;
        // Over the wall, clear of the panel and the meter.
        const Engine::Vec2 wall = Engine::Screen::Size() * Engine::Vec2(0.4f, 0.7f);
        const auto drag = [&](Engine::Vec2 by, int frames) {
            DevTool::Gestures::Drag(game, wall, wall + by, frames);
        };
        // Much longer than the wall is tall, so the limits stop the rig. It moves against the
        // finger: right and down on the screen takes it to the left edge, -3, and to the top.
        drag({400, -3000}, 15);
        game.RunFor(2);
        EXPECT_EQ(rig.LocalPosition(), Engine::Vec3(-3, top, -10));
        drag({-3000, 3000}, 15);
        game.RunFor(2);
        EXPECT_EQ(rig.LocalPosition(), Engine::Vec3(3, 0, -10));

        // Short and quick, so the finger still has speed when it lifts, and from the bottom the
        // rig has room to go on up.
        drag({0, -60}, 3);
        const float released = rig.LocalPosition().y;
        game.RunFor(0.2f);
        EXPECT_GT(rig.LocalPosition().y, released) << "it coasts on";

        // The coasting has to be over before the wheel turns, or it would add to the step of 1.
        game.RunFor(2);
        const float coasted = rig.LocalPosition().y;
        Engine::Input::Queue(Engine::Input::WheelEvent{wall, 2});
        game.RunFrame();
        EXPECT_EQ(rig.LocalPosition().y, coasted + 1) << "two notches of the wheel";
    });
}

TEST_F(StageMakerTest, ATapChoosesTheHoldBehindAnythingElseButADragDoesNot)
{
    Open([](ScriptContext& game) {
        game.Follow("tap Straight\n tap Straight\n tap Straight\n wait 2");
        // A collider off the hold layer, in front of the first hold, as a showcase could be.
        Engine::SceneObject* cover = Engine::SceneObject::Create("Cover");
        cover->Add<Engine::BoxCollider>()->SetSize(Engine::Vec3(1));
        // The camera looks at the wall from a lower z, so 1 less in z puts the cover between it
        // and hold 0.
        cover->SetPosition(View(0).Position() - Engine::Vec3(0, 0, 1));
        game.Follow("tap Hold0");
        EXPECT_EQ(Current(), 0);

        const Engine::Camera& camera = *Engine::Camera::Main();
        // Aimed at hold 1 while hold 0 is chosen, so a press taken for a tap would change the
        // choice to 1.
        const Engine::Vec2 point(camera.WorldToScreen(View(1).Position()));
        using Kind = Engine::Input::FingerEvent::Kind;
        Engine::Input::Queue(Engine::Input::FingerEvent{Kind::Down, 7, point});
        game.RunFrame();
        // Lifting 2 away from where it went down is enough to make it a drag. Down and Up get a
        // frame each, so they arrive one after the other.
        Engine::Input::Queue(Engine::Input::FingerEvent{Kind::Up, 7, point + Engine::Vec2(2, 0)});
        game.RunFrame();
        EXPECT_EQ(Current(), 0);
    });
}

TEST_F(StageMakerTest, TheMeterShowsTheWallAndTheStageInMetres)
{
    // Written before Open, as the editor reads the file when it starts: 29 holds followed by "/"
    // and a last one without, 30 in all.
    std::ofstream tall(File("tall.txt"));
    for (int i = 0; i < 29; ++i)
        tall << "0,0,0,{}/\n";
    tall << "0,0,0,{}\n";
    tall.close();
    Open(
        [](ScriptContext& game) {
            game.Follow("wait 1");
            EXPECT_EQ(State()._maxHeight, 15);
            EXPECT_EQ(Engine::FindObjectByPath("Meter/Top")->Get<Engine::Label>()->Text(), "15.0m");
            EXPECT_EQ(Engine::FindObjectByPath("Meter/Designed")->Get<Engine::Label>()->Text(),
                      "15.0m");
            // Takes away one hold of the 30: 29 times 0.5 = 14.5.
            game.Follow("tap Remove\n wait 1");
            EXPECT_EQ(Engine::FindObjectByPath("Meter/Designed")->Get<Engine::Label>()->Text(),
                      "14.5m");
        },
        "editor tall.txt");
}

} // namespace
} // namespace OrbPackage::Climbing
