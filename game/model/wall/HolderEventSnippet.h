#pragma once

#include "framework/core/Observable.h"
#include "framework/core/data/Model.h"
#include "framework/core/util/NumberExtensions.h"
#include "game/model/wall/HolderProperty.h"

namespace OrbPackage::Climbing {

class HolderEventSnippet;

/// The stage editor, as a snippet sees it: a component of the editor's scene, which a snippet
/// looks up when it is handed over.
class ISnippetEditor {
public:
    virtual void SetSnippet(HolderEventSnippet* snippet) = 0;
    /// Whether the editor's scene is loaded.
    virtual bool IsOpen() const = 0;
    virtual void LoadSnippetInRuntime() = 0;

protected:
    virtual ~ISnippetEditor() = default;
};

/// A hazard that may appear by chance on the steps from `_start` to `_end` of a snippet.
struct RandomEvent {
    static void Describe(Engine::TypeBuilder<RandomEvent>& type);

    int _start = 0;
    int _end = 0;
    HolderEventType _type = HolderEventType::None;
    /// The chance at each step, from 0 to 1.
    float _occurRatio = 0;
};

/// A short pattern of hazards over consecutive steps. Generated walls get all their hazards from
/// these: see SnippetState.
class HolderEventSnippet final : public ModelList<HolderEventSnippet> {
public:
    /// How content writes an event: `[3, MoveHor, 100, 1]` is a saw on the fourth step.
    struct PlacedEvent {
        static void Describe(Engine::TypeBuilder<PlacedEvent>& type);

        int step = 0;
        HolderEventType kind = HolderEventType::None;
        float arg1 = 0;
        float arg2 = 0;
    };

    static void Describe(Engine::TypeBuilder<HolderEventSnippet>& type);

    std::vector<HolderProperty> ParseToHolderProperty() const;
    /// The snippet ends with its last event.
    void SetEvents(const std::vector<PlacedEvent>& events);
    /// Authoring aid: works out `_fatigueAddVar` and `_timingAddVar`.
    void CalculateVarFactor();
    /// Hands the snippet to the stage editor, if a scene holds one.
    void LoadSnippetInRuntime();

    static inline OrbAction<> OnLoadSnippet;

    float _selectWeight = 0;
    /// It is a candidate once the wall's target difficulty reaches this.
    float _difficulty = 0;
    /// How much it asks of a climber's speed, and of their timing.
    float _fatigueAddVar = 0;
    float _timingAddVar = 0;
    /// `max` is the number of steps after the last one before the next snippet is chosen.
    Range _affectRange;
    /// Compressed snippet text.
    std::string _eventsZipped;
    std::vector<RandomEvent> _randomEvents;
};

} // namespace OrbPackage::Climbing
