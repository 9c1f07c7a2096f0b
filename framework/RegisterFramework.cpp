/*
 * Registers the framework's classes with content and brings its services up around the loading of
 * the first scene. Registration runs from the top function through one function for each group,
 * some of which pass on to one for each folder. Two groups also install a check for names that
 * content may mention. The start-up functions are separate from this: one runs before the first
 * scene and sets up what that scene reads, the other runs after it and loads the models before the
 * services.
 */
#include "framework/RegisterFramework.h"

#include "engine/content/Content.h"
#include "engine/content/TypeBuilder.h"
#include "framework/core/UpdatableMonobehaviour.h"
#include "framework/core/data/Model.h"
#include "framework/core/data/ObjectDictionary.h"
#include "framework/core/data/Pref.h"
#include "framework/core/meta/Flag.h"
#include "framework/core/meta/Mission.h"
#include "framework/core/util/Utility.h"
#include "framework/services/account/AccountList.h"
#include "framework/services/account/GameServiceManager.h"
#include "framework/services/ads/AdHandler.h"
#include "framework/services/audio/Audio.h"
#include "framework/services/audio/AudioPlayer.h"
#include "framework/services/device/PermissionCheck.h"
#include "framework/services/localization/FontReplace.h"
#include "framework/services/localization/Localization.h"
#include "framework/services/localization/LocalizedComponent.h"
#include "framework/services/resources/AssetBundleManager.h"
#include "framework/services/resources/Res.h"
#include "framework/services/save/FileManager.h"
#include "framework/services/start/MenuStartLoading.h"
#include "framework/ui/flow/FsmEntity.h"
#include "framework/ui/menu/MenuManager.h"

namespace OrbPackage {

// Must run before content that names one of these classes is read. A class joins by being added to
// the type list of its folder's function; a new folder also needs a call from a group function
// such as RegisterCore.
void RegisterFramework()
{
    RegisterCore();
    RegisterSave();
    RegisterResources();
    RegisterAudioService();
    RegisterLocalization();
    RegisterInterface();
    RegisterDeviceServices();
}

// One function for each folder, which registers that folder's classes.
namespace {

void RegisterData()
{
    Engine::Register<ObjProvider, PrefOrbPackage>();
}

void RegisterMeta()
{
    Engine::Register<FlagButton, MissionEntity>();
}

void RegisterUtil()
{
    Engine::Register<BackProcHandler, PlatformSelectObject>();
}

void RegisterAccount()
{
    Engine::Register<GameServiceManager, GameServiceSettings>();
    Engine::Register<AccountList, AccountRow>();
}

void RegisterAds()
{
    Engine::Register<AdCard, AdState, NimbusAdsState>();
}

void RegisterDevice()
{
    Engine::Register<AppVersionUI, PermissionCheck>();
}

void RegisterStart()
{
    Engine::Register<Sample::MenuStartLoading>();
}

} // namespace

// Hands over to the folder functions, which are local to this file, so that other code can
// register only the whole group.
void RegisterCore()
{
    RegisterData();
    RegisterMeta();
    RegisterUtil();
}

void RegisterDeviceServices()
{
    RegisterAccount();
    RegisterAds();
    RegisterDevice();
    RegisterStart();
}

void RegisterAudioService()
{
    Engine::Register<AnimOption, Audio, AudioPlayOnEvent, AudioPlayer, AudioProvider,
                     AudioSetting>();
    // Hands over the function itself, so whether a sound exists is asked when a name is checked
    // and not at registration.
    Engine::Content::AddNameCheck("sound", &Audio::IsAuthored);
}

void RegisterLocalization()
{
    Engine::Register<Localization, LocalOptionProvider>();
    Engine::Register<Localize, LocalizeFormat, LocalizeFormatInverse, LocalizeLink>();
    Engine::Register<FontReplace, FontReplaceTextMesh, LocalImage, LocalMeshReplace>();
    // The key is looked up at the time of the check, against the texts that Localization then
    // knows.
    Engine::Content::AddNameCheck("text",
                                  [](const std::string& key) { return Localization::Exists(key); });
}

void RegisterResources()
{
    Engine::Register<AssetBundleManager, AssignABundleMat, AssignABundleMatList>();
    Engine::Register<ResAsyncManager, ResProvider>();
}

void RegisterSave()
{
    Engine::Register<FileData, SaveSettings>();
}

} // namespace OrbPackage

namespace OrbPackage::StartUp {

void BeforeFirstScene()
{
    // A static flag keeps its value for the life of the process, so it is cleared before anything
    // else starts.
    UpdatableManager::isQuit = false;
    PrefBase::OnLoad();
    // Follows the preferences, which are ready by the time the local option is loaded.
    Localization::LoadLocalOption();
}

void AfterFirstScene()
{
    // The player record reads the catalogues, and the scene models read the player record.
    ModelBase::OnLoad();
    // The four model loads form a chain in which later ones read earlier ones, so a new kind of
    // model belongs after whatever it reads.
    ModelListBase::OnLoad();
    ModelStableBase::OnLoad();
    ModelOnSceneBase::OnLoad();
    // From here on the models are loaded. The reverse does not hold: a model's load cannot count
    // on the calls below having run.
    UpdatableManager::OnLoad();
    ObjectDictionary::Init();
    AssetBundleManager::Init();
    Audio::Init();
    Res::InitResourceEntity();
    ResAsyncManager::Init();
    FsmEntity::OnLoad();
}

} // namespace OrbPackage::StartUp
