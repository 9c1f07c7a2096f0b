#pragma once

#include "engine/ui/Label.h"
#include "framework/core/Observable.h"
#include "framework/core/Serializable.h"
#include "framework/core/data/Model.h"
#include "framework/core/data/Pref.h"

namespace Engine {
class Sprite;
}

// The data classes that the sample screens show: one of each kind of model that the framework
// loads at start-up, the record of the sample save file and a preference set of four settings.
// Their assets lie among the sample content, so the game itself loads none of them.

namespace OrbPackage::Sample {

/// One asset of authored configuration, counted up by the model screen.
class SampleAppModel final : public Model<SampleAppModel> {
public:
    static void Describe(Engine::TypeBuilder<SampleAppModel>& type);

    int a = 0;
    int b = 0;
};

/// Run-time state that starts from its asset.
class SampleGameDataStable final : public ModelStable<SampleGameDataStable> {
public:
    static void Describe(Engine::TypeBuilder<SampleGameDataStable>& type);

    int a = 0;
    int b = 0;
};

/// Made at start-up as the persistent object "[SampleDataOnScene]", when no scene holds one.
class SampleDataOnScene final : public ModelOnScene<SampleDataOnScene> {
public:
    static void Describe(Engine::TypeBuilder<SampleDataOnScene>& type);

    int a = 0;
    int b = 0;
};

class SampleFoodListModel final : public ModelList<SampleFoodListModel> {
public:
    static void Describe(Engine::TypeBuilder<SampleFoodListModel>& type);

    std::string FoodNameID;
    Engine::Handle<Engine::Sprite> spr;
};

class SampleItemListModel final : public ModelList<SampleItemListModel> {
public:
    static void Describe(Engine::TypeBuilder<SampleItemListModel>& type);

    std::string itemNameID;
    Engine::Handle<Engine::Sprite> spr;
};

/// The body of the sample save file "dataSample".
class SampleDataObj final : public Serializable {
public:
    static void Describe(Engine::TypeBuilder<SampleDataObj>& type);

    int a = 0;
    ObservableInt b;
    std::string str;
};

/// Four settings kept on the device under keys of their own ("sample.volumeMaster" and so on),
/// beside the game's, which they never touch. The fields ending in Def are the authored defaults.
class PrefSample final : public Pref<PrefSample> {
public:
    static void Describe(Engine::TypeBuilder<PrefSample>& type);

    void LoadPref() override;
    void SavePref() override;
    void ResetPref() override;

    float sampleVolumeMasterDef = 1;
    float sampleVolumeBGMDef = 1;
    float sampleVolumeEffectDef = 1;
    std::string sampleLanguageDef;

    float sampleVolumeMaster = 1;
    float sameplVolumeBGM = 1;
    float sampleVolumeEffect = 1;
    std::string sampleLanguage;
};

} // namespace OrbPackage::Sample

namespace OrbPackage::Sample {

/// Reads, changes and writes the sample save file "dataSample" in the storage folder. On a first
/// run there is no file: the screen starts from a fresh record, which it puts into the file cache
/// so that the next internal save writes it.
class SampleMenuFile final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SampleMenuFile>& type);

    static constexpr std::string_view FileName = "dataSample";
    static constexpr int ValueLimit = 100;
    static constexpr std::size_t StringLength = 15;
    static constexpr std::string_view StringLetters =
        "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

    void OnButtonActInternalSave();
    void OnButtonAcrInternalLoad();
    /// The outside path is empty, so saving there does nothing.
    void OnButtonSave() {}
    /// The outside path is empty, so loading from there only redraws.
    void OnButtonLoad() { Draw(); }
    void OnButtonChangeValue();
    void OnButtonOpenInternalPath();

    std::shared_ptr<SampleDataObj> data;
    Engine::Handle<Engine::Label> aText;
    Engine::Handle<Engine::Label> bText;
    Engine::Handle<Engine::Label> strText;

private:
    void OnEnabled() override { OnButtonAcrInternalLoad(); }
    void Draw();
};

} // namespace OrbPackage::Sample
