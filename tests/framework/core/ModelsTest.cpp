/*
 * Writes small content files, loads them through the framework's model, preference and registry
 * classes, and checks order, uniqueness and lookup. Several tests rely on content being read in
 * name order, so the file names are part of each case. The local types mostly just record when
 * their Init runs. The language tests need no engine and work on the process environment instead,
 * which they put back when they end.
 */
#include "engine/content/TypeBuilder.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "framework/RegisterFramework.h"
#include "framework/core/data/Model.h"
#include "framework/core/data/ObjectDictionary.h"
#include "framework/core/data/Pref.h"
#include "framework/core/meta/Mission.h"
#include "framework/ui/menu/MenuManager.h"
#include "tests/support/EngineTest.h"

namespace OrbPackage {
namespace {

struct Weather final : ModelStable<Weather> {};

// Passes Init on to its base only if Weather is already there, so the instance shows whether the
// order was kept. InitOrder 1 places it after states that keep the default order.
struct Almanac final : ModelStable<Almanac> {
    int InitOrder() const override { return 1; }
    void Init() override
    {
        if (Weather::Instance())
            ModelStable::Init();
    }
};

struct Steward final : ModelOnScene<Steward> {};

/// Which kind of start-up work has run, in order.
std::vector<std::string> startUpLog;

struct Tuning final : Pref<Tuning> {
    void Init() override { startUpLog.push_back("preferences"); }
};

struct Config final : Model<Config> {
    void Init() override { startUpLog.push_back("model"); }
};

struct Ledger final : ModelList<Ledger> {
    void Init() override { startUpLog.push_back("list"); }
};

struct Season final : ModelStable<Season> {
    void Init() override { startUpLog.push_back("state"); }
};

// Season and Keeper are the same kind of model; the higher InitOrder alone puts this one second.
struct Keeper final : ModelStable<Keeper> {
    int InitOrder() const override { return 1; }
    void Init() override { startUpLog.push_back("record owner"); }
};

// It has no content file in the start-up test: a model of this kind is created on a scene object,
// so it logs from OnCreated instead of Init.
struct Herald final : ModelOnScene<Herald> {
    void OnCreated() override
    {
        ModelOnScene::OnCreated();
        startUpLog.push_back("scene model");
    }
};

class Models : public Testing::EngineTest {
    void SetUp() override
    {
        EngineTest::SetUp();
        // The types must be registered before content is loaded, because the files refer to them
        // by name.
        RegisterCore();
        Engine::Register<Weather, Almanac, Steward>();
        Engine::Register<Tuning, Config, Ledger, Season, Keeper, Herald>();
        // The log is a global that outlives each fixture, so entries of an earlier test would
        // otherwise remain.
        startUpLog.clear();
    }
};

TEST_F(Models, AKeyedListIsSortedByIdAlsoWhenLoadedAgain)
{
    WriteContent("Model/Missions.yaml", R"(
asset: MissionEntity
assets:
  x: {id: C}
  y: {id: b, type: Once}
  z: {id: a}
)");
    ModelListBase::OnLoad();
    // Loads the same content a second time; the lists below must still hold each entry once.
    ModelListBase::PreloadModel();

    const auto entry = MissionEntity::Find;
    // The order ignores case. By character code C would come before a, as capitals have the lower
    // codes.
    EXPECT_THAT(MissionEntity::list, testing::ElementsAre(entry("a"), entry("b"), entry("C")));
    // The entry of type Once is left out, while the two that name no type count as daily.
    EXPECT_THAT(MissionEntity::dailyMission, testing::ElementsAre(entry("a"), entry("C")));
}

TEST_F(Models, ARepeatedIdIsAnErrorThatNamesItsFile)
{
    WriteContent("Model/First.yaml", "{asset: MissionEntity, id: a}");
    WriteContent("Model/Second.yaml", "{asset: MissionEntity, id: a}");
    // Files load in name order, so the first one is accepted and the error points at the second,
    // with the line of the repeated entry.
    EXPECT_THAT(ModelListBase::OnLoad,
                testing::ThrowsMessage<Engine::ContentError>(testing::HasSubstr("Second.yaml:1")));
}

TEST_F(Models, AStateCanWaitForAnotherThatLoadsLater)
{
    // Almanac is read first because of its name, so it finds Weather only if initialising follows
    // InitOrder and not the order of reading.
    WriteContent("Model/Almanac.yaml", "asset: Almanac");
    WriteContent("Model/Weather.yaml", "asset: Weather");
    ModelStableBase::OnLoad();
    EXPECT_TRUE(Almanac::Instance());
}

TEST_F(Models, StartUpInitialisesEachKindAfterWhatItReads)
{
    // Content order is name order; each kind must still wait for those before it.
    WriteContent("Model/A.yaml", "asset: Keeper");
    WriteContent("Model/B.yaml", "asset: Season");
    WriteContent("Model/C.yaml", "{asset: Ledger, id: a}");
    WriteContent("Model/D.yaml", "asset: Config");
    WriteContent("Pref/Tuning.yaml", "asset: Tuning");
    WriteContent("Scenes/first.yaml", "children: {}");

    // The scene is loaded between the two start-up halves, as it would be in a running game.
    StartUp::BeforeFirstScene();
    Engine::Scene::Load("first");
    StartUp::AfterFirstScene();
    // By file name the four models would log record owner, state, list, model. The expected order
    // is exactly the reverse, so name order can't pass by chance.
    EXPECT_THAT(startUpLog, testing::ElementsAre("preferences", "model", "list", "state",
                                                 "record owner", "scene model"));
    EXPECT_TRUE(Engine::FindObjectNamed("[UpdatableManager]"));
}

TEST_F(Models, ASceneModelExistsExactlyOnce)
{
    ModelOnSceneBase::OnLoad();
    const Engine::Handle<Steward> first = Steward::Instance();
    EXPECT_EQ(first->Owner().Name(), "[Steward]");
    // Living in the persistent scene keeps the model alive when other scenes are unloaded.
    EXPECT_EQ(first->Owner().OwnerScene(), &Engine::Scene::Persistent());

    // A second load must not make another one, and a copy that is spawned by hand gives way: its
    // object is destroyed and the first instance stays.
    ModelOnSceneBase::OnLoad();
    EXPECT_TRUE(Spawn("Steward: {}")->IsDestroyed());
    EXPECT_EQ(Steward::Instance(), first);
}

TEST_F(Models, OnlyTheSettingsOfHighestPriorityApply)
{
    // Doubled braces are fmt's escape for literal ones. The name sets the order of reading and so
    // decides between equal priorities.
    const auto write = [&](const std::string& name, int priority, const std::string& size) {
        WriteContent("Pref/" + name + ".yaml",
                     fmt::format("{{asset: PrefOrbPackage, priority: {}, forcedResolutionSize: "
                                 "true, resolutionSize: {}}}",
                                 priority, size));
    };
    write("A", 1, "[100, 200]");
    write("B", 5, "[720, 1280]");
    write("C", 5, "[300, 600]");
    Engine::Screen::SetSize(1200, 2400);
    PrefBase::OnLoad();
    // A loses by priority, 1 against 5. B and C are equal, and B, read first, stays.
    EXPECT_EQ(PrefOrbPackage::Instance()->Name(), "B");
    // The width of 720 is kept and the height follows the screen's shape: 720 * 2400 / 1200 =
    // 1440, not the 1280 that was written.
    EXPECT_EQ(Engine::Screen::ForcedResolution(), glm::ivec2(720, 1440));
}

TEST_F(Models, TheRegistryGivesTheLaterEntryAsTheClassAskedFor)
{
    WriteContent("Templates/Old.yaml", "tag: old");
    WriteContent("Templates/New.yaml", "BackProcHandler: {}");
    WriteContent("Bundles/extra/Packed.yaml", "BackProcHandler: {}");
    WriteContent("Object/A.yaml", "{asset: ObjProvider, ObjList: {modal: Templates/Old}}");
    // Defines modal again. B.yaml is read after A.yaml, so its entry replaces the older template.
    WriteContent("Object/B.yaml", R"(
asset: ObjProvider
ObjList:
  modal: Templates/New
  packed: {useAssetBundle: true, bundleName: extra, assetName: Packed}
)");
    ObjectDictionary::Init();

    const auto* modal = ObjectDictionary::GetObject<Engine::SceneObject>("modal");
    EXPECT_EQ(modal->Name(), "New");
    // The lookup also works backwards, from the object to the key it was registered under.
    EXPECT_EQ(ObjectDictionary::GetOBDataLink(modal), "modal");
    // Asked for as a component class, the registry gives the component on the template instead of
    // the object itself.
    EXPECT_TRUE(ObjectDictionary::GetObject<BackProcHandler>("modal"));
    EXPECT_TRUE(ObjectDictionary::GetObject<BackProcHandler>("packed"));
    // A known key asked for as a class it can't give is an error, while an unknown key just gives
    // null.
    EXPECT_THROW(ObjectDictionary::GetObject<Engine::Asset>("modal"), Engine::ContentError);
    EXPECT_FALSE(ObjectDictionary::GetObject("unknown"));
}

/// Puts the locale variables back as they were, for the tests that run after.
class LocaleVariables {
public:
    // Listed from the strongest to the weakest; the second language test pairs its columns with
    // these names by index.
    static constexpr std::array names{"LC_ALL", "LC_MESSAGES", "LANG"};

    LocaleVariables()
    {
        for (std::size_t i = 0; i < names.size(); ++i)
            if (const char* value = std::getenv(names[i]))
                _kept[i] = value;
    }

    ~LocaleVariables()
    {
        for (std::size_t i = 0; i < names.size(); ++i)
            if (const std::optional<std::string>& value = _kept[i])
                setenv(names[i], value->c_str(), 1);
            else
                unsetenv(names[i]);
    }

    // A copy would write the old values back a second time, at the end of its own life.
    LocaleVariables(const LocaleVariables&) = delete;
    LocaleVariables& operator=(const LocaleVariables&) = delete;

private:
    std::array<std::optional<std::string>, names.size()> _kept;
};

TEST(DefaultLanguage, FollowsTheDevice)
{
    const LocaleVariables restored;
    // The region matters for Chinese: CN and SG give the simplified form, TW and HK the
    // traditional one, and a bare zh falls back to English. An encoding or modifier after the
    // region is ignored, and so is the region of the other languages.
    const std::pair<const char*, std::string> cases[] = {{"ko_KR.UTF-8", "korean"},
                                                         {"zh_CN.UTF-8", "chSimple"},
                                                         {"zh_SG", "chSimple"},
                                                         {"zh_TW", "chTraditional"},
                                                         {"zh_HK.UTF-8", "chTraditional"},
                                                         {"pt_BR.UTF-8", "portuguese"},
                                                         {"de_AT", "german"},
                                                         {"vi_VN", "vietnamese"},
                                                         {"th_TH.UTF-8", "thai"},
                                                         {"tr_TR@euro", "turkish"},
                                                         {"fr_CA", "french"},
                                                         {"id_ID.UTF-8", "indonesian"},
                                                         {"it_IT", "italian"},
                                                         {"ja_JP.UTF-8", "japanese"},
                                                         {"ru_RU", "russian"},
                                                         {"es_MX", "spanish"},
                                                         {"zh", "english"},
                                                         {"ar_EG", "english"},
                                                         {"nl_NL", "english"},
                                                         {"el_GR", "english"},
                                                         {"pl_PL", "english"},
                                                         {"sv_SE", "english"},
                                                         {"uk_UA", "english"},
                                                         {"en_GB", "english"},
                                                         {"C", "english"}};
    for (const auto& [locale, language] : cases) {
        // LC_ALL outranks the other two, so the machine's own settings can't affect the result.
        setenv("LC_ALL", locale, 1);
        EXPECT_EQ(PrefBase::GetDefaultLanguage(), language) << locale;
    }
}

TEST(DefaultLanguage, ComesFromTheFirstLocaleVariableThatIsSet)
{
    // Each row: LC_ALL, LC_MESSAGES, LANG; an empty one counts as not set.
    const LocaleVariables restored;
    constexpr auto names = LocaleVariables::names;
    const std::pair<std::array<const char*, 3>, std::string> cases[] = {
        {{"ja_JP", "fr_FR", "de_DE"}, "japanese"},
        {{"", "fr_FR.UTF-8", "de_DE"}, "french"},
        {{"", "", "ru_RU.UTF-8"}, "russian"},
        {{"", "", ""}, "english"}};
    for (const auto& [variables, language] : cases) {
        // Each row writes all three variables, so nothing from the row before shows through.
        for (std::size_t i = 0; i < variables.size(); ++i)
            setenv(names[i], variables[i], 1);
        EXPECT_EQ(PrefBase::GetDefaultLanguage(), language);
    }
}

} // namespace
} // namespace OrbPackage
