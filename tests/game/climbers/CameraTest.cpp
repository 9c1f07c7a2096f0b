/*
 * Checks three cameras by where things end up: heights in the viewport for the climbing camera,
 * rig positions for the menu camera and for one dragged by touch. Each test builds its scene,
 * drives it with presses, moves or touches, and lets time run where a move needs it.
 */
#include "engine/base/Clock.h"
#include "engine/content/FieldPath.h"
#include "engine/content/TypeBuilder.h"
#include "game/play/cameras/CamPanOnAreaSelect.h"
#include "game/play/cameras/CamUIControl.h"
#include "tests/support/ClimberTest.h"
#include "tests/support/Near.h"

namespace Testing {
namespace {

using Engine::Vec3;

// Areas stand 10 apart along x, from 0 to 40, so a rig's x tells its place in the row: 20 is area
// 2, halfway from start to end.
class RowOfAreas final : public Engine::Component, public Game::ISelectionMap {
    Game::GameType MapMode() const override { return Game::GameType::Speed; }
    Vec3 GetAreaPos(int num) const override { return {10 * num, 0, 0}; }
    Vec3 CamStartPos() const override { return GetAreaPos(0); }
    Vec3 CamEndPos() const override { return GetAreaPos(4); }
};

using CameraTest = ClimberTest;

TEST_F(CameraTest, ShowsTheFeetAboveTheButtonsAndFiveHoldsAheadAtRestAndAtSpeed)
{
    StartOn(std::vector<int>(40, 0));
    Engine::FieldPath::Write("CamFollowControl._playState", "1");
    const auto heightOf = [](Vec3 point) {
        return Engine::Camera::Main()->WorldToViewport(point).y;
    };
    constexpr float TopOfButtons = 0.17f;
    constexpr float BottomOfDisplay = 0.85f;

    RunFor(1.5f);
    for (int step = 0; step < 25; ++step) {
        EXPECT_GT(heightOf(Climber().GetBodyTransform()->Position()), TopOfButtons) << step;
        EXPECT_LT(heightOf(Hold(step + 5)->Pos()), BottomOfDisplay) << step;
        Press(Straight);
    }
    RunFor(2);
    EXPECT_GT(heightOf(Climber().GetBodyTransform()->Position()), TopOfButtons);
}

TEST_F(CameraTest, TheMenuCameraPansOnlyOnceAnAreaMoveHasArrivedAndMovesInAPause)
{
    const Engine::SceneObject& rig = *Place("Templates/Cameras/Menu")->FindChild("Place");
    Engine::SceneObject::Create("Map")->Add<RowOfAreas>();
    Game::CamUIControl& menu = *Game::CamUIControl::Instance();
    // With the clock's scale at 0, a move timed by scaled time would leave the rig still.
    Engine::Clock::SetTimeScale(0);

    menu.MoveToSpeedAreaSlot(1);
    RunFor(0.1f);
    // Panning to 1 would put the rig at the end, x = 40; staying below 10 shows that the pan is
    // ignored while the move runs.
    menu.CamPanInAreaSelect(1);
    EXPECT_LT(rig.Position().x, 10);
    RunFor(0.3f);
    EXPECT_THAT(rig.Position(), Near(Vec3(10, 0, 0)));
    menu.CamPanInAreaSelect(0.5f);
    EXPECT_THAT(rig.Position(), Near(Vec3(20, 0, 0)));

    menu.MoveToSpeedStageSlot(3, 0);
    // No frame has run since the move, yet the rig is at area 3 already, and a pan to 0 does not
    // pull it back to x = 0.
    menu.CamPanInAreaSelect(0);
    EXPECT_THAT(rig.Position(), Near(Vec3(30, 0, 0)));
}

class DraggedCameraTest : public EngineTest {};

TEST_F(DraggedCameraTest, FollowsADragOnlyWhileAllowedAndStaysInsideItsRectangle)
{
    Engine::Register<Game::CamPanOnAreaSelect>();
    const Engine::SceneObject* root = Spawn(R"(
CamPanOnAreaSelect: {_area: [8, 0, 4], _centerAnchor: $., camMoveAnchor: $Rig}
children: {Rig: {}}
)");
    auto& pan = *root->Get<Game::CamPanOnAreaSelect>();
    const auto drag = [&](Engine::Vec2 to) {
        pan.OnTouchBegin({});
        pan.OnTouchMove(to);
        pan.OnTouchEnd(to);
        return root->Child(0)->Position();
    };

    EXPECT_THAT(drag({0.1f, 0}), Near(Vec3()));
    Game::CamPanOnAreaSelect::InitCamera();
    // The finger goes right and down, the rig left and to z = 2, the edge of a rectangle 4 deep
    // centred on the root.
    EXPECT_THAT(drag({0.1f, -1}), Near(Vec3(-1, 0, 2)));
}

} // namespace
} // namespace Testing
