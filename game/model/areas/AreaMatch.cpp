/*
 * Describes the data of the races, computes the parts of a Match area that follow from curves and
 * chance, and checks the result. AttachStageInfo takes each stage's goal from a curve and its
 * rivals from MakeRivals, which dresses copies of `defaultPlayerInfo` at random and sets their
 * speeds from two more curves. AttachRenderSettingGrab deals out render settings and touches none
 * of those fields, so the two can run in either order. Both overwrite members that Describe
 * registers too. The checks go from the area to its stages and give only the first problem found.
 */
#include "game/model/areas/AreaMatch.h"

#include "engine/base/Format.h"
#include "engine/content/TypeBuilder.h"
#include "framework/core/util/NumberExtensions.h"
#include "framework/ui/effects/RenderSettingGrab.h"

namespace OrbPackage::Climbing {

void AIVar::Describe(Engine::TypeBuilder<AIVar>& type)
{
    type.Field("_dontRetire", &AIVar::_dontRetire);
    type.Field("_straightSpeed", &AIVar::_straightSpeed);
    type.Field("_straightSpeedSpread", &AIVar::_straightSpeedSpread);
    type.Field("_switchSpeed", &AIVar::_switchSpeed);
    type.Field("_switchSpeedSpread", &AIVar::_switchSpeedSpread);
    type.Field("_switchMissRatio", &AIVar::_switchMissRatio);
    type.Field("_avoidRockRatio", &AIVar::_avoidRockRatio);
    type.Field("_guessRockTimeMissRatio", &AIVar::_guessRockTimeMissRatio);
}

void AIPlayerInfo::Describe(Engine::TypeBuilder<AIPlayerInfo>& type)
{
    type.Field("_nameCode", &AIPlayerInfo::_nameCode);
    type.Field("_icon", &AIPlayerInfo::_icon);
    type.Field("_charId", &AIPlayerInfo::_charId).Names("item");
    type.Field("_gloveID", &AIPlayerInfo::_gloveID).Names("item");
    type.Field("_accessory", &AIPlayerInfo::_accessory);
    type.Field("_boost", &AIPlayerInfo::_boost);
    type.Field("_gradeNum", &AIPlayerInfo::_gradeNum);
    type.Field("_aiVar", &AIPlayerInfo::_aiVar);
}

namespace {

constexpr int AccessoryPercent = 30;
/// Each rival of a stage is this much faster than the one before it.
constexpr float RivalLeadSeconds = 0.005f;

// Pads the number to two digits: "ch" with 7 gives "ch07", and with 12 gives "ch12".
std::string ItemId(std::string_view prefix, int number)
{
    return Engine::Format("{0}{1:00}", prefix, number);
}

// Draws start at 1, which leaves 0 free to mean "no character yet" in MakeRivals.
int DrawUpTo(int highest)
{
    return IntExtension::PickOne(1, highest);
}

/// Repeats `previous` only when there is no other choice.
int DrawAnotherUpTo(int highest, int previous)
{
    int number = DrawUpTo(highest);
    // When `highest` is 1, a redraw could only give the same number again, so without the second
    // test this loop would not end.
    while (number == previous && highest > 1)
        number = DrawUpTo(highest);
    return number;
}

} // namespace

void MatchStage::Describe(Engine::TypeBuilder<MatchStage>& type)
{
    type.Field("_isPreDesignedMode", &MatchStage::_isPreDesignedMode);
    type.Field("_aiPlayers", &MatchStage::_aiPlayers);
    type.Field("_goalHeight", &MatchStage::_goalHeight);
    type.Field("_straightMinHeight", &MatchStage::_straightMinHeight);
    type.Field("_straightMaxHeight", &MatchStage::_straightMaxHeight);
    type.Field("_rockThrowRatio", &MatchStage::_rockThrowRatio);
    type.Field("_renderSettingGrab", &MatchStage::_renderSettingGrab);
}

void AreaMatch::AIInfo::Describe(Engine::TypeBuilder<AIInfo>& type)
{
    type.Field("_straightSpdCurve", &AIInfo::_straightSpdCurve);
    type.Field("_switchCurve", &AIInfo::_switchCurve);
}

void AreaMatch::Describe(Engine::TypeBuilder<AreaMatch>& type)
{
    type.Base<Area>();
    type.Field("_goalStepCurve", &AreaMatch::_goalStepCurve);
    type.Field("defaultPlayerInfo", &AreaMatch::defaultPlayerInfo);
    type.Field("_aicurve", &AreaMatch::_aicurve);
    type.Field("_maxChaId", &AreaMatch::_maxChaId);
    type.Field("_maxGloveId", &AreaMatch::_maxGloveId);
    type.Field("_maxAccId", &AreaMatch::_maxAccId);
    type.Field("_aiNum", &AreaMatch::_aiNum);
    type.Field("_stagePlaceMesh", &AreaMatch::_stagePlaceMesh);
    type.Field("_bonusTrophyPercent", &AreaMatch::_bonusTrophyPercent);
    type.Field("_renderGrabAll", &AreaMatch::_renderGrabAll);
    type.Field("_stage", &AreaMatch::_stage);
}

// Outfits are drawn anew on each call, so running it again changes the rivals even when the curves
// have not changed.
void AreaMatch::AttachStageInfo()
{
    for (int i = 0; i < std::ssize(_stage); ++i) {
        // Rounded up, so a curve value of 20.2 gives a goal of 21 steps.
        _stage[i]._goalHeight = Engine::CeilToInt(_goalStepCurve.Evaluate(static_cast<float>(i)));
        _stage[i]._aiPlayers = MakeRivals(i);
    }
}

// `at` throws std::out_of_range when `_aiNum` has no entry for the stage, or asks for more rivals
// than `defaultPlayerInfo` holds.
std::vector<AIPlayerInfo> AreaMatch::MakeRivals(int stageNum) const
{
    const auto stage = static_cast<float>(stageNum);
    std::vector<AIPlayerInfo> rivals;
    int character = 0;
    for (int i = 0; i < _aiNum.at(stageNum); ++i) {
        // Works on a copy: the name, icon, boosts, grade and the rest of the AIVar stay as the
        // template has them, and the template itself is not changed.
        AIPlayerInfo& rival = rivals.emplace_back(defaultPlayerInfo.at(i));
        // Only neighbours are kept apart: characters 3, 5, 3 can still occur in one stage.
        character = DrawAnotherUpTo(_maxChaId, character);
        rival._charId = ItemId("ch", character);
        rival._gloveID = ItemId("gv", DrawUpTo(_maxGloveId));
        // The template's accessories came along with the copy. Dropping them leaves the rival with
        // one drawn accessory or none.
        rival._accessory.clear();
        if (IntExtension::ToCoinFlipping(AccessoryPercent))
            rival._accessory.push_back(ItemId("ac", DrawUpTo(_maxAccId)));

        // A speed is the seconds for a step, so being faster means subtracting. Where the curve
        // gives 0.3, rivals 0, 1 and 2 get 0.3, 0.295 and 0.29.
        const float lead = RivalLeadSeconds * static_cast<float>(i);
        rival._aiVar._straightSpeed = _aicurve._straightSpdCurve.Evaluate(stage) - lead;
        rival._aiVar._switchSpeed = _aicurve._switchCurve.Evaluate(stage) - lead;
    }
    return rivals;
}

void AreaMatch::AttachRenderSettingGrab()
{
    // Without settings the stages keep the ones they have, and the remainder below is never taken
    // by zero.
    if (_renderGrabAll.empty())
        return;
    // The settings repeat in turn: with 3 of them, stages 0 to 4 get settings 0, 1, 2, 0, 1.
    for (size_t i = 0; i < _stage.size(); ++i)
        _stage[i]._renderSettingGrab = _renderGrabAll[i % _renderGrabAll.size()];
}

std::string MatchStage::FindContentProblem() const
{
    const std::string problem =
        Area::FindHeightsProblem(_goalHeight, _straightMinHeight, _straightMaxHeight);
    // A problem with the heights hides one with the ratio until the heights are right.
    return problem.empty()
               ? Engine::RangeProblem("_rockThrowRatio", _rockThrowRatio, 0, Area::WholePercent)
               : problem;
}

std::string AreaMatch::FindContentProblem() const
{
    // Both checks run before the loop starts. Their order in the list decides which problem is
    // reported when there are two.
    for (std::string problem :
         {Area::FindContentProblem(),
          Engine::RangeProblem("_bonusTrophyPercent", _bonusTrophyPercent, 0.0f, WholeShare)})
        if (!problem.empty())
            return problem;
    return FindStagesProblem(_stage);
}

void AreaOnlineMatch::Describe(Engine::TypeBuilder<AreaOnlineMatch>& type)
{
    type.Base<Area>();
    type.Field("_isPreDesignedMode", &AreaOnlineMatch::_isPreDesignedMode);
    type.Field("_goalHeight", &AreaOnlineMatch::_goalHeight);
    type.Field("_straightMinHeight", &AreaOnlineMatch::_straightMinHeight);
    type.Field("_straightMaxHeight", &AreaOnlineMatch::_straightMaxHeight);
    type.Field("_rockThrowRatio", &AreaOnlineMatch::_rockThrowRatio);
    type.Field("_showcasePrefab", &AreaOnlineMatch::_showcasePrefab);
    type.Field("_renderSettingGrab", &AreaOnlineMatch::_renderSettingGrab);
}

} // namespace OrbPackage::Climbing
