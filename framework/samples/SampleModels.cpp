/*
 * Names the fields of the sample data classes for the type builder, moves four settings between
 * memory and the device preferences, and runs the screen for the sample save record. The settings
 * have two sets of members, authored defaults and current values: loading falls back on the
 * defaults, resetting copies them over the current values, and saving writes the current values
 * out. The save screen works on one shared record, which must be loaded before it is changed or
 * drawn.
 */
#include "framework/samples/SampleModels.h"

#include "engine/base/Random.h"
#include "engine/content/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/services/Device.h"
#include "engine/services/Preferences.h"
#include "framework/services/save/FileManager.h"

namespace OrbPackage::Sample {
namespace {

namespace Preferences = Engine::Preferences;

// Loading and saving share these keys, so the two sides cannot drift apart. Changing the text of a
// key would leave values already stored under the old one unread.
constexpr std::string_view VolumeMasterKey = "sample.volumeMaster";
constexpr std::string_view VolumeBgmKey = "sample.volumeBGM";
constexpr std::string_view VolumeEffectKey = "sample.volumeEffect";
constexpr std::string_view LanguageKey = "sample.language";

// Serves the three models that hold the same two counters. T::a and T::b are resolved at compile
// time, so a type without members of these names fails to build.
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
    // The defaults above are registered as fields, the current values as state. The odd spelling
    // of the music volume matches its member; the stored preference goes by VolumeBgmKey instead.
    type.State("sampleVolumeMaster", &PrefSample::sampleVolumeMaster);
    type.State("sameplVolumeBGM", &PrefSample::sameplVolumeBGM);
    type.State("sampleVolumeEffect", &PrefSample::sampleVolumeEffect);
    type.State("sampleLanguage", &PrefSample::sampleLanguage);
    type.Method("ResetPref", &PrefSample::ResetPref);
    type.Method("LoadPref", &PrefSample::LoadPref);
}

// Hands over the matching default with each key, to be used when nothing is stored. It overwrites
// the current values, so changes that were not saved are lost, and it writes nothing back.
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

// Saves at once, so the defaults become stored values. If the master volume was 0.3 and its
// default is 1, then 1 is written, and a later LoadPref reads that 1 instead of falling back on
// the default.
void PrefSample::ResetPref()
{
    sampleVolumeMaster = sampleVolumeMasterDef;
    sameplVolumeBGM = sampleVolumeBGMDef;
    sampleVolumeEffect = sampleVolumeEffectDef;
    sampleLanguage = sampleLanguageDef;
    SavePref();
}

} // namespace OrbPackage::Sample

namespace OrbPackage::Sample {
namespace {

constexpr bool MakesBackup = false;
constexpr bool ChecksWrite = true;
constexpr bool UpdatesCache = false;

} // namespace

void SampleMenuFile::Describe(Engine::TypeBuilder<SampleMenuFile>& type)
{
    type.State("data", &SampleMenuFile::data);
    type.Field("aText", &SampleMenuFile::aText);
    type.Field("bText", &SampleMenuFile::bText);
    type.Field("strText", &SampleMenuFile::strText);
    type.Method("OnButtonActInternalSave", &SampleMenuFile::OnButtonActInternalSave);
    type.Method("OnButtonAcrInternalLoad", &SampleMenuFile::OnButtonAcrInternalLoad);
    type.Method("OnButtonSave", &SampleMenuFile::OnButtonSave);
    type.Method("OnButtonLoad", &SampleMenuFile::OnButtonLoad);
    type.Method("OnButtonChangeValue", &SampleMenuFile::OnButtonChangeValue);
    type.Method("OnButtonOpenInternalPath", &SampleMenuFile::OnButtonOpenInternalPath);
}

void SampleMenuFile::OnButtonActInternalSave()
{
    FileManager::WriteCacheToInternalPath(std::string(FileName), ChecksWrite, UpdatesCache);
}

void SampleMenuFile::OnButtonAcrInternalLoad()
{
    const std::string path(FileName);
    data = FileManager::ReadFileBodyFromInternalPath<SampleDataObj>(path, MakesBackup);
    // A null result is replaced before Draw, which asserts that there is a record. The new one
    // starts with a = 0 and an empty string.
    if (!data) {
        data = std::make_shared<SampleDataObj>();
        FileManager::fileCache[path] = std::make_shared<FileData>(data);
    }
    Draw();
}

// Needs a record that is already loaded, and edits it in place, so other holders of the shared
// pointer see the new values. Nothing is written to the file until OnButtonActInternalSave runs.
void SampleMenuFile::OnButtonChangeValue()
{
    Engine::Random& random = Engine::Random::Shared();
    data->a = random.Range(0, ValueLimit);
    data->b.SetValue(random.Range(0, ValueLimit));
    data->str.clear();
    for (std::size_t i = 0; i < StringLength; ++i)
        data->str += StringLetters[random.Range(0, static_cast<int>(StringLetters.size()))];
    Draw();
}

void SampleMenuFile::OnButtonOpenInternalPath()
{
    Engine::Device::Current().OpenLink(FileManager::internalPath());
}

void SampleMenuFile::Draw()
{
    // The record is required, but the labels are optional: one that is not set is skipped and the
    // others are still filled.
    assert(data);
    if (aText)
        aText->SetText(std::to_string(data->a));
    if (bText)
        bText->SetText(std::to_string(data->b.Value()));
    if (strText)
        strText->SetText(data->str);
}

} // namespace OrbPackage::Sample
