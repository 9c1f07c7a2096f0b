#pragma once

#include "engine/ui/Label.h"
#include "framework/samples/SampleModels.h"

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
