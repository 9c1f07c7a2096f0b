#include "framework/services/save/FileManager.h"

#include "engine/base/Log.h"
#include "engine/content/Content.h"
#include "engine/services/Storage.h"
#include "framework/services/save/NrbfReader.h"
#include "framework/services/save/NrbfWriter.h"
#include "framework/services/save/SaveSettings.h"
#include "framework/services/save/XmlWriter.h"

#include <set>

namespace OrbPackage {
namespace {

namespace Storage = Engine::Storage;
using Engine::Bytes;
using Envelope = FileManager::Envelope;

constexpr std::string_view BackupSuffix = "_backup";
constexpr std::string_view CopySuffix = "_copy";
constexpr std::size_t MaxFillerLength = 11;

/// Main files that are there but could not be read. No save may replace one.
std::set<Storage::Path> unreadableFiles;

std::string FileName(const std::string& path, std::string_view suffix = {})
{
    return fmt::format("{}{}{}", path, suffix, FileManager::fileExtString);
}

void Report(std::string_view what, std::string_view name, const std::exception& error)
{
    Engine::Log::Error(fmt::format("Could not {} {}: {}", what, name, error.what()));
}

Bytes Encode(const FileData& envelope)
{
    const SaveSettings& settings = SaveSettings::Current();
    return Engine::Codec::EncryptDes(FileManager::ToByteArray(envelope), settings.encryptKey1,
                                     settings.encryptKey2);
}

Bytes StampAndEncode(FileData& envelope)
{
    envelope.writeTime = Engine::DateTime::Now();
    return Encode(envelope);
}

Envelope Decode(Engine::ByteView bytes)
{
    const SaveSettings& settings = SaveSettings::Current();
    return FileManager::ByteArrayToObject<FileData>(
        Engine::Codec::DecryptDes(bytes, settings.encryptKey1, settings.encryptKey2));
}

/// Null when `load` finds nothing, and also, with a report, when it fails or finds rubbish or a
/// body that is not wanted.
Envelope TryRead(std::string_view name, const std::function<std::optional<Bytes>()>& load,
                 FileManager::BodyCheck isWanted = nullptr)
{
    try {
        const std::optional<Bytes> bytes = load();
        const Envelope envelope = bytes ? Decode(*bytes) : nullptr;
        if (envelope && isWanted && !isWanted(envelope->fileBody.get()))
            throw Engine::DataError("the file holds no record of the class that was asked for");
        return envelope;
    } catch (const std::runtime_error& error) {
        Report("read", name, error);
        return nullptr;
    }
}

Envelope ReadStored(const std::string& name, FileManager::BodyCheck isWanted = nullptr)
{
    return TryRead(name, [&] { return Storage::Read(name); }, isWanted);
}

Envelope ReadShipped(const std::string& path, FileManager::BodyCheck isWanted)
{
    const std::string name = std::string(FileManager::resourceFileDataPath) + path;
    return TryRead(
        name,
        [&] {
            const auto* asset = Engine::Content::Find<Engine::TextAsset>(name);
            return asset ? std::optional(asset->text) : std::nullopt;
        },
        isWanted);
}

Envelope ReadFallback(const std::string& path, FileManager::BodyCheck isWanted)
{
    const Envelope backup = ReadStored(FileName(path, BackupSuffix), isWanted);
    return backup ? backup : ReadShipped(path, isWanted);
}

/// Gives an unreadable main file a name that nothing writes to.
void KeepAsideIfUnreadable(const std::string& path)
{
    const Storage::Path file = Storage::PathOf(FileName(path));
    if (unreadableFiles.contains(file) && Storage::Files().Exists(file)) {
        Storage::Path aside;
        for (int number = 1; aside.empty() || Storage::Files().Exists(aside); ++number)
            aside = Storage::PathOf(FileName(path, fmt::format("_unreadable{}", number)));
        Storage::Files().Rename(file, aside);
        Engine::Log::Error(fmt::format("The unreadable save is kept as {}", aside.string()));
    }
    unreadableFiles.erase(file);
}

/// A damaged file, or one with an unwanted body, is moved aside at once. One that the device failed
/// to read stays until a save would replace it, since the next start may well succeed.
Envelope ReadMain(const std::string& path, FileManager::BodyCheck isWanted)
{
    if (Storage::Folder().empty())
        return nullptr;

    const Storage::Path file = Storage::PathOf(FileName(path));
    unreadableFiles.insert(file);
    try {
        const std::optional<Bytes> bytes = Storage::Files().Read(file);
        const Envelope envelope = TryRead(file.string(), [&] { return bytes; }, isWanted);
        if (bytes && !envelope)
            KeepAsideIfUnreadable(path);
        unreadableFiles.erase(file);
        return envelope;
    } catch (const Engine::StorageError& error) {
        Report("read", path, error);
        return nullptr;
    }
}

void WriteBackup(const std::string& path, const FileData& envelope)
{
    try {
        Storage::Write(FileName(path, BackupSuffix), Encode(envelope));
    } catch (const Engine::StorageError& error) {
        Report("back up", path, error);
    }
}

/// Writes the copy and, when asked, reads it back, with a second try in other bytes.
void WriteCopy(const std::string& name, FileData& envelope, bool isChecked)
{
    const auto write = [&] {
        Storage::Files().Write(Storage::PathOf(name), StampAndEncode(envelope));
        return !isChecked || ReadStored(name);
    };
    if (write())
        return;

    std::string& filler = envelope.correctField;
    filler = filler.size() < MaxFillerLength ? filler + "c" : "c";
    if (!write())
        throw Engine::StorageError("what was written does not read back");
}

Envelope FindCached(const std::string& path)
{
    const auto found = FileManager::fileCache.find(path);
    return found == FileManager::fileCache.end() ? nullptr : found->second;
}

} // namespace

std::string FileManager::internalPath()
{
    return Storage::Folder();
}

Envelope FileManager::ReadFileDataFromInternalPath(const std::string& path,
                                                   bool openSucceedAndMakeBackup,
                                                   BodyCheck isWanted)
{
    Envelope envelope = ReadMain(path, isWanted);
    if (!envelope)
        envelope = ReadFallback(path, isWanted);
    else if (openSucceedAndMakeBackup)
        WriteBackup(path, *envelope);

    if (envelope) {
        envelope->readTime = Engine::DateTime::Now();
        fileCache[path] = envelope;
    }
    return envelope;
}

Envelope FileManager::ReadFileDataFromInternalPathOrCache(const std::string& path,
                                                          bool openSucceedAndMakeBackup,
                                                          BodyCheck isWanted)
{
    const Envelope cached = FindCached(path);
    return cached ? cached : ReadFileDataFromInternalPath(path, openSucceedAndMakeBackup, isWanted);
}

Envelope FileManager::GetFileData(const std::string& path)
{
    if (Envelope cached = FindCached(path))
        return cached;
    const Envelope main = ReadMain(path, nullptr);
    return main ? main : ReadFallback(path, nullptr);
}

Envelope FileManager::ReadFileDataFromPath(const FullPath& fullPath, BodyCheck isWanted)
{
    const Envelope envelope =
        TryRead(fullPath.string(), [&] { return Storage::Files().Read(fullPath); }, isWanted);
    if (envelope)
        envelope->readTime = Engine::DateTime::Now();
    return envelope;
}

Envelope FileManager::ReadFileDataFromResources(const std::string& path, BodyCheck isWanted)
{
    const Envelope envelope = ReadShipped(path, isWanted);
    if (envelope)
        fileCache[path] = envelope;
    return envelope;
}

bool FileManager::WriteFileDataToInternalPath(const std::string& path, const Envelope& fileData,
                                              bool checkForWriteWasSucceed, bool updateCache)
{
    if (!fileData)
        return false;
    try {
        const std::string copy = FileName(path, CopySuffix);
        WriteCopy(copy, *fileData, checkForWriteWasSucceed);
        KeepAsideIfUnreadable(path);
        Storage::Commit(Storage::PathOf(copy), Storage::PathOf(FileName(path)));
    } catch (const Engine::StorageError& error) {
        Report("save", path, error);
        return false;
    }
    if (updateCache)
        fileCache[path] = fileData;
    return true;
}

bool FileManager::WriteCacheToInternalPath(const std::string& path, bool checkForWriteWasSucceed,
                                           bool updateCache)
{
    return WriteFileDataToInternalPath(path, FindCached(path), checkForWriteWasSucceed,
                                       updateCache);
}

void FileManager::WriteFileDataToPath(const FullPath& fullPath, FileData& fileData)
{
    const FullPath draft = FullPath(fullPath).concat(CopySuffix);
    Storage::Files().Write(draft, StampAndEncode(fileData));
    Storage::Commit(draft, fullPath);
}

void FileManager::DeleteFileInInternalPath(const std::string& path)
{
    Storage::Files().Remove(Storage::PathOf(FileName(path)));
}

std::optional<Bytes> FileManager::ObjectToByteArray(const std::string& path)
{
    const Envelope cached = FindCached(path);
    return cached ? std::optional(StampAndEncode(*cached)) : std::nullopt;
}

Envelope FileManager::FromString(Engine::ByteView bytes)
{
    return TryRead("the bytes of a save", [&] { return Bytes(bytes); });
}

Bytes FileManager::ToByteArray(const Serializable& value)
{
    return Nrbf::Write(value, SaveSettings::Current().libraryName);
}

std::string FileManager::ToString(const Serializable& value)
{
    return Engine::Codec::ToBase64(ToByteArray(value));
}

std::string FileManager::Serialize(const Serializable& value)
{
    return ToXml(value);
}

std::shared_ptr<Serializable> FileManager::ReadRecord(Engine::ByteView bytes)
{
    return Nrbf::Read(bytes);
}

} // namespace OrbPackage
