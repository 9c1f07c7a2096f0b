#pragma once

// How a generated wall picks its snippets: what the wall asks of them, and the choice itself.

#include "engine/base/Curve.h"
#include "engine/base/Object.h"
#include "framework/core/data/Model.h"
#include "game/model/wall/HolderEventSnippet.h"
#include <functional>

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

/// Chooses one snippet after another while a wall is generated, and copies their events onto its
/// steps. The choice favours snippets near the target difficulty, and those that bring the climb's
/// totals of fatigue and timing towards their targets.
///
/// Reset comes before the climb's scene loads, since it forgets what the builder installs.
class SnippetState final : public Model<SnippetState> {
public:
    /// Whether an event of that kind may stand on that step.
    using GetIndexValidate = std::function<bool(int holderIndex, HolderEventType type)>;

    using Model::Init;
    void Init(GetIndexValidate holderValidate, const SnippetVar& snippetVar);
    void Reset();

    /// For each step in turn, counted from 0.
    void AttachSnippetToHolder(int holderIndex, HolderProperty& prop);
    /// Null when every snippet is too hard.
    HolderEventSnippet* GetEventSnippet(float difficulty, float fatigureVar, float timingVar) const;

private:
    static constexpr int FirstChoiceStep = 5;

    void ChooseSnippet(int holderIndex);

    float _fatigueVar = 0;
    float _timingVar = 0;
    Engine::Handle<HolderEventSnippet> _snippet;
    std::vector<HolderProperty> _snippetHolderProp;
    int _snippetStart = 0;
    int _nextSnippetAttach = FirstChoiceStep;
    SnippetVar _snippetVar;
    GetIndexValidate _holderValidate;
};

} // namespace OrbPackage::Climbing
