#include "engine/content/Content.h"
#include "game/model/climb/GameState.h"
#include "tools/TemporaryFolder.h"
#include "tools/script/ScriptRunner.h"

#include <gtest/gtest.h>

namespace OrbPackage::Climbing {
namespace {

using Engine::Content::Find;

constexpr const char* PlacePart = "Meshes/Places/Forest#Backdrop";

/// Plays a stage of the first place to its end, and draws it.
void ClimbInTheForest(DevTool::ScriptContext& game, int stage)
{
    game.Follow(fmt::format("climb Speed 0 {}\n until GameState._isGameEnd == true 600", stage));
    game.Follow(fmt::format("expect GameState._stageIsClear == true\n shot stage{}", stage));
}

TEST(ClimbContent, ThePlaceIsLetGoInTheLobbyAndReadAgainForTheNextClimbThere)
{
    const DevTool::TemporaryFolder shots;
    Engine::Handle<Engine::SceneObject> firstPlace;
    Engine::Handle<Engine::Object> lobby;
    const auto scenario = [&](DevTool::ScriptContext& game) {
        game.Follow("autoplay perfect");
        ClimbInTheForest(game, 0);
        firstPlace = Find<Engine::SceneObject>(PlacePart);
        lobby = Find<Engine::SceneObject>("Scenes/main");
        ASSERT_TRUE(firstPlace);

        game.Follow("home\n wait 1");
        EXPECT_FALSE(firstPlace);
        EXPECT_TRUE(lobby) << "what the lobby read stays";

        ClimbInTheForest(game, 1);
        EXPECT_NE(Find<Engine::SceneObject>(PlacePart), nullptr);
    };
    // Drawn, so that the device lets the first place's copies go and makes the second's.
    DevTool::RunScenario({.outFolder = shots.Path()}, {.display = Engine::DisplayMode::Offscreen},
                         scenario);
}

TEST(ClimbContent, TheSongsMapReadsItsPlaceWhenShownAndTheLobbyLetsItGoAfterTheNextClimb)
{
    const DevTool::TemporaryFolder shots;
    Engine::Handle<Engine::SceneObject> songsPlace;
    const auto scenario = [&](DevTool::ScriptContext& game) {
        // Looking for the place would read it, so it is looked for once the map has.
        game.Follow("until screen menuLobby\n wait 0.6");
        game.Follow("tap Rhythm\n until screen menuSelectRhythm 3\n wait 0.5");
        songsPlace = Find<Engine::SceneObject>(PlacePart);
        ASSERT_TRUE(songsPlace);

        game.Follow("home\n autoplay perfect");
        ClimbInTheForest(game, 0);
        game.Follow("home\n wait 1");
        EXPECT_FALSE(songsPlace);
    };
    DevTool::RunScenario({.outFolder = shots.Path()}, {.display = Engine::DisplayMode::Offscreen},
                         scenario);
}

} // namespace
} // namespace OrbPackage::Climbing
