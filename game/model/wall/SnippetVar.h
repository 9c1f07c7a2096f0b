#pragma once

#include "engine/base/Curve.h"
#include "engine/base/Object.h"

namespace OrbPackage::Climbing {

/// What a wall asks of its snippets, as curves over the step index. A snippet is a candidate from
/// the moment that the target difficulty reaches its own.
struct SnippetVar {
    static void Describe(Engine::TypeBuilder<SnippetVar>& type);

    /// The three targets at a step, each scaled by the multiplier.
    void GetFactor(float time, float& difficulty, float& fatigureVar, float& timingVar) const;

    Engine::Curve _multiplier = Engine::Curve::Constant(1);
    Engine::Curve _difficulty;
    Engine::Curve _fatigureVar;
    Engine::Curve _timingVar;
};

} // namespace OrbPackage::Climbing
