/*
 * Spawns the lobby's maps from scene text and checks which areas, stages and songs they show as
 * open. The record is the input: tests add or remove unlocked ids or register a cleared stage,
 * then call the map's refresh methods or let the spawn do the work. Results are read from the
 * scene objects, by active state, position, mesh or tab page.
 */
#include "engine/anim/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "framework/ui/tabs/TabSelect.h"
#include "game/model/areas/AreaSpeed.h"
#include "game/screens/lobby/Choosing.h"
#include "game/screens/lobby/maps/StageMaps.h"
#include "tests/support/ServicesTest.h"

namespace OrbPackage::Climbing {
namespace {

/// The lobby's Speed map, as the scene authors it.
class MapsTest : public Testing::ServicesTest {
protected:
    // Has to run before Find, which looks below _map. The entries of _areaPos and _areaPosCache go
    // together by index, so "Canyon" is area 1 and belongs at [0.5, 2.2, 0].
    StageMap& SpawnMap()
    {
        _map = Spawn(R"(
base: Templates/Lobby/Maps/StageMap
SpeedStageObj:
  _anchor: $Anchor
  _areaPos: [$Forest, $Canyon, $Glacier, $Volcano, $Tower]
  _lockedArea: $Locked
  _areaPosCache: [[0, 0, 0], [0.5, 2.2, 0], [1, 4.4, 0], [1.5, 6.6, 0], [2, 8.8, 0]]
  _stagePos: [$Stage1, $Stage2, $Stage3]
  _aStageAnchor: $Stages
  _stageDeactiveMesh: "Meshes/Props/Holds#Ghost")");
        return *_map->Get<SpeedStageObj>();
    }

    Engine::SceneObject& Find(const char* name) const { return *_map->FindDescendant(name); }

    Engine::SceneObject* _map = nullptr;
};

// With the first area open, the marker takes the place of area 1 and "Canyon" stays hidden. Once
// the other four ids are added there is no next area to mark, so the marker goes and "Tower", the
// last one, appears.
TEST_F(MapsTest, TheLockedMarkerStandsAboveTheFurthestOpenAreaUntilAllAreOpen)
{
    StageMap& map = SpawnMap();
    map.EnableArea();
    map.ActiveAvailableArea();
    RunFor(0.5f);
    EXPECT_TRUE(Find("Locked").IsActiveSelf());
    EXPECT_NEAR(glm::distance(Find("Locked").Position(), map.GetAreaPos(1)), 0, 0.001f);
    EXPECT_FALSE(Find("Canyon").IsActiveSelf());

    for (const char* id : {"speed02", "speed03", "speed04", "speed05"})
        Record()._unlockedArea.push_back(id);
    map.ActiveAvailableArea();
    EXPECT_FALSE(Find("Locked").IsActiveSelf());
    EXPECT_TRUE(Find("Tower").IsActiveSelf());
}

// An index of -1 means no choice. With "speed02" added the furthest open area is index 1,
// "Canyon". No time runs between the call and the checks, so an animated arrival would fail here.
TEST_F(MapsTest, WithNothingChosenTheFurthestOpenAreaIsPlacedAndMarked)
{
    Record()._unlockedArea.push_back("speed02");
    State()._selectedSpeedAreaIndex.SetValue(-1);
    StageMap& map = SpawnMap();

    map.ActiveAvailableArea();

    EXPECT_NEAR(glm::distance(Find("Canyon").Position(), map.GetAreaPos(1)), 0, 0.001f)
        << "at once, without the drop";
    EXPECT_TRUE(Find("Canyon").Get<Engine::Animator>()->IsIn("active"));
}

// Clearing stage 1 opens stage 2 as well, so both carry the area's own mesh while stage 3 does
// not. The area is chosen before the map is spawned, since the stages depend on it.
TEST_F(MapsTest, AnOpenedStageShowsTheAreasHoldAndTheOthersTheClosedOne)
{
    Choosing::ChooseArea(GameType::Speed, 0);
    StageRecord cleared(true);
    cleared._isClear = true;
    Record().RegisterStageRecord("speed01", 1, cleared, true);
    StageMap& map = SpawnMap();

    map.EnableStage();

    const auto meshOf = [this](const char* stage) {
        return Find(stage).Get<Engine::MeshRenderer>()->SharedMesh();
    };
    EXPECT_EQ(meshOf("Stage1"), Area::speedList[0]->_stagePlaceMesh.Get());
    EXPECT_EQ(meshOf("Stage2"), Area::speedList[0]->_stagePlaceMesh.Get());
    EXPECT_NE(meshOf("Stage3"), Area::speedList[0]->_stagePlaceMesh.Get());
}

// Removing "song02" makes the second entry closed while the first stays open, so both tab pages
// are seen in one map. This test fills _map itself because it needs another template than SpawnMap
// gives.
TEST_F(MapsTest, TheSongsMapShowsTheCategorysSongsAndLocksTheClosedOnes)
{
    std::erase(Record()._unlockedArea, "song02");
    _map = Spawn(R"(
base: Templates/Lobby/Maps/SongMap
RhythmStageObj:
  _anchor: $Anchor
  _areaPos: [$Song1, $Song2, $Song3, $Song4, $Song5]
  _spriteCover: [$Song1/Cover, $Song2/Cover]
  _areaPosCache: [[0, 0, 0], [5.6, 0, 1.6]])");

    const auto page = [this](const char* song) {
        return Find(song).Get<TabSelect>()->CurrentTabNum();
    };
    EXPECT_EQ(page("Song1"), RhythmStageObj::UnlockedPage);
    EXPECT_EQ(page("Song2"), RhythmStageObj::LockedPage);
    EXPECT_TRUE(Find("Song5").IsActiveSelf()) << "the first category has ten songs";
}

} // namespace
} // namespace OrbPackage::Climbing
