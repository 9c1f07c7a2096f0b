/*
 * Checks how YAML content becomes objects and assets: templates that build on others, references,
 * unloading, error positions and field paths. The types declared first describe their fields by
 * name, and the fixture registers them so the YAML can use them. Tests write files with
 * WriteContent, then read them through Spawn or Content and inspect the live result. Probe's
 * journal records the calls made through content.
 */
#include "engine/content/Content.h"
#include "engine/base/Curve.h"
#include "engine/content/FieldPath.h"
#include "engine/content/MethodCall.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Probe.h"

#include <fmt/ranges.h>

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Testing::Probe;

// The gap before 7 keeps a value from matching its position in the list, so a mix-up of the two
// shows.
enum class Mood { Calm, Wild = 7 };
ENGINE_ENUM(Mood, Calm, Wild)

struct Span {
    static void Describe(TypeBuilder<Span>& type)
    {
        // The order matters: a span written as the list [1, 2] fills the fields in the order given
        // here, min and then max.
        type.Field("min", &Span::min);
        type.Field("max", &Span::max);
    }

    float min = 0;
    float max = 0;
};

struct Gadget final : Component {
    static void Describe(TypeBuilder<Gadget>& type)
    {
        type.Field("mood", &Gadget::mood);
        type.Field("span", &Gadget::span);
        type.Field("spans", &Gadget::spans);
        type.Field("color", &Gadget::color);
        type.Field("curve", &Gadget::curve);
        type.Field("onUse", &Gadget::onUse);
        // Marks the text as the name of a scene, so that FindUnknownNames can report one that does
        // not exist.
        type.Field("scene", &Gadget::scene).Names("scene");
    }

    Mood mood = Mood::Calm;
    Span span;
    std::vector<Span> spans;
    Color color;
    Curve curve;
    MethodCall onUse;
    std::string scene;
};

struct Recipe final : Asset {
    static void Describe(TypeBuilder<Recipe>& type)
    {
        type.Field("price", &Recipe::price);
        type.Field("next", &Recipe::next);
    }

    int price = 0;
    // A handle turns null when its recipe is unloaded, which the unloading tests rely on.
    Handle<Recipe> next;
};

class ContentTest : public Testing::EngineTest {
protected:
    ContentTest() { Register<Gadget, Probe, Recipe>(); }
};

TEST_F(ContentTest, ATemplateRepeatsTheChangesOfAnotherOnItsOwnBase)
{
    WriteContent("Small.yaml", "children: {Part: {scale: 1}, OnlySmall: {}}");
    WriteContent("Large.yaml", "children: {Part: {scale: 3}}");
    WriteContent("Role.yaml",
                 "{base: Small, Probe: {other: $Part, number: 1}, $Part: {Probe: {}}}");

    // Only Role's own changes are repeated, not its base: Small's OnlySmall is absent, and Part
    // keeps the scale 3 of Large. The object's own number 2 wins over Role's 1.
    SceneObject* root = Spawn("{base: Large, like: Role, Probe: {number: 2}}");

    ASSERT_EQ(root->ChildCount(), 1);
    EXPECT_EQ(root->Child(0)->LocalScale().x, 3);
    EXPECT_EQ(root->Get<Probe>()->other, root->Child(0)->Get<Probe>());
    EXPECT_EQ(root->Get<Probe>()->number, 2);
}

TEST_F(ContentTest, ATemplateChangesItsBaseAndEachCopyOfAWidgetRefersToItself)
{
    // $Part is resolved within each copy of the widget, so the Probe of one copy never points into
    // another.
    WriteContent("Widget.yaml", R"(
Probe: {other: $Part}
children:
  Part:
    Probe: {number: 1}
    Gadget: {span: [1, 2], spans: [[1, 1], [2, 2]], color: "#ff000080", curve: [[0, 0], [2, 1]]}
)");
    // A mapping merges into its base field by field, while a list replaces the base's list. So
    // span keeps min 1 and takes max 9, but spans shrinks from two entries to one. Plain shows
    // that the base itself stays as it was.
    SceneObject* root = Spawn(R"(
Probe:
children:
  Plain: {base: Widget}
  Changed:
    base: Widget
    $Part:
      Gadget: {mood: Wild, span: {max: 9}, spans: [[3, 3]], onUse: $Root.Note(used)}
)");
    SceneObject* changed = root->FindChild("Changed");
    const Gadget& gadget = *changed->GetInChildren<Gadget>();
    EXPECT_EQ(changed->Get<Probe>()->other, changed->Child(0)->Get<Probe>());
    EXPECT_EQ(gadget.mood, Mood::Wild);
    EXPECT_EQ(gadget.span.min, 1);
    EXPECT_EQ(gadget.span.max, 9);
    EXPECT_EQ(gadget.spans.size(), 1u);
    EXPECT_EQ(gadget.color, (Color{1, 0, 0, 128 / 255.0f}));
    // Keys written as pairs are joined by a straight line: 0.5 / 2 = 0.25. Flat tangents would
    // give about 0.156.
    EXPECT_FLOAT_EQ(gadget.curve.Evaluate(0.5f), 0.25f);
    EXPECT_EQ(root->FindChild("Plain/Part")->Get<Gadget>()->span.max, 2);

    // Empties the journal, so that only what Invoke writes is compared.
    Probe::TakeJournal();
    gadget.onUse.Invoke();
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("Root(Clone).used"));
}

TEST_F(ContentTest, AFolderLoadsInNameOrderAndUnloadingNullsItsHandles)
{
    WriteContent("Shop/b.yaml",
                 "{asset: Recipe, assets: {one: {price: 5, next: '#two'}, two: {base: '#one'}}}");
    // The inherited next was written as '#two' in the other file and still leads there, not into
    // this one. Only the price changes.
    WriteContent("Shop/a.yaml", "{base: 'Shop/b#one', price: 6}");
    const std::vector<Recipe*> recipes = Content::LoadFolder<Recipe>("Shop");
    // The order is a, then one and two from b. Recipe two has no price of its own and gets 5 from
    // one.
    ASSERT_EQ(recipes.size(), 3u);
    EXPECT_EQ(recipes[0]->Name(), "a");
    EXPECT_EQ(recipes[0]->next, recipes[2]);
    EXPECT_EQ(recipes[2]->price, 5);

    const Handle<Recipe> kept = recipes[0];
    Content::Unload("Shop");
    EXPECT_FALSE(kept);
}

TEST_F(ContentTest, AVisitFreesWhatItReadAndItsFilesReadAgainWorkAsBefore)
{
    WriteContent("Shop/b.yaml",
                 "{asset: Recipe, assets: {one: {price: 5, next: '#two'}, two: {base: '#one'}}}");
    WriteContent("Shop/a.yaml", "{base: 'Shop/b#one', price: 6}");
    WriteContent("Icons/c.yaml", "{asset: Recipe, price: 7}");
    WriteContent("Shelf.yaml", "Gadget: {scene: nowhere}");
    // Found before the visit opens, so closing and unloading the visit must leave it alone.
    const Handle<Recipe> before = Content::Find<Recipe>("Shop/b#one");

    Content::OpenVisit();
    const Handle<Recipe> visited = Content::Find<Recipe>("Shop/a");
    const Handle<Recipe> kept = Content::Find<Recipe>("Icons/c");
    Content::Find<Object>("Shelf");
    Content::CloseVisit();
    constexpr std::string_view KeptFolders[] = {"Icons"};
    // Frees what was read during the visit except under the folders named, so Shop/a goes and
    // Icons/c stays.
    Content::UnloadVisited(KeptFolders);
    EXPECT_FALSE(visited);
    EXPECT_TRUE(before);
    EXPECT_TRUE(kept);

    const Recipe* again = Content::Find<Recipe>("Shop/a");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->price, 6);
    EXPECT_EQ(again->next, Content::Find<Recipe>("Shop/b#two"));
    Content::Find<Object>("Shelf");
    // Shelf has been read twice by now, and its scene "nowhere" must still be reported once.
    EXPECT_EQ(Content::FindUnknownNames().size(), 1u) << "a file read twice names things once";

    // Read after the visit closed, a file stays.
    Content::UnloadVisited(KeptFolders);
    EXPECT_NE(Content::Find<Recipe>("Shop/a"), nullptr);
}

TEST_F(ContentTest, BadContentNamesItsFileAndLine)
{
    // Closes a circle over two files for the case "base: Loop". The error names Loop.yaml, where
    // Bad comes up again.
    WriteContent("Loop.yaml", "base: Bad");
    // Ten times ten times ... a list: nothing that could be held in memory.
    std::string aliasBomb = "tag: &a0 [x, x, x, x, x, x, x, x, x, x]\n";
    for (int i = 1; i < 10; ++i)
        aliasBomb += fmt::format("t{0}: &a{0} [{1}]\n", i,
                                 fmt::join(std::vector(10, fmt::format("*a{}", i - 1)), ", "));
    const std::pair<std::string, const char*> cases[] = {
        {"Probe:\n  number: [1", "Bad.yaml:3: "},
        {"tag: a\ntag: b", "Bad.yaml:2: duplicate key 'tag'"},
        {"tag: a\nNonesuch: {}", "Bad.yaml:2: unknown type 'Nonesuch'"},
        {"Probe:\n  nonesuch: 1", "Bad.yaml:2: unknown field 'nonesuch'"},
        {"Probe:\n  number: 1.5", "Bad.yaml:2: expected a whole number"},
        {"Gadget:\n  mood: Sad", "Bad.yaml:2: unknown Mood 'Sad'"},
        {"Gadget:\n  onUse: Nonesuch", "Bad.yaml:2: unknown method"},
        {"Probe:\nGadget:\n  onUse: Note(1)", "Bad.yaml:3: unknown method"},
        {"Probe:\n  other: $Nobody", "Bad.yaml:2: there is no object '$Nobody'"},
        {"Probe:\n  other: Nowhere", "Bad.yaml:2: there is no 'Nowhere'"},
        {"children: {A: }\nProbe: {other: $A}", "Bad.yaml:2: '$A' is no Probe"},
        {"children: {A: {children: {X: }}, B: {children: {X: }}}\n$X: {tag: a}",
         "Bad.yaml:2: '$X' could be"},
        {"tag: a\nlayer: Nonesuch", "Bad.yaml:2: unknown layer"},
        {"tag: a\nbase: Bad", "Bad.yaml:2: 'Bad' is based on itself"},
        {"base: Loop", "Loop.yaml:1: 'Bad' is based on itself"},
        {"asset: Probe", "Bad.yaml:1: Probe is no asset"},
        {"- a list", "Bad.yaml:1: expected an object"},
        {"StateMachine:\n  states: {A: {on: {GO: B}}}",
         "Bad.yaml:1: 'GO' leads to the unknown state 'B'"},
        {"", "Bad.yaml:1: the file holds nothing"},
        {"# only a comment\n", "Bad.yaml:1: the file holds nothing"},
        {"tag: a\n\n# \xff\n", "Bad.yaml:3: invalid leading UTF-8 octet"},
        {aliasBomb, "Bad.yaml:6: the file, its aliases expanded, holds more than"},
    };
    for (const auto& [yaml, message] : cases) {
        // Each case overwrites the same file, so a failed read must leave nothing behind that the
        // next Find would return.
        WriteContent("Bad.yaml", yaml);
        EXPECT_THAT([] { Content::Find<Object>("Bad"); },
                    testing::ThrowsMessage<ContentError>(HasSubstr(message)))
            << yaml;
    }
}

TEST_F(ContentTest, ValidationFindsNamesThatLeadNowhere)
{
    WriteContent("Scenes/real.yaml", "children: {}");
    // A repeated key is an error, so the second Gadget on the same object needs the suffix #2.
    Spawn("Gadget: {scene: real}\nGadget#2: {scene: unreal}");
    EXPECT_THAT(Content::FindUnknownNames(),
                ElementsAre(HasSubstr("Root.yaml:2: there is no scene 'unreal'")));
}

TEST_F(ContentTest, PathsReadCompareAndWriteLiveFields)
{
    Spawn("children: {Thing: {Probe: {number: 12}, Gadget: {spans: [[1, 2.5]]}}}");
    // Without an object in front, the path finds the Gadget on Thing by its type alone.
    FieldPath::Write("Gadget.mood", "Wild");
    EXPECT_EQ(FieldPath::Read("$Thing.Gadget.mood"), "Wild");
    EXPECT_EQ(FieldPath::Read("Gadget.spans.0.max"), "2.5");
    // Numbers compare by value: as text, "12" would sort before "9".
    EXPECT_TRUE(FieldPath::Holds("Probe.number", ">", "9"));
    // Nothing sets other, so the path breaks off there and the comparison is false. A field that
    // does not exist throws instead, as the next line shows.
    EXPECT_FALSE(FieldPath::Holds("Probe.other.number", ">=", "0"));
    EXPECT_THROW(FieldPath::Read("Gadget.span.nonesuch"), std::runtime_error);
}

} // namespace
} // namespace Engine
