/*
 * Runs small scripts from a temporary folder and checks the errors they end in, the repeating of
 * blocks and the splitting of a line into words. The failing scripts are a table: each entry
 * becomes a test of its own, which writes the script, runs it without a display and compares the
 * start of the error's text. Counting is done by a command that the test itself adds.
 */
#include "tools/script/ScriptRunner.h"
#include "tools/TemporaryFolder.h"

#include <fstream>

#include <gmock/gmock.h>

namespace DevTool {
namespace {

struct FailingScript {
    const char* name;
    const char* script;
    /// After "FILE:".
    const char* message;
    /// When given, the script can stage this as the scene "probe" from the content folder "extra".
    const char* scene = nullptr;
};

// GoogleTest finds this function by the type of its argument and uses it to show a parameter by
// name.
void PrintTo(const FailingScript& failing, std::ostream* out)
{
    *out << failing.name;
}

class ScriptFailure : public testing::TestWithParam<FailingScript> {};

// Comments and blank lines count as lines: "bogus 1" comes after a comment and a wait and is
// reported at 3. A missing "end" is reported at its "repeat", here 2. A message may stop short, as
// with the value of _point, because just the beginning is compared.
INSTANTIATE_TEST_SUITE_P(
    Scripts, ScriptFailure,
    testing::Values(
        FailingScript{"UnknownCommand", "# a comment\nwait 0.1\nbogus 1\n",
                      "3: unknown command 'bogus'"},
        FailingScript{"BadNumber", "wait soon\n", "1: 'soon' is no number"},
        FailingScript{"FailedExpectation", "wait 0.1\n\nexpect UserData._point < 0\n",
                      "3: expected < 0, but UserData._point = "},
        FailingScript{"UnknownField", "print GameState._nonesuch\n",
                      "1: GameState has no '_nonesuch'"},
        FailingScript{"MissingContent", "content extra\nstage probe\nwait 0.1\n",
                      "3: there is no object 'Nowhere'",
                      "children: {Flow: {StateMachine: {states: {A: {do: [ActivateObject: "
                      "Nowhere]}}}}}"},
        FailingScript{"OpenQuote", "wait 0.1\nclimb MyMusic \"song.mp3\n",
                      "2: a quoted word has no closing quote"},
        FailingScript{"TimeOut", "until screen Nonesuch 0.5\n",
                      "1: waited 0.5 s in vain for screen Nonesuch"},
        FailingScript{"FailureInARepeat", "repeat 2\n  wait 0.1\n  bogus\nend\n",
                      "3: unknown command 'bogus'"},
        FailingScript{"RepeatWithoutEnd", "wait 0.1\nrepeat 2\nwait 0.1\n",
                      "2: this 'repeat' has no 'end'"},
        FailingScript{"EndWithoutRepeat", "repeat 1\nend\nend\n", "3: 'end' closes no 'repeat'"},
        FailingScript{"RepeatWithoutCount", "repeat twice\nend\n",
                      "1: usage: repeat N, with N a whole number of times"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(ScriptFailure, NamesTheLineThatFailed)
{
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "test.play";
    // The unnamed stream is closed at the end of the statement, so the script is complete on disk
    // before it is run.
    std::ofstream(file) << GetParam().script;
    if (GetParam().scene) {
        std::filesystem::create_directories(folder.Path() / "extra/Scenes");
        std::ofstream(folder.Path() / "extra/Scenes/probe.yaml") << GetParam().scene;
    }
    EXPECT_THAT([&] { RunScript({file}, {.display = Engine::DisplayMode::None}); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::StartsWith(file.string() + ":" + GetParam().message)));
}

// Global, so that the command's lambda can count without capturing anything.
int tallied = 0;

TEST(ScriptRepeat, RunsItsBlockThatManyTimesAndNests)
{
    // The command must be known before the script that uses it runs.
    AddScriptCommand({"tally", "", 0, 0, [](ScriptContext&, Arguments) { ++tallied; }});
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "test.play";
    std::ofstream(file) << "tally\n"
                           "repeat 3\n"
                           "  tally\n"
                           "  repeat 2 # a comment\n"
                           "    tally\n"
                           "  end\n"
                           "end\n"
                           "repeat 0\n"
                           "  tally\n"
                           "end\n";
    RunScript({file}, {.display = Engine::DisplayMode::None});
    // One tally before the loop, then three rounds of one plus two, which makes 10. The block
    // repeated 0 times adds nothing.
    EXPECT_EQ(tallied, 1 + 3 * (1 + 2));
}

TEST(ScriptLine, KeepsAQuotedWordAsItIsWritten)
{
    using Words = std::vector<std::string>;
    // Within quotes, spaces, # and backslashes stay as they are, a doubled quote stands for one,
    // and "" is an empty word. Outside them, # starts a comment at the beginning of a word but not
    // inside one, as in a#b.
    const std::pair<const char*, Words> lines[] = {
        {"  tap   Start  # a comment", {"tap", "Start"}},
        {"#all comment", {}},
        {"climb MyMusic \"my  #1 song.mp3\"", {"climb", "MyMusic", "my  #1 song.mp3"}},
        {"climb MyMusic \"C:\\songs\\a.mp3\"", {"climb", "MyMusic", "C:\\songs\\a.mp3"}},
        {"print \"say \"\"hi\"\"\" \"\"", {"print", "say \"hi\"", ""}},
        {"key a#b", {"key", "a#b"}},
    };
    for (const auto& [line, words] : lines)
        EXPECT_EQ(SplitScriptLine(line), words) << line;
    EXPECT_THROW(SplitScriptLine("climb MyMusic \"open"), std::runtime_error);
}

} // namespace
} // namespace DevTool
