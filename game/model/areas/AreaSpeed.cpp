/*
 * Describes the Speed stages, works out their heights and medal times from curves, and checks
 * them. SimulateAndAdjust writes the heights of each stage that is not pre-designed, then has
 * TestTime climb it many times for each computer climber and stores the average as a medal time.
 * TestTime reads the same curves in `_makeProp`, not the stage, so the two must go on deriving
 * their values in the same way. Snippet and render settings are handed out by methods of their
 * own, which can run before or after.
 */
#include "game/model/areas/AreaSpeed.h"

#include "engine/content/TypeBuilder.h"
#include "framework/core/util/NumberExtensions.h"
#include "framework/ui/effects/RenderSettingGrab.h"
#include "game/model/wall/HolderProperty.h"

namespace OrbPackage::Climbing {

namespace {

// A single simulated climb depends on chance; averaging this many steadies the medal time.
constexpr int RunsForAMedalTime = 100;

// Cuts off the fraction, so 12.9 gives 12, whereas a Match goal is rounded up.
int WholeValueAt(const Engine::Curve& curve, int stageNum)
{
    return static_cast<int>(curve.Evaluate(static_cast<float>(stageNum)));
}

} // namespace

void SpeedStage::Describe(Engine::TypeBuilder<SpeedStage>& type)
{
    type.Field("_isPreDesignedMode", &SpeedStage::_isPreDesignedMode);
    type.Field("_goalHeight", &SpeedStage::_goalHeight);
    type.Field("_straightMinHeight", &SpeedStage::_straightMinHeight);
    type.Field("_straightMaxHeight", &SpeedStage::_straightMaxHeight);
    type.Field("_goalTime", &SpeedStage::_goalTime);
    type.Field("_rockFallRatio", &SpeedStage::_rockFallRatio);
    type.Field("_preDesignedHolder", &SpeedStage::_preDesignedHolder);
    type.Field("_renderSettingGrab", &SpeedStage::_renderSettingGrab);
    type.Field("_snippetVar", &SpeedStage::_snippetVar);
    type.Setter("holds", &SpeedStage::SetHolds);
}

// Holds written by hand switch the stage to pre-designed mode, which also keeps SimulateAndAdjust
// from replacing its heights and medal times.
void SpeedStage::SetHolds(const std::string& text)
{
    _isPreDesignedMode = true;
    _preDesignedHolder = HolderProperty::CompressAuthored(text);
}

std::string SpeedStage::FindContentProblem() const
{
    if (std::string problem =
            Area::FindHeightsProblem(_goalHeight, _straightMinHeight, _straightMaxHeight);
        !problem.empty())
        return problem;
    // A medal time left at 0 is a problem too, as the lowest allowed is 0.1 seconds.
    for (const float seconds : _goalTime)
        if (std::string problem =
                Engine::RangeProblem("a medal time", seconds, 0.1f, Area::MostSeconds);
            !problem.empty())
            return problem;
    return Engine::RangeProblem("_rockFallRatio", _rockFallRatio, 0, Area::WholePercent);
}

void AreaSpeed::MakeProp::Describe(Engine::TypeBuilder<MakeProp>& type)
{
    type.Field("_goalAdd", &MakeProp::_goalAdd);
    type.Field("_goalHeigh", &MakeProp::_goalHeigh);
    type.Field("_switchRatio", &MakeProp::_switchRatio);
    type.Field("_strainghMinHolder", &MakeProp::_strainghMinHolder);
    type.Field("_strainghMaxHolder", &MakeProp::_strainghMaxHolder);
    type.Field("_rockFallRatio", &MakeProp::_rockFallRatio);
    type.Field("_aiPlayer", &MakeProp::_aiPlayer);
}

void AreaSpeed::Describe(Engine::TypeBuilder<AreaSpeed>& type)
{
    type.Base<Area>();
    type.Field("_stagePlaceMesh", &AreaSpeed::_stagePlaceMesh);
    type.Field("_bonusCoinPercent", &AreaSpeed::_bonusCoinPercent);
    type.Field("_makeProp", &AreaSpeed::_makeProp);
    type.Field("_makeSnippetVar", &AreaSpeed::_makeSnippetVar);
    type.Field("_rsGrabs", &AreaSpeed::_rsGrabs);
    type.Field("_stage", &AreaSpeed::_stage);
}

// Gives every stage its own copy, pre-designed ones included, so a later change to
// `_makeSnippetVar` needs another call.
void AreaSpeed::AttachSnippetVar()
{
    for (SpeedStage& stage : _stage)
        stage._snippetVar = _makeSnippetVar;
}

void AreaSpeed::AttachRenderSetting()
{
    // An empty list would make the remainder below divide by zero.
    if (_rsGrabs.empty())
        return;
    for (size_t i = 0; i < _stage.size(); ++i)
        _stage[i]._renderSettingGrab = _rsGrabs[i % _rsGrabs.size()];
}

void AreaSpeed::SimulateAndAdjust()
{
    for (int i = 0; i < std::ssize(_stage); ++i) {
        SpeedStage& stage = _stage[i];
        if (stage._isPreDesignedMode)
            continue;
        // With a `_goalAdd` of 20 and a curve value of 35.7, the goal is 55 steps.
        stage._goalHeight = _makeProp._goalAdd + WholeValueAt(_makeProp._goalHeigh, i);
        stage._straightMinHeight = WholeValueAt(_makeProp._strainghMinHolder, i);
        stage._straightMaxHeight = WholeValueAt(_makeProp._strainghMaxHolder, i);
        stage._rockFallRatio = WholeValueAt(_makeProp._rockFallRatio, i);

        // Climber 0 sets medal time 0, climber 1 the next, and so on, so `_goalTime` needs a place
        // for each entry of `_aiPlayer`.
        for (int climber = 0; climber < std::ssize(_makeProp._aiPlayer); ++climber) {
            float seconds = 0;
            for (int run = 0; run < RunsForAMedalTime; ++run)
                seconds += TestTime(i, climber);
            stage._goalTime.at(climber) = seconds / RunsForAMedalTime;
        }
    }
}

// Simulates one climb and returns its seconds. Only the climber's two speeds and their spreads
// count: rocks and missed switches cost nothing here.
float AreaSpeed::TestTime(int stageNum, int aiIndex) const
{
    const AIVar& climber = _makeProp._aiPlayer.at(aiIndex)._aiVar;
    const int goal = _makeProp._goalAdd + WholeValueAt(_makeProp._goalHeigh, stageNum);
    const int switchPercent = WholeValueAt(_makeProp._switchRatio, stageNum);
    const int shortestRun = WholeValueAt(_makeProp._strainghMinHolder, stageNum);
    const int longestRun = WholeValueAt(_makeProp._strainghMaxHolder, stageNum);

    float seconds = 0;
    // Straight steps since the last switch, or since the start.
    int run = 0;
    for (int step = 0; step < goal; ++step) {
        // Below `shortestRun` there is no switch, and above `longestRun` there is always one; in
        // between, chance decides at each step. With 2 and 4, a switch can come after 2, 3 or 4
        // straight steps and is certain after 5.
        if (run >= shortestRun &&
            (run > longestRun || IntExtension::ToCoinFlipping(switchPercent))) {
            // A switch uses up a step of the goal as well, but is not counted in the new run.
            seconds += climber._switchSpeed + FloatExtension::PickRand(climber._switchSpeedSpread);
            run = 0;
        } else {
            seconds +=
                climber._straightSpeed + FloatExtension::PickRand(climber._straightSpeedSpread);
            ++run;
        }
    }
    return seconds;
}

std::string AreaSpeed::FindContentProblem() const
{
    for (std::string problem :
         {Area::FindContentProblem(),
          Engine::RangeProblem("_bonusCoinPercent", _bonusCoinPercent, 0.0f, WholeShare)})
        if (!problem.empty())
            return problem;
    // Runs last, so the stages are looked at only when the area's own values are in order.
    return FindStagesProblem(_stage);
}

} // namespace OrbPackage::Climbing
