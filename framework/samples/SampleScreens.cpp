/*
 * Runs the buttons and start-up steps of the sample screens and registers the sample classes.
 * Buttons that change screen send a named event to the state machine and leave the move to it,
 * while the modal and the credit dialog go through the menu manager directly. The second screen
 * takes its sprite from a bundle that must already be in the cache when it starts. RegisterSamples
 * has to run before content that names these classes is read.
 */
#include "framework/samples/SampleScreens.h"

#include "engine/content/TypeBuilder.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scene.h"
#include "framework/samples/DevelopmentAids.h"
#include "framework/samples/SampleBundles.h"
#include "framework/samples/SampleModels.h"
#include "framework/samples/SampleViews.h"
#include "framework/samples/SampleWallet.h"
#include "framework/services/resources/AssetBundleManager.h"
#include "framework/ui/flow/FsmEntity.h"
#include "framework/ui/menu/MenuManager.h"

namespace OrbPackage::Sample {
namespace {

constexpr std::string_view SubBundle = "sample/atlas";
constexpr std::string_view SubAtlas = "sampleatlas";
constexpr std::string_view SubSprite = "ship-sample";

} // namespace

void SampleMenuMain::Describe(Engine::TypeBuilder<SampleMenuMain>& type)
{
    type.Method("OnButtonNextScene", &SampleMenuMain::OnButtonNextScene);
    type.Method("OnButtonOption", &SampleMenuMain::OnButtonOption);
    type.Method("OnButtonModal", &SampleMenuMain::OnButtonModal);
    type.Method("CallbackYes", &SampleMenuMain::CallbackYes);
    type.Method("CallbackNo", &SampleMenuMain::CallbackNo);
    type.Method("CallbackSub", &SampleMenuMain::CallbackSub);
}

void SampleMenuMain::OnButtonNextScene()
{
    // A press outside the live step is dropped, so a screen that is still opening or closing
    // cannot send the event. SampleMenuSub sends the same event name for the way back.
    if (LifeStep() == MenuLifeStep::Live)
        FsmEntity::SendEvent("LOAD_SCENE");
}

void SampleMenuMain::OnButtonOption()
{
    if (LifeStep() == MenuLifeStep::Live)
        FsmEntity::SendEvent("OPTION");
}

void SampleMenuMain::OnButtonModal()
{
    MenuManager* manager = MenuManager::Instance();
    if (LifeStep() != MenuLifeStep::Live || !manager)
        return;
    // OpenMenu may give no modal, and then the press does nothing. The three callbacks capture
    // this screen, so Guarded receives the screen along with each of them.
    if (SampleModalMenu* modal = manager->OpenMenu<SampleModalMenu>())
        modal->Init({.message = "Sample modal contents.",
                     .yesCaption = "Yes",
                     .noCaption = "No",
                     .subCaption = "Cancel",
                     .yesCallback = Engine::Guarded(this, [this] { CallbackYes(); }),
                     .noCallback = Engine::Guarded(this, [this] { CallbackNo(); }),
                     .subCallback = Engine::Guarded(this, [this] { CallbackSub(); })});
}

void SampleMenuOption::Describe(Engine::TypeBuilder<SampleMenuOption>& type)
{
    type.Method("OnButtonBack", &SampleMenuOption::OnButtonBack);
}

void SampleMenuOption::OnButtonBack()
{
    FsmEntity::SendEvent("BACK");
}

void SampleMenuSub::Describe(Engine::TypeBuilder<SampleMenuSub>& type)
{
    type.Field("img", &SampleMenuSub::img);
    type.State("atlas", &SampleMenuSub::atlas);
    type.Method("OnButtonPrevScene", &SampleMenuSub::OnButtonPrevScene);
}

void SampleMenuSub::OnStarted()
{
    // This looks in the cache and starts no load. Without the bundle the atlas becomes null, and
    // the image keeps whatever it showed before.
    const AssetBundle* bundle = AssetBundleManager::GetAssetBundleFromCache(SubBundle);
    atlas = bundle ? bundle->LoadAsset<Engine::SpriteAtlas>(SubAtlas) : nullptr;
    if (!atlas || !img)
        return;
    img->SetSprite(atlas->Get(SubSprite));
    // Comes after SetSprite because the native size is that of the sprite just set.
    img->SetNativeSize();
}

void SampleMenuSub::OnButtonPrevScene()
{
    FsmEntity::SendEvent("LOAD_SCENE");
}

// Looks the wallet demo up once; Pay uses this handle for both shops.
void SampleMenuBuyCredit::OnStarted()
{
    _wallet = Engine::FindComponent<SampleMenuFlagWallet>();
}

// Adds ShopAmount to the chosen kind of credit, so one press on the point shop adds 1,000 points.
// With no wallet demo in the scene nothing is paid, but the dialog still closes.
void SampleMenuBuyCredit::Pay(CostType type)
{
    if (_wallet)
        _wallet->OwnWallet().AddCredit(type, ShopAmount);
    // The dialog closes itself under its own object's name, which tells it from others of the same
    // class.
    if (MenuManager* manager = MenuManager::Instance())
        manager->CloseMenu<SampleMenuBuyCredit>(Owner().Name());
}

// Returns at once and keeps the callback until the delay is over. Whoever waits for the scene goes
// on when InitEnd calls it.
void SampleInitSceneSub::InitScene(std::function<void()> callback)
{
    _callback = std::move(callback);
    CallAfter(InitSeconds, [this] { InitEnd(); });
}

void SampleInitSceneSub::InitEnd()
{
    // The callback is taken out of the member before it runs, so it runs once, and it may itself
    // call InitScene without its new callback being wiped afterwards.
    if (_callback)
        std::exchange(_callback, nullptr)();
}

void SampleInjectCode::Describe(Engine::TypeBuilder<SampleInjectCode>& type)
{
    type.State("_trans", &SampleInjectCode::_trans);
    type.Field("rigid", &SampleInjectCode::rigid);
}

} // namespace OrbPackage::Sample

void SampleModalMenu::Describe(Engine::TypeBuilder<SampleModalMenu>& type)
{
    type.Field("messageText", &SampleModalMenu::messageText);
    type.Field("yesText", &SampleModalMenu::yesText);
    type.Field("noText", &SampleModalMenu::noText);
    type.Field("subText", &SampleModalMenu::subText);
}

// The base class gets the contents first, then the four texts are copied to the labels. A label
// that is not set is passed over.
void SampleModalMenu::Init(const OrbPackage::ModalContents& contents)
{
    ModalMenu::Init(contents);
    // The table points into contents instead of copying the strings, which is sound because it is
    // used up before Init returns.
    const std::pair<Engine::Label*, const std::string*> labels[] = {
        {messageText, &contents.message},
        {yesText, &contents.yesCaption},
        {noText, &contents.noCaption},
        {subText, &contents.subCaption}};
    for (const auto& [label, text] : labels)
        if (label)
            label->SetText(*text);
}

namespace OrbPackage::Sample {

// A new sample class needs an entry here to be known by name. The last group holds the development
// aids, which are registered along with the samples.
void RegisterSamples()
{
    using Engine::Register;
    Register<SampleAppModel, SampleGameDataStable, SampleDataOnScene, SampleFoodListModel,
             SampleItemListModel, SampleDataObj, PrefSample>();
    Register<SampleMenuMain, SampleMenuOption, SampleMenuSub, MenuSimple, SampleModalMenu,
             SampleMenuBuyCredit, SampleMenuSubHandler, SampleInitSceneSub, SampleInjectCode>();
    Register<SampleBundleSprites, SampleMenuABManagerSprite, SampleMenuABundleSprite,
             SampleMenuAudio, SampleMenuCostUI, SampleMenuFlagWallet, SampleMenuFile>();
    Register<SampleMenuModel, SampleMenuTab, SampleMenuText, SampleMenuToasterMsg>();
    Register<LookCamera, SkyboxChanger, GUITestButton, FlagTest, DebugRecovery, DisableDebug, bTest,
             JumpTo0Scene, SafeArea>();
}

std::filesystem::path ContentFolder()
{
    return Engine::Application::ProjectFolder() / "framework/samples/content";
}

} // namespace OrbPackage::Sample
