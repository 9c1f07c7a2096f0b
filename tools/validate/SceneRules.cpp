/*
 * Checks that authored scenes, tutorials and menu screens hold the components, names and positions
 * that the game relies on. CheckScenes drives it: it reports the fixed scenes that are missing,
 * then looks some of them up again and quietly skips those that are null, so a missing scene does
 * not set off a string of further problems. Most searches include inactive objects, since what
 * matters is what was authored and not what is switched on. The song and item lists supply further
 * scene names, so they must be filled beforehand.
 */
#include "engine/scene/SceneObject.h"
#include "framework/ui/menu/MenuCoverSceneLoad.h"
#include "framework/ui/menu/TutorialManager.h"
#include "game/model/areas/AreaRhythm.h"
#include "game/model/backgrounds/BgLoader.h"
#include "game/model/backgrounds/RhythmBgControl.h"
#include "game/model/items/Item.h"
#include "game/model/rhythm/SwingStageBuilder.h"
#include "game/play/rules/GameControl.h"
#include "game/screens/lobby/maps/AreaPickers.h"
#include "game/screens/lobby/maps/StageMaps.h"
#include "game/screens/lobby/wardrobe/Boosts.h"
#include "tools/validate/RuleBook.h"

namespace DevTool {
namespace {

namespace Game = OrbPackage::Climbing;
using Engine::Inactive;
using Engine::SceneObject;

// Stands in as the location when a scene is missing, since there is then no object whose place
// could be reported.
const Engine::ContentLocation SceneFolder{"Scenes"};

/// The scene as it is authored; null when there is none.
const SceneObject* FindScene(const std::string& name)
{
    // A missing scene is not reported here. CheckSongBackground makes it a problem of the owner,
    // while CheckFeverMode leaves it to the list of names in CheckScenes.
    return Engine::Content::Find<SceneObject>(Engine::Content::PathOf("Scenes", name));
}

// Each type is searched for on its own, so the components may sit on different objects of the
// scene. The search ends at the first type that is not found.
template <class... Components>
bool Holds(const SceneObject& scene)
{
    return (scene.GetInChildren<Components>(Inactive::Include) && ...);
}

/// The mode's own rules, with a fever that this mode can end.
template <class ModeRules>
void CheckFeverMode(RuleBook& rules, const std::string& name, int highest, const char* rule)
{
    const SceneObject* scene = FindScene(name);
    if (!scene)
        return;
    const auto* control = scene->GetInChildren<ModeRules>(Inactive::Include);
    // The limit is inclusive: with a highest of 1, the modes 0 and 1 pass and 2 is reported.
    // Without the control there is no mode to read, so the second rule is skipped.
    if (rules.Require(control, *scene, "the scene must have the mode's own GameControl"))
        rules.Require(control->_useFeverMode <= highest, *scene, rule);
}

/// Both builders would claim the wall, so the scene switches on the pair for its mode as it loads.
template <class Builder, class Loader>
void CheckSongWall(RuleBook& rules, const SceneObject& scene)
{
    // Two kinds of search tell "switched off" from "missing": the one that includes inactive
    // objects must find both components, and the plain one must find neither.
    rules.Require(Holds<Builder, Loader>(scene) && !scene.GetInChildren<Builder>() &&
                      !scene.GetInChildren<Loader>(),
                  scene,
                  "each song mode must have a builder and a background loader, switched off");
}

void CheckSongBackground(RuleBook& rules, const Engine::Object& owner, const std::string& name)
{
    const SceneObject* scene = FindScene(name);
    // A missing scene is reported at the song or item that names it, but missing components at the
    // scene itself. A scene named by several owners is checked again for each.
    if (rules.Require(scene, owner, "there is no scene '" + name + "'"))
        rules.Require(Holds<Game::RhythmBgControl, Game::RhythmLandControl>(*scene), *scene,
                      "a scene behind a song must have a RhythmBgControl and a RhythmLandControl");
}

/// The shop and the badge of time boosts look their boosts up by id.
template <class Screen>
void CheckTimeBoostIds(RuleBook& rules, const SceneObject& menu)
{
    for (const Screen* screen : menu.GetAllInChildren<Screen>(Inactive::Include))
        for (const auto& slot : screen->Slots()) {
            // The lookup may give null, so it is tested before the timer flag is read. The problem
            // is placed at the whole menu, and the id in the message tells which slot is meant.
            const auto* boost = Game::Item::Find<Game::Consumable>(slot._boostId);
            rules.Require(boost && boost->_isTimerItem && slot._slot, menu,
                          "'" + slot._boostId + "' must be a time boost, with a slot to show it");
        }
}

} // namespace

/// A map's markers stand evenly on the line between its first and last rest places, where the
/// camera pans, and its picker has a card for each.
void CheckMap(RuleBook& rules, const SceneObject& lobby, const Game::AreaMap& map,
              const Game::AreaPicker* picker)
{
    // The positions are floats reached in different ways, so they are compared by distance and not
    // for equality.
    constexpr float Tolerance = 0.001f;
    const int areas = static_cast<int>(Game::Area::ListOfMode(map.MapMode()).size());
    const std::vector<Engine::Vec3>& rest = map.RestPositions();
    // The loop below indexes rest places and markers by area number, so the counts must agree
    // before it runs. A mismatch also skips the rule about the picker's cards.
    if (!rules.Require(
            map.AreaCount() == areas && std::ssize(rest) == areas, map,
            fmt::format("a map needs a marker and a rest place for each of its {} areas", areas)))
        return;
    // The marker's own position and the one from GetAreaPos are both held to the same rest place.
    // The message counts from 0, so the first marker is called marker 0.
    for (int i = 0; i < areas; ++i)
        rules.Require(
            glm::distance(rest[i], map.MarkerPosition(i)) < Tolerance &&
                glm::distance(rest[i], map.GetAreaPos(i)) < Tolerance,
            lobby,
            fmt::format("marker {} of {} must stand at its rest place, evenly on the line", i,
                        map.Owner().Name()));
    // The count must match exactly, unlike the stages of a stage picker, where an area may have
    // more than there are slots.
    if (picker)
        rules.Require(picker->SlotCount() == areas, *picker,
                      "an area picker needs a card for each marker of its map");
}

void CheckMaps(RuleBook& rules, const SceneObject& lobby)
{
    const std::pair<Game::GameType, const char*> pickers[] = {
        {Game::GameType::Speed, "Menu/menuSpeedArea"},
        {Game::GameType::Match, "Menu/menuMatchArea"},
        {Game::GameType::Infinity, "Menu/menuInfinityArea"}};
    for (const Game::AreaMap* map : lobby.GetAllInChildren<Game::AreaMap>(Inactive::Include)) {
        // Stays null when the map's mode is not in the table, or when its screen or picker is not
        // found. CheckMap then leaves out the rule about cards.
        const Game::AreaPicker* picker = nullptr;
        for (const auto& [mode, screen] : pickers)
            if (const auto* menu = Engine::Content::Find<SceneObject>(screen);
                menu && mode == map->MapMode())
                picker = menu->GetInChildren<Game::AreaPicker>(Inactive::Include);
        CheckMap(rules, lobby, *map, picker);
    }
}

/// A tutorial is started by the name in its path and counted done under its root's name: the two
/// must be one, or it would start again every time.
void CheckTutorials(RuleBook& rules)
{
    constexpr std::string_view Folder = "Tutorial";
    for (const std::string& path : Engine::Content::List(Folder)) {
        const auto* tutorial = Engine::Content::Load<OrbPackage::TutorialEntity>(path);
        const Engine::ContentLocation where{path};
        // Without the entity there is no owner to compare, so the problem is placed by path and
        // the loop goes on with the next tutorial.
        if (!rules.Require(tutorial, where, "a tutorial needs a TutorialEntity on its root"))
            continue;
        // Cuts off the folder and the slash after it, 8 + 1 = 9 characters: "Tutorial/Jump" gives
        // "Jump". A tutorial in a subfolder keeps that part, so "Tutorial/A/Jump" gives "A/Jump".
        const std::string startName = path.substr(Folder.size() + 1);
        rules.Require(tutorial->Owner().Name() == startName, tutorial->Owner(),
                      "the tutorial's root is named '" + tutorial->Owner().Name() +
                          "', but it is started as '" + startName + "'");
    }
}

void CheckScenes(RuleBook& rules)
{
    CheckTutorials(rules);
    for (const std::string name :
         {"main", "gameSpeed", "gameMatch", "gameInfinity", "gameOnlineMatch", "gameRhythm"})
        rules.Require(FindScene(name), SceneFolder, "the scene '" + name + "' is missing");
    rules.Require(!Engine::Content::LoadFolder<OrbPackage::MenuCoverSceneLoad>("Cover").empty(),
                  Engine::ContentLocation{"Cover"}, "scene loads need a cover");

    // The messages write the limits out as digits beside the constants passed in, so both have to
    // change together.
    CheckFeverMode<Game::GameControlSpeed>(
        rules, "gameSpeed", Game::GameControl::CoinFever,
        "only Infinity ends a fever, so `_useFeverMode` can be at most 1 here");
    CheckFeverMode<Game::GameControlInfinity>(rules, "gameInfinity", Game::GameControl::Fever,
                                              "`_useFeverMode` can be at most 2");

    // Both pairs belong in this one scene, so it is checked twice, once for each song mode.
    if (const SceneObject* scene = FindScene("gameRhythm")) {
        CheckSongWall<Game::RhythmStageBuilder, Game::AreaBgLoader>(rules, *scene);
        CheckSongWall<Game::MyMusicStageBuilder, Game::MyMusicBGLoader>(rules, *scene);
    }
    if (const SceneObject* lobby = FindScene("main"))
        CheckMaps(rules, *lobby);
    for (const Game::AreaRhythm* song : Game::Area::rhythmList)
        CheckSongBackground(rules, *song, song->sceneName);
    // The item's area id is used directly as a scene name here, so it has to name a scene even for
    // an item that does not unlock with a trophy.
    for (Game::Item* item : Game::Item::areaUnlockList)
        CheckSongBackground(rules, *item, item->As<Game::AreaUnlockItem>()->_areaId);
    // Every menu goes through both checks. One without such a screen passes, because there are no
    // slots to look at.
    for (const SceneObject* menu : Engine::Content::LoadFolder<SceneObject>("Menu")) {
        CheckTimeBoostIds<Game::UITimeBoostBuy>(rules, *menu);
        CheckTimeBoostIds<Game::UITimeBoostBadge>(rules, *menu);
    }
}

} // namespace DevTool
