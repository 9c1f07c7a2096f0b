/*
 * Sets up the lobby's maps for the chosen mode and fills the caption that describes the stage,
 * area or duel on offer. Most map verbs go through SwitchMaps, which takes one action for the
 * shown map and one for the others. The caption verbs take the choice from GameState and the
 * records from UserData, join the text line by line and hand it to ShowCaption. The showcase verbs
 * pass the request on to whichever stands the scene has.
 */
#include "game/screens/PMControl.h"

#include "engine/base/Format.h"
#include "framework/core/util/NumberExtensions.h"
#include "framework/services/localization/Localization.h"
#include "game/model/Tools.h"
#include "game/model/areas/AreaMatch.h"
#include "game/model/areas/AreaSpeed.h"
#include "game/model/climb/GameState.h"
#include "game/model/climb/PrefClimb.h"
#include "game/model/player/UserData.h"
#include "game/screens/lobby/UISelectGame.h"
#include "game/screens/lobby/maps/StageMaps.h"
#include "game/screens/lobby/online/OnlineLobby.h"
#include "game/screens/lobby/online/OnlineShowcases.h"
#include "game/screens/lobby/wardrobe/UIChaShowcase.h"

namespace OrbPackage::Climbing {

namespace {

/// Metres shown for a height in steps.
constexpr float MetresPerStep = 0.5f;

/// Hides the songs' map, runs on each of the three other maps that are not `shown`, and then on
/// that one; a map that the scene lacks is skipped.
template <class Others, class Shown>
void SwitchMaps(GameType shown, Others others, Shown show)
{
    // The songs' map is reached through its own singleton, because the loop below covers only the
    // other three modes.
    if (RhythmStageObj* songs = RhythmStageObj::Instance())
        songs->DisableArea();
    // With Match shown, `others` runs on the Speed and Infinity maps, and `show` then runs on the
    // Match map. The shown map is left out here, so it is not hidden just before it appears.
    for (const GameType mode : {GameType::Speed, GameType::Match, GameType::Infinity})
        if (AreaMap* map = AreaMap::OfMode(mode); map && mode != shown)
            others(*map);
    if (AreaMap* map = AreaMap::OfMode(shown))
        show(*map);
}

// The cast gives null for a map without stages, and then only the areas are hidden.
void HideMap(AreaMap& map)
{
    map.DisableArea();
    if (auto* stages = dynamic_cast<StageMap*>(&map))
        stages->DisableStage();
}

void ShowAreas(AreaMap& map)
{
    map.EnableArea();
    map.ActiveAvailableArea();
    // Hides the stages too, so that coming back from the stage picker leaves just the areas.
    if (auto* stages = dynamic_cast<StageMap*>(&map))
        stages->DisableStage();
}

void ShowStages(AreaMap& map)
{
    map.EnableArea();
    // A cast to a reference throws on a map that is not a StageMap, so SetupForStage may be used
    // only for modes with stages; here these are Speed and Match.
    dynamic_cast<StageMap&>(map).EnableStage();
    map.DeactiveUnselectedArea();
}

void SetupForArea(GameType mode)
{
    SwitchMaps(mode, HideMap, ShowAreas);
}

// The other maps have only their areas hidden here, whereas SetupForArea hides their stages as
// well.
void SetupForStage(GameType mode)
{
    SwitchMaps(mode, [](AreaMap& map) { map.DisableArea(); }, ShowStages);
}

// A goal of 40 steps is 40 * 0.5 = 20 metres, shown as "20m". The n0 format leaves out decimals,
// so 41 steps, or 20.5 metres, lose their half.
std::string HeightLine(int goalSteps, const char* end)
{
    return Engine::Format("{0} : {1:n0}m", Localization::Get("height"),
                          static_cast<float>(goalSteps) * MetresPerStep) +
           end;
}

std::string BestTimeLine(float bestTime, const char* end)
{
    // A time of zero or less means that there is no record. The result then lacks `end` too, so
    // the caption gets no blank lines for it.
    if (bestTime <= 0)
        return "";
    return Engine::Format("{0} : {1:0.##}{2}", Localization::Get("bestRecord"), bestTime,
                          Localization::Get("sec")) +
           end;
}

/// Each picker's screen has a caption of its own: fills those on screen.
void ShowCaption(const std::string& areaName, int stageNum, const std::string& text)
{
    for (UIStageInfoObj* caption : Engine::FindComponents<UIStageInfoObj>())
        caption->SetInfo(areaName, stageNum, text);
}

} // namespace

void PMControl::SetupForSpeedArea()
{
    SetupForArea(GameType::Speed);
}

void PMControl::SetupForSpeedStage()
{
    SetupForStage(GameType::Speed);
}

void PMControl::SetupForMatchArea()
{
    SetupForArea(GameType::Match);
}

void PMControl::SetupForMatchStage()
{
    SetupForStage(GameType::Match);
}

// Unlike the others, the Infinity map is shown before the maps with stages are hidden.
void PMControl::SetupForInfinityArea()
{
    if (RhythmStageObj* songs = RhythmStageObj::Instance())
        songs->DisableArea();
    if (AreaMap* map = AreaMap::OfMode(GameType::Infinity))
        ShowAreas(*map);
    // HideMap takes away the stages along with the areas, so nothing of these two maps is left
    // beside the Infinity map.
    for (const GameType mode : {GameType::Speed, GameType::Match})
        if (AreaMap* map = AreaMap::OfMode(mode))
            HideMap(*map);
}

// Only brings in the songs' map; the three other maps stay as they are.
void PMControl::SetupForRhythmArea()
{
    if (RhythmStageObj* songs = RhythmStageObj::Instance()) {
        songs->EnableArea();
        songs->ActiveAvailableArea();
    }
}

void PMControl::SetupForMyMusic()
{
    if (RhythmStageObj* songs = RhythmStageObj::Instance())
        songs->DisableArea();
}

void PMControl::RefeshRhythmStageObj()
{
    if (RhythmStageObj* songs = RhythmStageObj::Instance())
        songs->Refresh();
}

void PMControl::DisplaySpeedStageInfo(const GameState& state)
{
    const SpeedStage& stage = state._speedStage;
    std::string text = HeightLine(stage._goalHeight, "\n\n");
    // The medals are walked as numbers, so Gold to Bronze must be consecutive and valid indices of
    // _goalTime. The text keys count one higher: index 0 reads "medal1". Bronze ends with a blank
    // line, which sets the best time apart.
    for (int medal = SpeedStage::Gold; medal <= SpeedStage::Bronze; ++medal)
        text += Engine::Format("{0} : {1:0.##}{2}",
                               Localization::Get(Engine::Format("medal{0}", medal + 1)),
                               stage._goalTime.at(medal), Localization::Get("sec")) +
                (medal == SpeedStage::Bronze ? "\n\n" : "\n");
    // Dereferenced without a test, so an area must have been chosen before the caption is filled.
    const Area& area = *state._currentArea;
    text +=
        BestTimeLine(UserData::Instance()->GetStageRecord(area.id, state._stageNum)._bestTime, "");
    ShowCaption(area._nameCode, state._stageNum, text);
}

void PMControl::DisplayMatchStageInfo(const GameState& state)
{
    // The goal and the number of rivals both come from the chosen stage, while the best time is
    // looked up by area and stage number, so these must name the same stage.
    const MatchStage& stage = state._matchStage;
    std::string text = HeightLine(stage._goalHeight, "\n\n");
    text +=
        Engine::Format("{0} : {1}\n\n", Localization::Get("rivalCount"), stage._aiPlayers.size());
    const Area& area = *state._currentArea;
    text +=
        BestTimeLine(UserData::Instance()->GetStageRecord(area.id, state._stageNum)._bestTime, "");
    ShowCaption(area._nameCode, state._stageNum, text);
}

void PMControl::DisplayInfinityAreaInfo(GameState& state)
{
    const Area& area = *state._currentArea;
    // The record of an Infinity area is kept under stage 0, and the caption below gets -1 in place
    // of a stage number.
    const StageRecord record = UserData::Instance()->GetStageRecord(area.id, 0);
    std::string text = Localization::Get("notYetPlayed");
    // The best time alone decides whether the area counts as played; height and score are shown
    // only if it is above zero.
    if (record._bestTime > 0)
        text = BestTimeLine(record._bestTime, "\n\n") +
               Engine::Format("{0} : {1:0.##}m\n\n", Localization::Get("bestHeight"),
                              record._bestHeigh) +
               Engine::Format("{0} : {1:n0}{2}", Localization::Get("bestScore"), record._bestScore,
                              Localization::Get("pts"));
    ShowCaption(area._nameCode, -1, text);
    // StageElevatorInfinity needs this flag, so an elevator has to be bought after this caption is
    // filled; filling it again drops the purchase.
    state._isElevator = false;
}

void PMControl::DisplayOnlineMatchStageInfo(GameState& state)
{
    const UserData& record = *UserData::Instance();
    // `at` throws on an index outside the list, so the recorded duel must be one that exists.
    Area& area = *Area::onlineMatchList.at(record._recentOnlineMatchIndex.Value());
    // The goal of the duel on offer, which the climb state reckons from its current choice; the
    // lobby's own choice is left as it was.
    const Engine::Handle<Area> chosenArea = std::exchange(state._currentArea, &area);
    const GameType chosenMode = std::exchange(state._gameType, GameType::OnlineMatch);
    // The call takes no arguments, so the duel's area and mode have to be in the state while it
    // runs. Both are put back right after it, before the caption is built.
    const int goal = state.GetGoalStep();
    state._currentArea = chosenArea;
    state._gameType = chosenMode;
    // The fee depends on the step picked at this moment, so a change of step shows only once this
    // verb runs again.
    const Cost& fee = PrefClimb::Instance()->_onlineMatchFee.at(UISelectOnlineMatch::FeeStep());
    const std::string text =
        Engine::Format("<size=70%>{0} :<sprite name=pC>{1}</size>\n\n",
                       Localization::Get("cumulativePrize"),
                       LongExtension::ToFormatted(record._totalOnlineMatchEarnedCoin)) +
        Engine::Format("<size=70%>{0} :{1}</size>\n\n", Localization::Get("gameFee"),
                       fee.ToString(true, true)) +
        HeightLine(goal, "\n");
    ShowCaption(area._nameCode, -1, text);
}

// Each stand is tested on its own, so a scene with just one of them still slides that one in.
void PMControl::EnterOnlineMatchSelect()
{
    if (auto* rival = UIOnlineRivalShowcase::Instance())
        rival->ActiveShowcase();
    if (auto* area = UIOnlineAreaShowcase::Instance())
        area->ActiveShowcase();
}

void PMControl::ExitOnlineMatchSelect()
{
    if (auto* rival = UIOnlineRivalShowcase::Instance())
        rival->DeactiveShowcase();
    if (auto* area = UIOnlineAreaShowcase::Instance())
        area->DeactiveShowcase();
}

void PMControl::StartOnlineMatchConnecting()
{
    Tools::OnlineMatchConnecting();
}

void PMControl::EnableChaShowcase()
{
    if (UIChaShowcase* showcase = UIChaShowcase::Instance())
        showcase->EnableShowcase();
}

void PMControl::DisableChaShowcase()
{
    if (UIChaShowcase* showcase = UIChaShowcase::Instance())
        showcase->DisableShowcase();
}

} // namespace OrbPackage::Climbing
