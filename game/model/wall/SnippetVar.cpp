/*
 * Works out what a wall demands at one step, from three target curves and a fourth that scales
 * them.
 */
#include "game/model/wall/SnippetVar.h"

#include "engine/content/TypeBuilder.h"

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
    // Read once and shared: a multiplier of 0.5 turns 8, 4 and 2 into 4, 2 and 1.
    const float multiplier = _multiplier.Evaluate(time);
    difficulty = multiplier * _difficulty.Evaluate(time);
    fatigureVar = multiplier * _fatigureVar.Evaluate(time);
    timingVar = multiplier * _timingVar.Evaluate(time);
}

} // namespace OrbPackage::Climbing
