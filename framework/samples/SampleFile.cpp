/*
 * Lets a screen load a small record, show its three values, replace them with random ones and save
 * them under one file name. The handlers share one record: loading sets it, changing edits it in
 * place, and drawing copies it into the labels. Loading has to come first, because changing and
 * drawing use the record without creating it.
 */
#include "framework/samples/SampleFile.h"

#include "engine/base/Random.h"
#include "engine/content/TypeBuilder.h"
#include "engine/services/Device.h"
#include "framework/services/save/FileData.h"
#include "framework/services/save/FileManager.h"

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
    if (!data) {
        data = std::make_shared<SampleDataObj>();
        // The cache entry is given the same shared pointer that the screen edits. Saving passes
        // just the file name, so without this entry a fresh record would have nothing under that
        // name to write.
        FileManager::fileCache[path] = std::make_shared<FileData>(data);
    }
    Draw();
}

void SampleMenuFile::OnButtonChangeValue()
{
    Engine::Random& random = Engine::Random::Shared();
    data->a = random.Range(0, ValueLimit);
    data->b.SetValue(random.Range(0, ValueLimit));
    data->str.clear();
    // The string was cleared first, so it stays at 15 letters; otherwise a second press would make
    // it 30. The index relies on Range leaving out its upper bound, 62.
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
    assert(data);
    if (aText)
        aText->SetText(std::to_string(data->a));
    if (bText)
        bText->SetText(std::to_string(data->b.Value()));
    if (strText)
        strText->SetText(data->str);
}

} // namespace OrbPackage::Sample
