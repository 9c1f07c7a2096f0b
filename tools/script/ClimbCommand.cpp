// The command that starts any climb through the game's own flow.

#include "framework/ui/flow/FsmEntity.h"
#include "framework/ui/menu/MenuManager.h"
#include "game/model/areas/AreaRhythm.h"
#include "game/model/player/UserData.h"
#include "game/screens/lobby/Choosing.h"
#include "game/screens/lobby/UIQuickStart.h"
#include "tools/script/ScriptRunner.h"

namespace DevTool {
namespace {

namespace Choosing = OrbPackage::Climbing::Choosing;
using OrbPackage::FsmEntity;
using OrbPackage::MenuManager;
using OrbPackage::Climbing::Area;
using OrbPackage::Climbing::AreaRhythm;
using OrbPackage::Climbing::GameType;
using OrbPackage::Climbing::MyMusicEntity;
using OrbPackage::Climbing::UIQuickStart;
using OrbPackage::Climbing::UserData;

// Applies to each wait by itself: one for the lobby, one for the ready panel.
constexpr float PatienceSeconds = 60;
/// For a screen to slide in, and the cover to lift.
constexpr float SettleSeconds = 0.6f;

struct Mode {
    std::string_view name;
    GameType type;
    /// Makes the lobby's machine begin the chosen climb.
    std::string_view event;
};

// Names are compared exactly, case included. MyMusic is absent because it takes a file and starts
// through ChooseDeviceSong.
constexpr Mode Modes[] = {
    {"Speed", GameType::Speed, "RELOAD_SPEED"},
    {"Match", GameType::Match, "RELOAD_MATCH"},
    {"Infinity", GameType::Infinity, "RELOAD_INFINITY"},
    {"OnlineMatch", GameType::OnlineMatch, "COMPLETE"},
    {"Rhythm", GameType::Rhythm, "RELOAD_RHYTHM"},
};

void AwaitState(ScriptContext& context, std::string_view state, const std::string& awaited)
{
    // There may be no current machine, so a null one counts as not there yet and the wait goes on.
    context.RunUntil(
        [&] { return FsmEntity::currentFsm && FsmEntity::currentFsm->ActiveStateName() == state; },
        PatienceSeconds, awaited);
}

// Indexes count from 0, so a count of 3 takes 0 to 2. The cast drops a fraction: 1.9 becomes 1.
int IndexArgument(const std::string& text, std::size_t count, const char* what)
{
    const int index = static_cast<int>(NumberArgument(text));
    if (index < 0 || index >= static_cast<int>(count))
        throw std::runtime_error(fmt::format("{} {} is not in 0 to {}", what, text, count - 1));
    return index;
}

// Outside rhythm areas the count is at least 1, so stage 0 can be chosen even where the maximum is
// 0.
std::size_t StageCount(Area& area)
{
    const auto* song = area.As<AreaRhythm>();
    return song ? song->_rhythmStage.size() : std::max(area._maxStageNum, 1);
}

// All three arguments are checked before the first choice is made, so a bad one throws with the
// game's choices untouched. The event goes last, because it begins the climb with what has been
// chosen by then.
void ChooseStage(Arguments arguments)
{
    const Mode* mode = std::ranges::find(Modes, arguments[0], &Mode::name);
    if (mode == std::end(Modes) || arguments.size() != 3)
        throw std::runtime_error("usage: climb MODE AREA STAGE, or climb MyMusic FILE");
    const std::vector<Area*> areas = Area::ListOfMode(mode->type);
    const int area = IndexArgument(arguments[1], areas.size(), "area");
    const int stage = IndexArgument(arguments[2], StageCount(*areas[area]), "stage");

    Choosing::ChooseMode(mode->type);
    Choosing::ChooseArea(mode->type, area);
    Choosing::ChooseStage(stage);
    FsmEntity::SendEvent(mode->event);
}

/// Reading a song takes real time, however fast the game's clock runs.
void AwaitSongRead(ScriptContext& context)
{
    // No time limit applies here; the loop ends once the reading screen is no longer found among
    // the active menus.
    while (MenuManager::Instance()->FindMenuFromActived(UIQuickStart::ReadingScreen))
        context.RunFrame();
}

void ChooseDeviceSong(ScriptContext& context, const std::string& path)
{
    const auto song = std::make_shared<MyMusicEntity>();
    // An absolute path no longer depends on the working directory.
    song->_filePath = std::filesystem::absolute(path).string();
    MyMusicEntity::Assign(song);
    UserData::Instance()->_recentMyMusicId.SetValue(song->_id);

    Choosing::ChooseMode(GameType::MyMusic);
    Engine::FindComponent<UIQuickStart>()->ButtonActQuickStart();
    AwaitSongRead(context);
    // Being in the lobby after the reading means that no climb began. Failing here spares the 60
    // second wait for Ready and names the song.
    if (FsmEntity::currentFsm->ActiveStateName() == "Home")
        throw std::runtime_error(fmt::format("the game refused the song {}", path));
}

void Climb(ScriptContext& context, Arguments arguments)
{
    AwaitState(context, "Home", "the lobby");
    if (arguments[0] == "MyMusic" && arguments.size() != 2)
        throw std::runtime_error("usage: climb MyMusic FILE, in double quotes when it has spaces");
    if (arguments[0] == "MyMusic")
        ChooseDeviceSong(context, arguments[1]);
    else
        ChooseStage(arguments);
    AwaitState(context, "Ready", "the ready panel");
    // The button is looked up only after this pause, since FindTouchPoint throws while it is off
    // the screen or covered.
    context.RunFor(SettleSeconds);
    Gestures::Tap(context, Gestures::FindTouchPoint("Start"));
}

} // namespace

void RegisterClimbCommand()
{
    // Generous, so that an unquoted path with spaces gets through to Climb, whose own message asks
    // for the quotes.
    constexpr std::size_t Any = 100;
    AddScriptCommand({"climb", "MODE AREA STAGE, or MyMusic FILE", 2, Any, &Climb});
}

} // namespace DevTool
