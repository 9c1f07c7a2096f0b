#include "framework/samples/SampleModels.h"

#include "engine/content/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/services/Preferences.h"

namespace OrbPackage::Sample {
namespace {

namespace Preferences = Engine::Preferences;

constexpr std::string_view VolumeMasterKey = "sample.volumeMaster";
constexpr std::string_view VolumeBgmKey = "sample.volumeBGM";
constexpr std::string_view VolumeEffectKey = "sample.volumeEffect";
constexpr std::string_view LanguageKey = "sample.language";

template <class T>
void DescribeCounters(Engine::TypeBuilder<T>& type)
{
    type.Field("a", &T::a);
    type.Field("b", &T::b);
}

} // namespace

void SampleAppModel::Describe(Engine::TypeBuilder<SampleAppModel>& type)
{
    DescribeCounters(type);
}

void SampleGameDataStable::Describe(Engine::TypeBuilder<SampleGameDataStable>& type)
{
    DescribeCounters(type);
}

void SampleDataOnScene::Describe(Engine::TypeBuilder<SampleDataOnScene>& type)
{
    DescribeCounters(type);
}

void SampleFoodListModel::Describe(Engine::TypeBuilder<SampleFoodListModel>& type)
{
    type.Field("FoodNameID", &SampleFoodListModel::FoodNameID);
    type.Field("spr", &SampleFoodListModel::spr);
}

void SampleItemListModel::Describe(Engine::TypeBuilder<SampleItemListModel>& type)
{
    type.Field("itemNameID", &SampleItemListModel::itemNameID);
    type.Field("spr", &SampleItemListModel::spr);
}

void SampleDataObj::Describe(Engine::TypeBuilder<SampleDataObj>& type)
{
    type.Field("a", &SampleDataObj::a);
    type.Field("b", &SampleDataObj::b);
    type.Field("str", &SampleDataObj::str);
}

void PrefSample::Describe(Engine::TypeBuilder<PrefSample>& type)
{
    type.Field("sampleVolumeMasterDef", &PrefSample::sampleVolumeMasterDef);
    type.Field("sampleVolumeBGMDef", &PrefSample::sampleVolumeBGMDef);
    type.Field("sampleVolumeEffectDef", &PrefSample::sampleVolumeEffectDef);
    type.Field("sampleLanguageDef", &PrefSample::sampleLanguageDef);
    type.State("sampleVolumeMaster", &PrefSample::sampleVolumeMaster);
    type.State("sameplVolumeBGM", &PrefSample::sameplVolumeBGM);
    type.State("sampleVolumeEffect", &PrefSample::sampleVolumeEffect);
    type.State("sampleLanguage", &PrefSample::sampleLanguage);
    type.Method("ResetPref", &PrefSample::ResetPref);
    type.Method("LoadPref", &PrefSample::LoadPref);
}

void PrefSample::LoadPref()
{
    sampleVolumeMaster = Preferences::Float(VolumeMasterKey, sampleVolumeMasterDef);
    sameplVolumeBGM = Preferences::Float(VolumeBgmKey, sampleVolumeBGMDef);
    sampleVolumeEffect = Preferences::Float(VolumeEffectKey, sampleVolumeEffectDef);
    sampleLanguage = Preferences::String(LanguageKey, sampleLanguageDef);
}

void PrefSample::SavePref()
{
    Preferences::SetFloat(VolumeMasterKey, sampleVolumeMaster);
    Preferences::SetFloat(VolumeBgmKey, sameplVolumeBGM);
    Preferences::SetFloat(VolumeEffectKey, sampleVolumeEffect);
    Preferences::SetString(LanguageKey, sampleLanguage);
}

void PrefSample::ResetPref()
{
    sampleVolumeMaster = sampleVolumeMasterDef;
    sameplVolumeBGM = sampleVolumeBGMDef;
    sampleVolumeEffect = sampleVolumeEffectDef;
    sampleLanguage = sampleLanguageDef;
    SavePref();
}

} // namespace OrbPackage::Sample
