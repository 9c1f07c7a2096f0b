/*
 * Follows a text from its file to a label. ByteReader cuts CSV and key-value text into records,
 * Localization looks a key up in the tables for the current language, and the label components
 * show the result and follow a change of language. The fixture writes the settings and two tables
 * but loads nothing; a test does that through StartIn, so it can still replace a table first. The
 * last test checks the game's own tables instead.
 */
#include "framework/services/localization/Localization.h"

#include "engine/content/Content.h"
#include "engine/services/Preferences.h"
#include "engine/ui/Label.h"
#include "framework/RegisterFramework.h"
#include "tests/support/EngineTest.h"

namespace OrbPackage {
namespace {

using Cells = std::vector<std::string>;

TEST(ByteReaderTest, SplitsRecordsIntoCells)
{
    // Blanks within a cell stay, but blank lines and a tab that starts a record go. A comma at the
    // end of a line adds no cell, while a quoted empty cell counts as one. Quotes protect commas,
    // line breaks and doubled quotes; a quotation mark further into a cell, as in 5" nail, is
    // plain text. A written backslash and n becomes a line break, and a byte order mark is
    // dropped.
    const std::pair<std::string, std::vector<Cells>> cases[]{
        {"a, b ,,c,\r\n\r\n\td", {{"a", " b ", "", "c"}, {"d"}}},
        {R"("a,b","say ""hi""",x\ny,"")", {{"a,b", "say \"hi\"", "x\ny", ""}}},
        {"\"one\n\n\ttwo\",3\n4", {{"one\n\n\ttwo", "3"}, {"4"}}},
        {"5\" nail,\"never closed", {{"5\" nail", "never closed"}}},
        {"\xEF\xBB\xBF한글", {{"한글"}}},
        {"\n\n", {}},
    };
    for (const auto& [text, expected] : cases) {
        ByteReader reader(text);
        std::vector<Cells> records;
        while (const Cells* cells = reader.ReadCSV())
            records.push_back(*cells);
        EXPECT_EQ(records, expected) << text;
    }
}

TEST(ByteReaderTest, KnowsTheLineOfEachRecordAndAQuoteThatIsNeverClosed)
{
    ByteReader reader("KEY,a\r\n\r\none,1\n\"two\nlines\",2\r\rthree,\"3\n");
    std::vector<std::pair<int, bool>> records;
    while (reader.ReadCSV())
        records.emplace_back(reader.RecordLine(), reader.IsQuoteLeftOpen());
    EXPECT_THAT(records, testing::ElementsAre(std::pair(1, false), std::pair(3, false),
                                              std::pair(4, false), std::pair(7, true)));
}

TEST(ByteReaderTest, ReadsKeysAndValues)
{
    // Only the first equals sign splits a line, so b keeps "x = y". Lines without a sign, a key or
    // a value are dropped, as is the comment, and the later a replaces the earlier one.
    EXPECT_EQ(
        ByteReader("// a = comment\n a = 1\nb = x = y\\nz\nnone\n=1\nc=\na=2").ReadDictionary(),
        (ByteReader::Dictionary{{"a", "2"}, {"b", "x = y\nz"}}));
}

class LocalizationTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        RegisterFramework();
        WriteContent("Local/Settings.yaml", R"(
asset: LocalOptionProvider
localAssetName: Main
localData:
  korean: {font: Other Font, defaultFontScale: 0.9}
)");
        // The odd rows matter: "ok" appears twice here and again in the added table, "short" has
        // no English cell, and "blank" has a quoted empty one.
        WriteContent("Local/Main.csv", "Id,korean,english\n"
                                       "ok,확인,Okay\n"
                                       "ok,둘째,Second\n"
                                       "press,클릭,Click\n"
                                       "press Mobile,터치,Tap\n"
                                       "short,짧음\n"
                                       "blank,,\"\"\n");
        WriteContent("Local/Added.csv", "KEY,korean,english\nok,셋째,Third\nsteps,{0}칸,{0} steps");
    }

    // Sets the stored preference before loading, because the load takes its language from there.
    static void StartIn(std::string_view language)
    {
        Engine::Preferences::SetString("Language", language);
        Localization::LoadLocalOption();
    }
};

TEST_F(LocalizationTest, LooksUpTextsInAllTablesAndReportsMissingOnes)
{
    StartIn("english");
    const Engine::Object listener;
    int missing = 0;
    Engine::Content::OnMissing.Add(&listener, [&](const std::string&) { ++missing; });

    // The first "ok" of the main table wins over the later row and over the other table.
    EXPECT_EQ(Localization::Get("ok"), "Okay");
    EXPECT_EQ(Localization::GetKorea("ok"), "확인");
    // The row "press Mobile" takes precedence over the plain "press".
    EXPECT_EQ(Localization::Get("press"), "Tap");
    EXPECT_EQ(Localization::Get("steps"), "{0} steps");
    EXPECT_EQ(Localization::Get("blank"), "");
    EXPECT_EQ(missing, 0);
    // A row without a cell for this language shows its key and is reported, unlike the empty text
    // of "blank". Keys also differ by case, which makes the second report below.
    EXPECT_EQ(Localization::Get("short"), "short");
    EXPECT_EQ(Localization::Get("OK"), "OK");
    EXPECT_EQ(missing, 2);
}

TEST_F(LocalizationTest, ALanguageWithoutTextsNeverTurnsThemIntoKeys)
{
    StartIn("thai");
    EXPECT_EQ(Localization::Get("ok"), "Okay");

    Localization::SetLanguage("korean");
    // A language without texts is refused as a whole: the texts, the font and the stored
    // preference all stay Korean.
    Localization::SetLanguage("thai");
    EXPECT_EQ(Localization::Get("ok"), "확인");
    EXPECT_EQ(Localization::currentOption.font, "Other Font");
    EXPECT_EQ(Engine::Preferences::String("Language"), "korean");
}

TEST_F(LocalizationTest, TheComponentOffersLanguagesFromFilesOfTheirOwn)
{
    WriteContent("pirate.txt", "ok = Aye");
    StartIn("english");
    Engine::SceneObject* object = Spawn("Localization: {languages: [pirate]}");
    Localization::SetLanguage("pirate");
    EXPECT_EQ(Localization::Get("ok"), "Aye");

    Localization::SetLanguage("korean");
    // Texts must still be found after the component that offered the extra language is gone.
    object->Destroy();
    EXPECT_EQ(Localization::Get("ok"), "확인");
}

TEST_F(LocalizationTest, LabelsFollowTheLanguage)
{
    StartIn("english");
    const auto label = [this](std::string_view component) {
        return Spawn(fmt::format("Label: {{size: 35}}\n{}", component))->Get<Engine::Label>();
    };
    const std::array labels{
        label("Localize: {key: ok, toUpper: true}"),
        label("LocalizeFormat: {key: ok, formatString: '[{0}]'}"),
        label("LocalizeFormatInverse: {key: steps, argString: '3'}"),
        label("LocalizeLink: {key: [ok, press], linkString: /}"),
    };
    Engine::Label* styled = label("FontReplace: {}");
    const auto texts = [&] {
        Cells shown;
        std::ranges::transform(labels, std::back_inserter(shown), &Engine::Label::Text);
        return shown;
    };
    RunFrames();
    EXPECT_EQ(texts(), (Cells{"OKAY", "[Okay]", "3 steps", "Okay/Tap"}));

    // An inactive label misses the change and has to catch up as soon as it is active again,
    // without waiting for a frame.
    labels[0]->Owner().SetActive(false);
    Localization::SetLanguage("korean");
    labels[0]->Owner().SetActive(true);
    EXPECT_EQ(texts(), (Cells{"확인", "[확인]", "3칸", "확인/터치"}));
    EXPECT_EQ(styled->Font(), "Other Font");
    // 35 times the scale of 0.9 is 31.5, and the fraction is cut off.
    EXPECT_EQ(styled->FontSize(), 31);

    Localization::SetLanguage("english");
    EXPECT_EQ(styled->Font(), "");
    // The size goes back to the label's own 35 and is not worked out from the scaled 31.
    EXPECT_EQ(styled->FontSize(), 35);
}

TEST_F(LocalizationTest, ValidationRefusesContentThatNamesAKeyOfNoTable)
{
    StartIn("english");
    Spawn("Label: {}\nLocalize: {key: ok}\nLocalizeLink: {key: [press, nowhere]}");
    EXPECT_THAT(
        Engine::Content::FindUnknownNames(),
        testing::ElementsAre(testing::HasSubstr("Root.yaml:3: there is no text 'nowhere'")));
}

struct CutTable {
    const char* name;
    const char* table;
    const char* message;
};

// GoogleTest finds this overload by the argument's type and prints the name in place of the raw
// bytes of the struct.
void PrintTo(const CutTable& cut, std::ostream* out)
{
    *out << cut.name;
}

class CutTableTest : public LocalizationTest, public testing::WithParamInterface<CutTable> {};

INSTANTIATE_TEST_SUITE_P(
    Tables, CutTableTest,
    testing::Values(CutTable{"LastRow", "KEY,korean,english\nok,셋째,Third\nsteps,{0}칸",
                             "Added.csv:3: the last row has 2 of 3"},
                    CutTable{"OpenQuote", "KEY,korean,english\nok,\"셋째,Third\nsteps,a,b\n",
                             "Added.csv:2: a quotation mark is never closed"},
                    CutTable{"Header", "KEY,korean\nok,셋째\n",
                             "Added.csv:1: its languages are not those of"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(CutTableTest, StopsTheGameAtItsRow)
{
    WriteContent("Local/Added.csv", GetParam().table);
    EXPECT_THAT([] { StartIn("english"); }, testing::ThrowsMessage<Engine::ContentError>(
                                                testing::HasSubstr(GetParam().message)));
}

class GameTextsTest : public Testing::EngineTest {
protected:
    GameTextsTest() { UseGameContent(); }
};

TEST_F(GameTextsTest, EveryKeyHasOneMeaningInEveryLanguageInTheColumnsOrder)
{
    RegisterFramework();
    Cells header{"KEY"};
    for (const Language& language : Languages())
        header.emplace_back(language.code);
    // The expected header is entered as if it had been read already, so the header of each table
    // is compared like any repeated key.
    std::map<std::string, Cells> rows{{"KEY", header}};
    for (const auto* table : Engine::Content::LoadFolder<Engine::TextAsset>("Local")) {
        ByteReader reader(table->text);
        while (const Cells* cells = reader.ReadCSV()) {
            SCOPED_TRACE(table->Name() + ": " + cells->front());
            EXPECT_EQ(cells->size(), header.size());
            EXPECT_THAT(*cells, testing::Each(testing::Ne("")));
            // The first row with a key is stored, and try_emplace returns that one for each
            // repeat, so a key may occur again only with identical cells.
            EXPECT_EQ(rows.try_emplace(cells->front(), *cells).first->second, *cells);
        }
    }
}

} // namespace
} // namespace OrbPackage
