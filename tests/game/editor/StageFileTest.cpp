/*
 * Checks the text form of stages and snippets and the editor's model of them. Texts are written to
 * files, read into holds and turned back into text, which must come out the same; bad text must be
 * refused with its file and line. The model tests load holds, change them and look at the hands,
 * columns and wall height that follow. A hold is written as column, item, a number, events in
 * braces and an optional flag, and "/" joins it to the next.
 */
#include "game/editor/StageFile.h"
#include "engine/content/ContentError.h"
#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeOf.h"
#include "engine/content/ValueReader.h"
#include "game/editor/StageMakerState.h"
#include "tests/support/ModelTest.h"
#include "tests/support/TemporaryStorage.h"

#include <fstream>
#include <locale>

namespace OrbPackage::Climbing {
namespace {

using testing::HasSubstr;

class StageFileTest : public Testing::ModelTest {
protected:
    // The stream is a temporary, closed at the end of its statement, so the text is in the file
    // before the path is returned.
    std::filesystem::path WriteFile(const std::string& name, std::string_view text)
    {
        const std::filesystem::path file = folder / name;
        std::ofstream(file) << text;
        return file;
    }

    static std::string ReadFile(const std::filesystem::path& file)
    {
        std::ifstream stream(file);
        return {std::istreambuf_iterator<char>(stream), {}};
    }
};

/// A hold that retires whoever touches it, two events of one kind, and numbers in every form.
constexpr std::string_view EveryField = "0,3,0,{100 2 100}/\n"
                                        "0,0,0.5,{1 1.5 0 1 2 0},1/\n"
                                        "-1,1,0,{2 1E-05 -1.5}/\n"
                                        "-2,0,1234567,{}\n";

TEST_F(StageFileTest, LoadThenSaveGivesTheSameBytesWhateverTheLanguage)
{
    // Under this locale a plain stream would write 0.5 as "0,5" and 1234567 as "1.234.567", and a
    // comma separates fields here.
    struct Comma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new Comma));
    const auto holds = StageFile::ReadStage(WriteFile("stage.txt", EveryField));
    const std::string written = StageFile::StageText(holds);
    // Put back before the checks, since a failed ASSERT leaves the test at once and would keep the
    // locale for later tests.
    std::locale::global(before);

    EXPECT_EQ(written, EveryField);
    ASSERT_EQ(holds.size(), 4u);
    EXPECT_TRUE(holds[1]._touchAndRetire);
    EXPECT_EQ(holds[1]._event.size(), 2u);
    // The game reads the same text as a stage, with the last event of a kind.
    const auto stage = HolderProperty::GetHolderListFromFormattedString(
        HolderProperty::CompressAuthored(EveryField));
    // The second hold's events are {1 1.5 0 1 2 0}: the editor keeps both, the game the one with
    // 2.
    EXPECT_EQ(stage.at(1)._event, (std::vector<HolderEvent>{{HolderEventType::WallCrack, 2, 0}}));
}

TEST_F(StageFileTest, RefusesBadInputNamingItsLine)
{
    const struct {
        std::string_view text;
        std::string_view message;
    } cases[] = {
        {"asset: AreaSpeed\n", ":1: the step \"asset: AreaSpeed\" is not"},
        {"0,0,0,{}/\n3,0,0,{}\n", ":2: the hold in column 3 lies off the wall"},
        {"0,0,0,{}/\n\n0,0,0,{7 0 0}\n", ":3: there is no event 7"},
        {"0,9,0,{}\n", ":1: there is no item 9"},
        {"0,0,0,{}/\n-1,0,0,{}\n", ":2: the right hand cannot reach column -1 from column 0"},
        {"0,0,0,{}/\n0,0,0,{}/\n1,0,0,{}\n", ":3: the left hand cannot reach column 1"},
        {"0,0,0,{}\n0,0,0,{}\n", ":1: a hold that is not the last must be followed by \"/\""},
        {"0,0,0,{},2\n", ":1: the step \"0,0,0,{},2\" has a field after its events"},
    };
    for (const auto& [text, message] : cases) {
        const std::filesystem::path file = WriteFile("bad.txt", text);
        // The message must begin with the file's path, followed by the line, as in "bad.txt:2:"
        // for a fault in the second line.
        EXPECT_THAT([&] { StageFile::ReadStage(file); },
                    testing::ThrowsMessage<Engine::ContentError>(
                        testing::StartsWith(file.string() + std::string(message))))
            << text;
    }
}

TEST_F(StageFileTest, AFailedSaveLeavesTheOldFileWhole)
{
    Testing::TemporaryStorage storage;
    const std::filesystem::path file = Engine::Storage::PathOf("stage.txt");
    StageFile::Write(file, EveryField);
    // Armed after the first write, so the old file is complete and the second write is the one
    // that falls short.
    storage.FailAfter(0, Testing::TemporaryStorage::Fault::ShortWrite);
    EXPECT_THROW(StageFile::Write(file, "0,0,0,{}\n"), Engine::StorageError);
    EXPECT_EQ(ReadFile(file), EveryField);
}

TEST_F(StageFileTest, SnippetsKeepTheirFieldsAndEveryEvent)
{
    HolderEventSnippet& snippet = *HolderEventSnippet::Find("snippet03");
    // The middle step has no event and so leaves no entry: the step numbers written are 0, 0 and
    // 2.
    std::vector<HolderProperty> steps(3);
    steps[0]._event = {{HolderEventType::Crack, 1.5f, 0}, {HolderEventType::Crack, 2, 0}};
    steps[2]._event = {{HolderEventType::RockFall, 100, 0}};
    const std::string text = StageFile::SnippetText(snippet, steps);
    EXPECT_THAT(text, HasSubstr("    id: snippet03\n"));
    EXPECT_THAT(
        text,
        HasSubstr("    events: [[0, Crack, 1.5, 0], [0, Crack, 2, 0], [2, RockFall, 100, 0]]"));

    const auto file = WriteFile("snippet.yaml", text);
    EXPECT_EQ(StageFile::SnippetText(snippet, StageFile::ReadSnippet(file, "snippet03")), text);

    // Content reads every authored field back as it was, random events included.
    snippet._randomEvents = {{2, 5, HolderEventType::RockFall, 0.25f}};
    // The stored events go through steps and back to text here, so the comparison of _eventsZipped
    // below covers both directions.
    const Engine::YamlNode written = Engine::YamlNode::Parse(
        StageFile::SnippetText(snippet, snippet.ParseToHolderProperty()), "snippet.yaml");
    HolderEventSnippet copy;
    Engine::ValueReader reader("snippet.yaml", "snippet");
    reader.Read(*written.Find("assets")->Find(snippet.Name()),
                {&copy, &Engine::TypeOf<HolderEventSnippet>()});
    EXPECT_EQ(copy.id, snippet.id);
    EXPECT_EQ(copy._eventsZipped, snippet._eventsZipped);
    EXPECT_EQ(copy._randomEvents.at(0)._type, HolderEventType::RockFall);
    EXPECT_EQ(copy._randomEvents.at(0)._occurRatio, 0.25f);
    for (const auto [mine, copied] :
         {std::pair{&HolderEventSnippet::_difficulty, &copy._difficulty},
          {&HolderEventSnippet::_selectWeight, &copy._selectWeight},
          {&HolderEventSnippet::_fatigueAddVar, &copy._fatigueAddVar},
          {&HolderEventSnippet::_timingAddVar, &copy._timingAddVar}})
        EXPECT_EQ(snippet.*mine, *copied);
    EXPECT_EQ(copy._affectRange.max, snippet._affectRange.max);
    EXPECT_THAT([&] { StageFile::ReadSnippet(file, "snippet99"); },
                testing::ThrowsMessage<Engine::ContentError>(HasSubstr("no snippet 'snippet99'")));
    // The events stand on the fourth line of this text, hence the ":4" expected below.
    const auto unknown = WriteFile("unknown.yaml", "assets:\n  A:\n    id: s\n"
                                                   "    events: [[0, Quake, 1, 0]]\n");
    EXPECT_THAT([&] { StageFile::ReadSnippet(unknown, "s"); },
                testing::ThrowsMessage<Engine::ContentError>(
                    testing::StartsWith(unknown.string() + ":4: there is no event 'Quake'")));
}

TEST_F(StageFileTest, TheModelFollowsHandsAndColumnsAndMakesStageText)
{
    StageMakerState state;
    state._maxHeight = 10;
    // Straight from column 0 is the right hand; a switch keeps the hand and moves towards it.
    state.SetHolds(StageFile::ReadStage(WriteFile("walk.txt", "0,0,0,{}/\n0,3,0,{}/\n-1,0,0,{}/\n"
                                                              "-1,0,0,{100 2 100}\n")));
    // The right hand at 0, a straight step to the left hand, a switch to -1 that keeps the left,
    // then straight to the right.
    const bool hands[] = {true, false, false, true};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(state.GetHandSideOf(i), hands[i]) << i;
    EXPECT_FALSE(state.GetHandSideOf(4));

    // The second hold becomes a switch: the holds above keep their step kinds and move along.
    state._list[1]._fromPrevToHereDir = true;
    state.ReAlignFrom(1);
    std::vector<int> columns;
    for (const HolderEditorProp& entry : state._list)
        columns.push_back(entry._prop._xIndex);
    // Hold 1 now keeps the right hand and goes to 1; hold 2, still a switch, goes on to 2; hold 3
    // stays straight above it.
    EXPECT_EQ(columns, (std::vector{0, 1, 2, 2}));

    state.ListToOutput();
    EXPECT_EQ(state._output, "0,0,0,{}/1,3,0,{}/2,0,0,{}/2,0,0,{100 2 100}");
    EXPECT_EQ(HolderProperty::GetHolderListFromFormattedString(state._zippedOutput), state.Holds());
}

TEST_F(StageFileTest, AWallIsAlwaysAsHighAsItsStage)
{
    StageMakerState state;
    state.SetHolds({});
    EXPECT_GT(state._maxHeight, 0);
    state._maxHeight = 10;
    state.SetHolds(std::vector<HolderProperty>(30));
    // Holds are half a metre apart: 30 times 0.5 = 15, more than the 10 set. Fewer holds do not
    // lower it again.
    EXPECT_EQ(state._maxHeight, 15);
    state.SetHolds(std::vector<HolderProperty>(2));
    EXPECT_EQ(state._maxHeight, 15);
}

} // namespace
} // namespace OrbPackage::Climbing
