/*
 * Runs the framework's start in two steps around the first scene, with plain calls whose order
 * carries the dependencies. The first step must finish before the scene loads, and the second
 * expects the first to be done.
 */
#include "framework/StartUp.h"

#include "framework/core/UpdatableManager.h"
#include "framework/core/data/Model.h"
#include "framework/core/data/ModelList.h"
#include "framework/core/data/ModelOnScene.h"
#include "framework/core/data/ModelStable.h"
#include "framework/core/data/ObjectDictionary.h"
#include "framework/core/data/Pref.h"
#include "framework/services/audio/Audio.h"
#include "framework/services/localization/Localization.h"
#include "framework/services/resources/AssetBundleManager.h"
#include "framework/services/resources/Res.h"
#include "framework/services/resources/ResAsyncManager.h"
#include "framework/ui/flow/FsmEntity.h"

namespace OrbPackage::StartUp {

void BeforeFirstScene()
{
    UpdatableManager::isQuit = false;
    // Preferences come before the local option, and both before the scene that reads them.
    PrefBase::OnLoad();
    Localization::LoadLocalOption();
}

void AfterFirstScene()
{
    // The player record reads the catalogues, and the scene models read the player record.
    ModelBase::OnLoad();
    ModelListBase::OnLoad();
    ModelStableBase::OnLoad();
    ModelOnSceneBase::OnLoad();
    // Services start only once all four kinds of model are loaded, so their start may read model
    // data.
    UpdatableManager::OnLoad();
    ObjectDictionary::Init();
    AssetBundleManager::Init();
    Audio::Init();
    Res::InitResourceEntity();
    ResAsyncManager::Init();
    FsmEntity::OnLoad();
}

} // namespace OrbPackage::StartUp
