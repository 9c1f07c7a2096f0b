/*
 * Lays snippets along a wall as its steps are generated. Once a step reaches the next choice
 * point, ChooseSnippet reads the targets from the curves, draws a snippet by weight and adds its
 * fatigue and timing to running totals, which in turn sway the next draw. Between choices, the
 * events of the current snippet are copied step by step, as far as the wall's validator allows.
 */
#include "game/model/wall/SnippetState.h"

#include "engine/content/TypeBuilder.h"
#include "framework/core/util/NumberExtensions.h"
#include "framework/core/util/Utility.h"
#include "game/model/wall/HolderEventItem.h"

namespace OrbPackage::Climbing {

void SnippetVar::Describe(Engine::TypeBuilder<SnippetVar>& type)
{
    type.Field("_multiplier", &SnippetVar::_multiplier);
    type.Field("_difficulty", &SnippetVar::_difficulty);
    type.Field("_fatigureVar", &SnippetVar::_fatigureVar);
    type.Field("_timingVar", &SnippetVar::_timingVar);
}

void SnippetVar::GetFactor(float time, float& difficulty, float& fatigureVar,
                           float& timingVar) const
{
    // One multiplier scales all three targets, so at 0 they all vanish.
    const float multiplier = _multiplier.Evaluate(time);
    difficulty = multiplier * _difficulty.Evaluate(time);
    fatigureVar = multiplier * _fatigureVar.Evaluate(time);
    timingVar = multiplier * _timingVar.Evaluate(time);
}

namespace {

/// Until the next choice, when every snippet was too hard.
constexpr int BareSteps = 10;
constexpr float OwnWeightFactor = 10;
constexpr float BestDemandBonus = 10;
constexpr float BestDifficultyBonus = 5;

// The bonus falls with the square of the gap. With a best of 10, a gap of 2 gives 6, a gap of 3
// gives 1 and a gap of 4 gives 0; the clamp keeps a weight from being pulled down by a far miss.
float BonusForCloseness(float target, float value, float best)
{
    return Engine::Clamp(best - (target - value) * (target - value), 0.0f, best);
}

} // namespace

void SnippetState::Init(GetIndexValidate holderValidate, const SnippetVar& snippetVar)
{
    _holderValidate = std::move(holderValidate);
    _snippetVar = snippetVar;
}

void SnippetState::Reset()
{
    _fatigueVar = _timingVar = 0;
    _snippet = nullptr;
    _snippetHolderProp.clear();
    // Without a validator no event is attached, so Init has to follow before steps are generated.
    // The curves stay until that Init replaces them.
    _holderValidate = nullptr;
    _snippetStart = 0;
    _nextSnippetAttach = FirstChoiceStep;
}

void SnippetState::AttachSnippetToHolder(int holderIndex, HolderProperty& prop)
{
    // With the first choice at step 5, steps 0 to 4 stay bare.
    if (holderIndex >= _nextSnippetAttach)
        ChooseSnippet(holderIndex);
    if (!_snippet || !_holderValidate)
        return;

    // The snippet counts from its own start, whereas the validator is asked about the index on the
    // wall.
    const int step = holderIndex - _snippetStart;
    if (IntExtension::IsInRange(step, _snippetHolderProp))
        for (const HolderEvent& event : _snippetHolderProp[step]._event)
            if (_holderValidate(holderIndex, event._type))
                prop.AddEvent(event);

    // These are tested apart from the parsed steps, so they can also fall after the last of those,
    // while the next choice is still ahead.
    for (const RandomEvent& event : _snippet->_randomEvents)
        if (IntExtension::IsWithin(step, event._start, event._end) &&
            FloatExtension::ToCoinFlipping(event._occurRatio) &&
            _holderValidate(holderIndex, event._type))
            prop.AddEvent(HolderEventItem::_of.at(event._type)->GetDefaultEvent());
}

HolderEventSnippet* SnippetState::GetEventSnippet(float difficulty, float fatigureVar,
                                                  float timingVar) const
{
    std::vector<HolderEventSnippet*> candidates;
    std::vector<float> weights;
    for (HolderEventSnippet* snippet : HolderEventSnippet::list) {
        // A snippet exactly at the target difficulty stays in.
        if (snippet->_difficulty > difficulty)
            continue;
        candidates.push_back(snippet);
        // Fatigue and timing are judged by the totals as they would be after this snippet. With a
        // _selectWeight of 1 the terms reach at most 10 + 10 + 10 + 5 = 35.
        weights.push_back(
            OwnWeightFactor * snippet->_selectWeight +
            BonusForCloseness(fatigureVar, _fatigueVar + snippet->_fatigueAddVar, BestDemandBonus) +
            BonusForCloseness(timingVar, _timingVar + snippet->_timingAddVar, BestDemandBonus) +
            BonusForCloseness(difficulty, snippet->_difficulty, BestDifficultyBonus));
    }
    // The empty case is settled first, so the draw gets at least one weight.
    return candidates.empty() ? nullptr : candidates[Utility::GetRandSelect(weights)];
}

void SnippetState::ChooseSnippet(int holderIndex)
{
    float difficulty = 0, fatigue = 0, timing = 0;
    _snippetVar.GetFactor(static_cast<float>(holderIndex), difficulty, fatigue, timing);
    _snippet = GetEventSnippet(difficulty, fatigue, timing);
    // The old parsed steps may remain, but AttachSnippetToHolder returns on the null snippet
    // before it reads them.
    if (!_snippet) {
        _nextSnippetAttach = holderIndex + BareSteps;
        return;
    }
    _fatigueVar += _snippet->_fatigueAddVar;
    _timingVar += _snippet->_timingAddVar;
    _snippetHolderProp = _snippet->ParseToHolderProperty();
    _snippetStart = holderIndex;
    // A snippet chosen at step 5 with 8 parsed steps and a range maximum of 3 puts the next choice
    // at 16. The cast drops any fraction of the maximum.
    _nextSnippetAttach = holderIndex + static_cast<int>(_snippetHolderProp.size()) +
                         static_cast<int>(_snippet->_affectRange.max);
}

} // namespace OrbPackage::Climbing
