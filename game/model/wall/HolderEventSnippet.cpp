/*
 * Keeps a snippet's fixed events as packed text, rates how demanding the snippet is, and hands it
 * to the snippet editor. SetEvents packs placed events into steps, and CalculateVarFactor unpacks
 * them again to work out the fatigue and timing values. That rating is stored, not kept up to
 * date, so it has to be calculated again after the events change.
 */
#include "game/model/wall/HolderEventSnippet.h"

#include "engine/content/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "framework/core/util/NumberExtensions.h"

#include <cmath>

namespace OrbPackage::Climbing {

namespace {

/// How often the random events are played through to find their average.
constexpr int Trials = 10000;
// Demand grows by multiplication: 1.5 rates 1, and 2.25 rates 2.
constexpr float DemandLogBase = 1.5f;
// The large base keeps relief small, as it takes 15 rest steps to lower a rating by 1.
constexpr float RestLogBase = 15;

/// Fatigue (x) and timing (y).
Engine::Vec2 DemandOf(HolderEventType type)
{
    switch (type) {
    case HolderEventType::WallCrack:
    case HolderEventType::Crusher:
        return {4, 0};
    case HolderEventType::MoveHor:
        return {0, 1};
    case HolderEventType::ElecShock:
        return {0, 2};
    case HolderEventType::Crack:
        return {0.2f, 0};
    case HolderEventType::RockFall:
        return {2, 2};
    // Other kinds, such as TimeStamp, add no demand, yet a step that carries one does not count as
    // rest.
    default:
        return {};
    }
}

Engine::Vec2 AverageDemandOf(const std::vector<RandomEvent>& events, float stepCount)
{
    Engine::Vec2 total;
    for (int trial = 0; trial < Trials; ++trial)
        for (int step = 0; step < stepCount; ++step)
            for (const RandomEvent& event : events)
                if (FloatExtension::ToCoinFlipping(event._occurRatio))
                    total += DemandOf(event._type);
    return total / static_cast<float>(Trials);
}

float LogOrZero(float value, float base)
{
    // The logarithm of zero is minus infinity, so a snippet without demand or rest gives 0
    // instead. Values between 0 and 1 give a negative result.
    return value > 0 ? std::log(value) / std::log(base) : 0;
}

} // namespace

void RandomEvent::Describe(Engine::TypeBuilder<RandomEvent>& type)
{
    type.Field("_start", &RandomEvent::_start);
    type.Field("_end", &RandomEvent::_end);
    type.Field("_type", &RandomEvent::_type);
    type.Field("_occurRatio", &RandomEvent::_occurRatio);
}

void HolderEventSnippet::PlacedEvent::Describe(Engine::TypeBuilder<PlacedEvent>& type)
{
    type.Field("step", &PlacedEvent::step);
    type.Field("kind", &PlacedEvent::kind);
    type.Field("arg1", &PlacedEvent::arg1);
    type.Field("arg2", &PlacedEvent::arg2);
}

void HolderEventSnippet::Describe(Engine::TypeBuilder<HolderEventSnippet>& type)
{
    type.Field("_selectWeight", &HolderEventSnippet::_selectWeight);
    type.Field("_difficulty", &HolderEventSnippet::_difficulty);
    type.Field("_fatigueAddVar", &HolderEventSnippet::_fatigueAddVar);
    type.Field("_timingAddVar", &HolderEventSnippet::_timingAddVar);
    type.Field("_affectRange", &HolderEventSnippet::_affectRange);
    type.Field("_eventsZipped", &HolderEventSnippet::_eventsZipped);
    type.Field("_randomEvents", &HolderEventSnippet::_randomEvents);
    type.Setter("events", &HolderEventSnippet::SetEvents);
    type.Method("CalculateVarFactor", &HolderEventSnippet::CalculateVarFactor);
    type.Method("LoadSnippetInRuntime", &HolderEventSnippet::LoadSnippetInRuntime);
}

std::vector<HolderProperty> HolderEventSnippet::ParseToHolderProperty() const
{
    return HolderProperty::FromSnippetText(_eventsZipped);
}

// Replaces all the fixed events. They may come in any order, and several may share a step.
void HolderEventSnippet::SetEvents(const std::vector<PlacedEvent>& events)
{
    std::vector<HolderProperty> steps;
    for (const PlacedEvent& event : events) {
        if (event.step >= std::ssize(steps))
            steps.resize(event.step + 1);
        steps.at(event.step).AddEvent({event.kind, event.arg1, event.arg2});
    }
    _eventsZipped = HolderProperty::ToSnippetText(steps);
}

void HolderEventSnippet::CalculateVarFactor()
{
    const std::vector<HolderProperty> steps = ParseToHolderProperty();
    // Random events are averaged over the snippet's own steps plus the upper end of its affect
    // range, while fixed events count once each.
    Engine::Vec2 demand = AverageDemandOf(_randomEvents, _affectRange.max + steps.size());
    float restSteps = 0;
    for (const HolderProperty& step : steps) {
        restSteps += step._event.empty() ? 1 : 0;
        for (const HolderEvent& event : step._event)
            demand += DemandOf(event._type);
    }
    // Rest lowers both ratings alike. With one Crusher, three empty steps and no random events,
    // fatigue is 3.42 - 0.41 = 3.01 and timing is 0 - 0.41 = -0.41. A single rest gives no relief,
    // since the logarithm of 1 is 0.
    const float relief = LogOrZero(restSteps, RestLogBase);
    _fatigueAddVar = LogOrZero(demand.x, DemandLogBase) - relief;
    _timingAddVar = LogOrZero(demand.y, DemandLogBase) - relief;
}

void HolderEventSnippet::LoadSnippetInRuntime()
{
    ISnippetEditor* editor = Engine::FindComponent<ISnippetEditor>(Engine::Inactive::Include);
    if (!editor)
        return;
    // Handed over even while the editor is closed; the rest of the loading needs it open.
    editor->SetSnippet(this);
    if (!editor->IsOpen())
        return;

    const HolderEventSnippet* namesake = Find(id);
    // Another snippet is registered under this id and none under this object's name, which marks a
    // copy still carrying its source's id. It gets its own id before the editor loads it.
    const bool isNewCopy = namesake && namesake != this && !Find(Name());
    if (isNewCopy) {
        ObjectNameToID();
        Assign();
    }
    editor->LoadSnippetInRuntime();
    OnLoadSnippet.Raise();
}

} // namespace OrbPackage::Climbing
