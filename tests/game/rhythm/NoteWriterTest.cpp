/*
 * Feeds handmade beats and onsets to a NoteWriter and checks the times, the tempo and the buttons
 * of the notes that result. Write passes in all beats, then all onsets, and calls SetMaxStrength
 * only when the strongest onset is known. Each then picks one value out of every note for
 * comparison.
 */
#include "game/model/rhythm/NoteWriter.h"

#include <gmock/gmock.h>

namespace OrbPackage::Climbing {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

/// With a beat every half second from `firstBeat` on.
NoteWriter Write(float firstBeat, const std::vector<Engine::Onset>& onsets)
{
    NoteWriter writer;
    // Beats stop short of 40 s, so a first beat at 40 gives a song without any.
    for (float time = firstBeat; time < 40; time += 0.5f)
        writer.OnBeat({time, 120});
    for (const Engine::Onset& onset : onsets)
        writer.OnOnset(onset);
    writer.SetMaxStrength();
    return writer;
}

template <class Projection>
auto Each(const NoteWriter& writer, Projection projection)
{
    // A pointer to a data member projects to a reference, which a vector cannot hold, hence the
    // stripped type.
    std::vector<std::remove_cvref_t<std::invoke_result_t<Projection, HolderProperty>>> values;
    std::ranges::transform(writer.Notes(), std::back_inserter(values), projection);
    return values;
}

TEST(NoteWriterTest, OnsetsBecomeNotesThatCanBeTappedAndBeatsFillTheGaps)
{
    // An onset between two beats yields to one on the next beat: 4.25 goes because of 4.5, while
    // 5.25 stays with nothing after it. Filled-in beats keep clear of onsets: 4.5 is left out
    // before 4.6, and 6 before 6.3.
    const struct {
        const char* what;
        float firstBeat;
        std::vector<Engine::Onset> onsets;
        std::vector<float> times;
    } cases[] = {
        {"an early start",
         0,
         {{0.5f}, {4}, {4.25f}, {4.5f}, {4.75f}, {5}, {5.25f}},
         {4, 4.5f, 5, 5.25f}},
        {"a silent intro", 6, {{6.3f}}, {3, 3.5f, 4, 4.5f, 5, 5.5f, 6.3f}},
        {"a soft intro, whose last beat is the onset", 4, {{5.51f}}, {4, 4.5f, 5, 5.51f}},
        {"a long gap", 0, {{2}, {4.6f}}, {2, 3, 3.5f, 4, 4.6f}},
        {"a drift, righted by a whole beat", 0, {{2}, {3}, {3.25f}, {3.5f}}, {2, 3, 3.5f}},
        {"no beat", 40, {{2}, {3}}, {}},
    };
    for (const auto& [what, firstBeat, onsets, times] : cases)
        EXPECT_THAT(Each(Write(firstBeat, onsets), &HolderProperty::NoteTime),
                    ElementsAreArray(times))
            << what;
}

TEST(NoteWriterTest, TheTempoWithMostVotesWinsAndTheFirstOfEquals)
{
    NoteWriter writer;
    // 120.04 and 119.96 both count as 120, which ties with 60 at two votes and wins because it was
    // heard first.
    for (float bpm : {90.0f, 120.04f, 60.0f, 119.96f, 60.0f})
        writer.OnBeat({2, bpm});
    writer.OnOnset({2});
    EXPECT_EQ(writer.Bpm(), 120);
}

TEST(NoteWriterTest, TheTopBandOfStrengthTakesTheSecondButtonOrTwoBandsWhenItIsThin)
{
    const auto lanes = [](std::initializer_list<float> strengths) {
        std::vector<Engine::Onset> onsets;
        // The size before the push gives the time, so the onsets fall on the beats at 2, 2.5, 3
        // and so on, and none is dropped.
        for (float strength : strengths)
            onsets.push_back({2 + 0.5f * static_cast<float>(onsets.size()), strength});
        return Each(Write(0, onsets), &HolderProperty::_xIndex);
    };
    // The first entry is a rest on button 0, however strong its onset.
    EXPECT_THAT(lanes({2.5f, 2.1f, 1.5f, 2.2f, 2.3f, 0.5f, 2.4f}),
                ElementsAre(0, 2, 1, 2, 2, 1, 2));
    // Only the first strength differs: with 0.5 for 2.5, four onsets instead of five lie above 2,
    // and 1.5 now joins them on the second button.
    EXPECT_THAT(lanes({0.5f, 2.1f, 1.5f, 2.2f, 2.3f, 0.5f, 2.4f}),
                ElementsAre(0, 2, 2, 2, 2, 1, 2));
}

} // namespace
} // namespace OrbPackage::Climbing
