/*
 * Checks that hazards on generated walls leave a climber somewhere to wait or dodge. Generate
 * collects the steps of a whole Speed stage, and FindTrap compares each hazard with those after
 * it, using ReachOf for the steps they make unusable. The same check runs on pairs of authored
 * snippets, and the last test follows SnippetState step by step with a single snippet of known
 * layout.
 */
#include "game/model/wall/HolderEventItem.h"
#include "tests/support/WallTest.h"

#include <set>

namespace OrbPackage::Climbing {
namespace {

using enum HolderEventType;
using ::testing::ElementsAre;

class SnippetTest : public WallTest {
protected:
    /// Every step of a newly generated Speed stage.
    std::vector<HolderProperty> Generate(const std::string& areaId, int stage)
    {
        Choose(GameType::Speed, areaId, stage);
        BuildWall("SpeedWall");
        std::vector<HolderProperty> steps;
        // The holds already built are the first steps, and the builder continues from there. A
        // Speed wall has one hold for each step, so the list index is the step.
        for (const Holder* hold : Holds())
            steps.push_back(hold->_property);
        while (std::ssize(steps) < State().GetGoalStep())
            steps.push_back(builder->NextHolderProp());
        return steps;
    }
};

/// The steps, counted from a hazard's own, on which a climber cannot wait.
std::pair<int, int> ReachOf(HolderEventType type)
{
    switch (type) {
    case MoveHor:
    case Crusher:
        return {-1, 3};
    case WallCrack:
        return {0, 3};
    default:
        return {0, 0};
    }
}

/// Empty when someone who reads the wall well can climb it unhurt.
std::string FindTrap(const std::vector<HolderProperty>& steps)
{
    constexpr int StepsToDodge = 10;
    std::vector<std::pair<int, HolderEvent>> events;
    for (int i = 0; i < std::ssize(steps); ++i)
        for (const HolderEvent& event : steps[i]._event)
            events.emplace_back(i, event);

    for (auto first = events.begin(); first != events.end(); ++first) {
        const auto [at, event] = *first;
        for (const auto& [laterAt, later] : std::span(first + 1, events.end())) {
            const int laterStart = laterAt + ReachOf(later._type).first;
            // Two rocks may come close together if their columns are at least two apart, which
            // leaves a column between them. An _arg1 of 100 never counts as such a gap.
            const bool isRockWithAGap = later._type == RockFall && event._arg1 != 100 &&
                                        later._arg1 != 100 &&
                                        std::abs(later._arg1 - event._arg1) > 1;
            // A rock at step 20 needs the steps up to 30 free. A MoveHor at 31 already reaches
            // down to 30 and is a trap; at 32 it is not.
            if (event._type == RockFall && laterStart <= at + StepsToDodge && !isRockWithAGap)
                return fmt::format("no room to dodge the rock of step {}", at);

            // A MoveHor at step 20 reaches 23. Another at 25 starts at 24 and leaves no step
            // between them, while one at 26 leaves step 24 to wait on.
            const bool leavesNoRest = laterStart <= at + ReachOf(event._type).second + 1;
            // Equal hazards that cover only their own step may follow each other directly, as both
            // are passed in one move.
            const bool isPassedInOneDash = later == event && ReachOf(event._type).second == 0;
            if (event._type != RockFall && leavesNoRest && !isPassedInOneDash)
                return fmt::format("nowhere to wait between steps {} and {}", at, laterAt);
        }
    }
    return {};
}

TEST_F(SnippetTest, NoGeneratedStageTrapsItsClimberAndEachPlaceBringsInItsHazard)
{
    const std::vector<std::set<HolderEventType>> brought{
        {Crack, RockFall}, {MoveHor}, {ElecShock}, {WallCrack}, {Crusher}};
    std::set<HolderEventType> known;
    for (std::size_t place = 0; place < brought.size(); ++place) {
        known.insert(brought[place].begin(), brought[place].end());
        std::set<HolderEventType> met;
        for (int climb = 0; climb < 50; ++climb) {
            // Stages are generated at random, so each of the ten is tried five times.
            const auto steps = Generate(Area::speedList[place]->id, climb % 10);
            ASSERT_EQ(FindTrap(steps), "") << "place " << place << ", stage " << climb % 10;
            for (const HolderProperty& step : steps)
                for (const HolderEvent& event : step._event)
                    met.insert(event._type);
        }
        // Nothing may appear before the place that introduces it, but hazards of earlier places
        // may return. Both ranges are sets, which gives the sorted order that includes needs.
        EXPECT_TRUE(std::ranges::includes(known, met)) << place;
        EXPECT_TRUE(std::ranges::includes(met, brought[place])) << place;
    }
}

TEST_F(SnippetTest, AnySnippetCanFollowAnyOther)
{
    ASSERT_GE(HolderEventSnippet::list.size(), 25u);
    for (const HolderEventSnippet* first : HolderEventSnippet::list) {
        for (const HolderEventSnippet* second : HolderEventSnippet::list) {
            std::vector<HolderProperty> steps = first->ParseToHolderProperty();
            // Empty steps fill the first snippet's affected range, so the second starts right
            // after it.
            steps.resize(steps.size() + static_cast<int>(first->_affectRange.max));
            std::ranges::copy(second->ParseToHolderProperty(), std::back_inserter(steps));
            EXPECT_EQ(FindTrap(steps), "") << first->Name() << ", then " << second->Name();
        }
    }
}

TEST_F(SnippetTest, AuthoredContributionsAreThoseThatTheAuthoringAidGives)
{
    for (HolderEventSnippet* snippet : HolderEventSnippet::list) {
        // Copied first, because CalculateVarFactor writes its results to these same fields.
        const float fatigue = snippet->_fatigueAddVar, timing = snippet->_timingAddVar;
        snippet->CalculateVarFactor();
        EXPECT_NEAR(snippet->_fatigueAddVar, fatigue, 0.05f) << snippet->Name();
        EXPECT_NEAR(snippet->_timingAddVar, timing, 0.05f) << snippet->Name();
    }
}

TEST_F(SnippetTest, EventsKeepTheirStepsAndARefusedOneIsDropped)
{
    // With one snippet left, there is no doubt which one is chosen.
    HolderEventSnippet::list.resize(1);
    HolderEventSnippet& only = *HolderEventSnippet::list[0];
    only.SetEvents({{0, MoveHor}, {3, MoveHor}});
    only._affectRange.max = 3;
    only._randomEvents = {{5, 5, Crack, 1}};
    only._difficulty = 1;

    // Too hard at step 5, so the first snippet starts at 15 and the second at 22.
    SnippetState& snippets = *SnippetState::Instance();
    snippets.Reset();
    snippets.Init([](int index, HolderEventType) { return index != 22; },
                  {._difficulty = Engine::Curve::Linear(0, 0, 10, 1)});
    std::vector<int> withEvents;
    // The snippets start 7 steps apart, so a third would start at 29, just after the loop ends.
    for (int index = 0; index < 29; ++index) {
        HolderProperty step;
        snippets.AttachSnippetToHolder(index, step);
        if (!step._event.empty())
            withEvents.push_back(index);
    }
    // The first gives 15, 15 + 3 and 15 + 5. The second loses its event at 22 to the callback but
    // keeps 25 and 27.
    EXPECT_THAT(withEvents, ElementsAre(15, 18, 20, 25, 27));
}

} // namespace
} // namespace OrbPackage::Climbing
