/*
 * Registers the sample types with the engine, group by group, and works out where their content
 * lies; neither function reads that content.
 */
#include "framework/samples/RegisterSamples.h"

#include "engine/content/TypeBuilder.h"
#include "engine/platform/Application.h"
#include "framework/samples/DevelopmentAids.h"
#include "framework/samples/SampleAudio.h"
#include "framework/samples/SampleBundles.h"
#include "framework/samples/SampleFile.h"
#include "framework/samples/SampleScreens.h"
#include "framework/samples/SampleViews.h"
#include "framework/samples/SampleWallet.h"

namespace OrbPackage::Sample {

void RegisterSamples()
{
    using Engine::Register;
    Register<SampleAppModel, SampleGameDataStable, SampleDataOnScene, SampleFoodListModel,
             SampleItemListModel, SampleDataObj, PrefSample>();
    Register<SampleMenuMain, SampleMenuOption, SampleMenuSub, MenuSimple, SampleModalMenu,
             SampleMenuBuyCredit, SampleMenuSubHandler, SampleInitSceneSub, SampleInjectCode>();
    // SampleBundleSprites has pure virtual methods, so no object is made of it alone; it describes
    // the fields and buttons shared by the two bundle screens listed after it.
    Register<SampleBundleSprites, SampleMenuABManagerSprite, SampleMenuABundleSprite,
             SampleMenuAudio, SampleMenuCostUI, SampleMenuFlagWallet, SampleMenuFile>();
    Register<SampleMenuModel, SampleMenuTab, SampleMenuText, SampleMenuToasterMsg>();
    // The last four types are empty and are registered because scenes name them.
    Register<LookCamera, SkyboxChanger, GUITestButton, FlagTest, DebugRecovery, DisableDebug, bTest,
             JumpTo0Scene, SafeArea>();
}

std::filesystem::path ContentFolder()
{
    // Only joins the path; whether the folder exists is not checked.
    return Engine::Application::ProjectFolder() / "framework/samples/content";
}

} // namespace OrbPackage::Sample
