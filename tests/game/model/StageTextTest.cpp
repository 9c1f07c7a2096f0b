/*
 * Checks the text forms of holds, stages, snippets and rhythm notes by reading them and writing
 * them back. A step has four comma-separated fields, the last a braced list of events with a kind
 * and two numbers each; a stage joins steps with slashes and is compressed. Stages are read
 * strictly, snippets leniently.
 */
#include "engine/base/Codec.h"
#include "framework/services/save/FileManager.h"
#include "game/model/areas/AreaRhythm.h"
#include "game/model/climb/GameState.h"

#include <locale>

namespace OrbPackage::Climbing {
namespace {

using StringCompressor::CompressString;
using testing::ElementsAre;
using enum HolderEventType;

TEST(StageText, WritesBackWhatItRead)
{
    // The numbers cover the switch to exponents: 1234567 stays plain with seven digits, an eighth
    // brings E+07, and 0.0001 is plain while 0.00001 becomes 1E-05.
    for (const char* text :
         {"0,0,0,{}", "-1,3,0,{100 2 100}", "2,1,0.5,{1 0 0 200 12.25 -3}",
          "0,0,1E-05,{2 1.234568E+08 0.0001}", "0,0,1234567,{2 1.234568E+07 -1E-05}"})
        EXPECT_EQ(HolderProperty::FromFormattedString(text).ToFormattedString(), text);

    const std::string stage = CompressString("0,0,0,{}/-1,3,0,{100 2 100}");
    const auto holds = HolderProperty::GetHolderListFromFormattedString(stage);
    EXPECT_EQ(holds.at(1)._itemType, FieldItemType::Coin);
    EXPECT_EQ(HolderProperty::ToStageText(holds), stage);
}

TEST(StageText, KeepsItsDecimalPointWhateverTheLanguage)
{
    struct Comma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    // The locale owns the new facet and deletes it. The previous global locale is restored before
    // the check, so a failure cannot carry the comma into other tests.
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new Comma));
    const std::string text =
        HolderProperty::FromFormattedString("0,0,0.5,{1 1234.25 0}").ToFormattedString();
    std::locale::global(before);
    EXPECT_EQ(text, "0,0,0.5,{1 1234.25 0}");
}

TEST(StageText, AcceptsLooseTextAndKeepsTheLastEventOfAKind)
{
    // Blanks, a plus sign and an exponent are accepted, and a fifth field is dropped. Of the two
    // events of kind 1, the later one with 3 and 4 wins.
    const auto hold = HolderProperty::FromFormattedString(" +2 ,1,5e-1,{1 0 0 1 3 4 },ignored");
    EXPECT_EQ(hold.ToFormattedString(), "2,1,0.5,{1 3 4}");
}

TEST(StageText, RefusesAWholeStageForOneMalformedStep)
{
    for (const std::string step :
         {"0,0,0", "x,0,0,{}", "0,0,1;5,{}", "0,0,0,{", "0,0,0,{1 2}", "0,0,0,{1 a 2}", ""}) {
        // A valid step precedes each malformed one, so returning just the good part would not
        // pass.
        const std::string stage = CompressString("0,0,0,{}/" + step);
        EXPECT_THROW(HolderProperty::GetHolderListFromFormattedString(stage), Engine::DataError)
            << step;
    }
}

TEST(StageText, SnippetsKeepEmptyStepsAndRepeatedEvents)
{
    const std::string text = HolderProperty::CompressAuthored("1 0 0 1 5 5,\n,\n100 0 100");
    const auto steps = HolderProperty::FromSnippetText(text);
    // The steps are indexed below, so a wrong count must stop the test. Unlike in a full step,
    // both events of the same kind are kept.
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_THAT(steps[0]._event,
                ElementsAre(HolderEvent{WallCrack, 0, 0}, HolderEvent{WallCrack, 5, 5}));
    EXPECT_TRUE(steps[1]._event.empty());
    EXPECT_EQ(steps[2].GetEventString(), "R<size=75%>0:*</size>");
    EXPECT_EQ(HolderProperty::ToSnippetText(steps), text);
    // The trailing 3 starts an event without its two numbers and is left out instead of raising an
    // error.
    EXPECT_EQ(HolderProperty::FromSnippetText(CompressString("2 1 0 3")).at(0)._event.size(), 1u);
}

TEST(StageText, NotesLoseOnlyTheirTrailingRests)
{
    RhythmStage stage;
    EXPECT_TRUE(stage.ParseNoteString().empty());
    for (const char* silent : {"", "0,0,0,{}/0,0,0,{}"}) {
        stage.SetNotes(silent);
        EXPECT_TRUE(stage.ParseNoteString().empty());
    }

    stage.SetNotes(
        "0,0,0,{200 3 0}/\n2,0,0,{200 3.5 0}/0,0,0,{200 3.8 0}/1,0,0,{200 4 0}/0,0,0,{}\n");
    // Five steps are written and four remain, as only the closing rest goes. Before the 1 at time
    // 4 the answer is 3.5, since the step at 3.8 has a 0 in front and is passed over. Before the 2
    // there is only such a step, which gives 0; a 3 does not occur, which gives -1.
    const auto notes = stage.ParseNoteString();
    EXPECT_EQ(notes.size(), 4u);
    EXPECT_EQ(GameState::GetFirstNoteTime(notes, 1, false), 4);
    EXPECT_EQ(GameState::GetFirstNoteTime(notes, 1, true), 3.5f);
    EXPECT_EQ(GameState::GetFirstNoteTime(notes, 2, true), 0);
    EXPECT_EQ(GameState::GetFirstNoteTime(notes, 3, true), -1);
}

} // namespace
} // namespace OrbPackage::Climbing
