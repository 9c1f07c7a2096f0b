/*
 * Turns records into sealed, encrypted save files and back, and keeps envelopes in a cache by
 * path. A read goes from the main file to the backup to the shipped default; on the way, an
 * unusable main file is renamed, and one that the device refuses is put in heldFiles, which blocks
 * saves to it. A save writes a copy first, renews the backup if the copy was read back, and
 * commits the copy over the main file last. The end of the file packs text into base64 as a byte
 * count and a gzip stream.
 */
#include "framework/services/save/FileManager.h"

#include "engine/base/Codec.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/content/Content.h"
#include "engine/content/TypeBuilder.h"
#include "engine/services/Storage.h"
#include "framework/services/save/NrbfFormat.h"

#include <set>

namespace OrbPackage {
namespace {

namespace Storage = Engine::Storage;
using Engine::Bytes;
using Envelope = FileManager::Envelope;

constexpr std::string_view BackupSuffix = "_backup";
constexpr std::string_view CopySuffix = "_copy";
constexpr std::size_t MaxFillerLength = 11;

/// Main files that are there but that the device would not read, as when they belong to another
/// user. This run never replaces or moves one, so that a later start may read it.
std::set<Storage::Path> heldFiles;

// For "userData" this gives "userData.bytes", and with CopySuffix "userData_copy.bytes".
std::string FileName(const std::string& path, std::string_view suffix = {})
{
    return fmt::format("{}{}{}", path, suffix, FileManager::fileExtString);
}

void Report(std::string_view what, std::string_view name, const std::exception& error)
{
    Engine::Log::Error(fmt::format("Could not {} {}: {}", what, name, error.what()));
}

/// The stream, sealed by its digest, so that a change anywhere shows. A reader that knows no seal
/// stops at the stream's end and never sees it.
Bytes Encode(const FileData& envelope)
{
    const SaveSettings& settings = SaveSettings::Current();
    Bytes stream = FileManager::ToByteArray(envelope);
    // The digest is taken over the plain stream and encrypted along with it, so Decode has to
    // decrypt before it can split the two.
    stream += Engine::Codec::Sha256(stream);
    return Engine::Codec::EncryptDes(stream, settings.encryptKey1, settings.encryptKey2);
}

// Changes the caller's envelope, so encoding it twice can give different bytes. MakeBackup calls
// Encode instead, which keeps the write time that the file had.
Bytes StampAndEncode(FileData& envelope)
{
    envelope.writeTime = Engine::DateTime::Now();
    return Encode(envelope);
}

/// A stream without a seal is one that an older game wrote, and is read as it stands: the stream
/// reader refuses bytes after the stream's end, so a damaged seal does not pass for none.
Envelope Decode(Engine::ByteView bytes)
{
    const SaveSettings& settings = SaveSettings::Current();
    const Bytes plain =
        Engine::Codec::DecryptDes(bytes, settings.encryptKey1, settings.encryptKey2);
    Engine::ByteView stream = plain;
    constexpr std::size_t SealSize = Engine::Codec::Sha256Size;
    // The seal is the last 32 bytes, so 100 plain bytes are 68 of stream and 32 of digest. The
    // size test keeps the subtraction from wrapping below zero on short input.
    if (plain.size() > SealSize) {
        const Engine::ByteView sealed = stream.substr(0, plain.size() - SealSize);
        if (Engine::Codec::Sha256(sealed) == stream.substr(sealed.size()))
            stream = sealed;
    }
    return FileManager::ByteArrayToObject<FileData>(stream);
}

/// Null when `load` finds nothing, and also, with a report, when it fails or finds rubbish or a
/// body that is not wanted.
Envelope TryRead(std::string_view name, const std::function<std::optional<Bytes>()>& load,
                 FileManager::BodyCheck isWanted = nullptr)
{
    try {
        const std::optional<Bytes> bytes = load();
        const Envelope envelope = bytes ? Decode(*bytes) : nullptr;
        // Throwing sends an unwanted body down the same path as damage: one report, then null.
        // When nothing was loaded there is no envelope to check, and so no report.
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

// The asset's name has no extension, as in "data/userData". Its text goes through the same Decode
// as a stored file, so a shipped default has to be encrypted with the current keys.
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

// A damaged backup is only reported; unlike a main file, it is not moved aside.
Envelope ReadFallback(const std::string& path, FileManager::BodyCheck isWanted)
{
    const Envelope backup = ReadStored(FileName(path, BackupSuffix), isWanted);
    return backup ? backup : ReadShipped(path, isWanted);
}

/// Gives a main file that is no record a name that nothing writes to.
void KeepAside(const Storage::Path& file)
{
    Storage::Path aside;
    // The empty path forces a first pass, and the loop then counts on until a name is free:
    // "userData.bytes" becomes "userData_unreadable1.bytes", or "userData_unreadable2.bytes" if
    // the first is taken.
    for (int number = 1; aside.empty() || Storage::Files().Exists(aside); ++number)
        aside = FileManager::FullPath(file).replace_extension().concat(
            fmt::format("_unreadable{}{}", number, FileManager::fileExtString));
    // If this throws a StorageError, the outer handler in ReadMain holds the file, so a save still
    // cannot overwrite it.
    Storage::Files().Rename(file, aside);
    Engine::Log::Error(fmt::format("The unreadable save is kept as {}", aside.string()));
}

/// A damaged file, or one with an unwanted body, or anything that is not a file, is moved aside
/// at once. One that the device would not read is held in its place for a later start.
Envelope ReadMain(const std::string& path, FileManager::BodyCheck isWanted)
{
    if (Storage::Folder().empty())
        return nullptr;

    const Storage::Path file = Storage::PathOf(FileName(path));
    try {
        std::optional<Bytes> bytes;
        try {
            // The device is read here and not inside TryRead, so that its StorageError reaches the
            // outer handler and holds the file. Damage found later, while decoding, gives null
            // instead and moves the file aside.
            bytes = Storage::Files().Read(file);
        } catch (const Engine::NotAFileError& error) {
            Report("read", path, error);
            KeepAside(file);
            return nullptr;
        }
        // The device has answered, so a hold from an earlier attempt ends and saves may replace
        // the file again.
        heldFiles.erase(file);
        const Envelope envelope = TryRead(file.string(), [&] { return bytes; }, isWanted);
        // Bytes without an envelope mean a file that is there but unusable. No bytes mean no file,
        // and nothing to move.
        if (bytes && !envelope)
            KeepAside(file);
        return envelope;
    } catch (const Engine::StorageError& error) {
        Report("read", path, error);
        heldFiles.insert(file);
        return nullptr;
    }
}

/// Writes the copy and, when asked, reads it back, with a second try in other bytes. Gives the
/// bytes that were written.
Bytes WriteCopy(const std::string& name, FileData& envelope, bool isChecked)
{
    Bytes bytes;
    const auto write = [&] {
        bytes = StampAndEncode(envelope);
        Storage::Files().Write(Storage::PathOf(name), bytes);
        // Without the check the first write counts as good. With it, the copy must decrypt and
        // decode again, not merely exist.
        return !isChecked || ReadStored(name);
    };
    if (write())
        return bytes;

    std::string& filler = envelope.correctField;
    // The filler grows by one letter per retry and starts over after 11, so its length differs
    // from the last try and the encoded bytes do too. The new filler stays in the caller's
    // envelope.
    filler = filler.size() < MaxFillerLength ? filler + "c" : "c";
    if (!write())
        throw Engine::StorageError("what was written does not read back");
    return bytes;
}

/// Replaces a file with bytes that have been read back, so that it is never worse than before.
void WriteReadBack(const std::string& name, Engine::ByteView bytes)
{
    const Storage::Path draft = Storage::PathOf(name).concat(".new");
    Storage::Files().Write(draft, bytes);
    // Raw bytes are compared, which needs no decoding. A mismatch throws before the commit, so the
    // old file stays in place.
    if (Storage::Files().Read(draft) != bytes)
        throw Engine::StorageError(fmt::format("{} does not read back", draft.string()));
    Storage::Commit(draft, Storage::PathOf(name));
}

// Failure is only logged, because the caller already holds a good envelope from the main file and
// the read should still succeed.
void MakeBackup(const std::string& path, const FileData& envelope)
{
    try {
        WriteReadBack(FileName(path, BackupSuffix), Encode(envelope));
    } catch (const Engine::StorageError& error) {
        Report("back up", path, error);
    }
}

void Save(const std::string& path, FileData& envelope, bool isChecked)
{
    const Storage::Path file = Storage::PathOf(FileName(path));
    // Tested before anything is written, so a refused save leaves the copy, the backup and the
    // main file as they were.
    if (heldFiles.contains(file))
        throw Engine::StorageError(
            fmt::format("{} is there but could not be read, so it is not replaced", file.string()));

    const std::string copy = FileName(path, CopySuffix);
    // The same bytes go to the backup below. Encoding again would stamp another time and give
    // bytes that were never read back.
    const Bytes bytes = WriteCopy(copy, envelope, isChecked);
    // Only a record that this run has read back may replace the backup. It goes first, so that
    // whenever the main file holds the new record, the backup holds it too.
    if (isChecked)
        WriteReadBack(FileName(path, BackupSuffix), bytes);
    Storage::Commit(Storage::PathOf(copy), file);
}

// Uses find, since the map's index operator would add an empty entry for each path that is
// missing.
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
    // Only an envelope from the main file renews the backup. One from the backup or the shipped
    // content is returned without being written anywhere.
    if (!envelope)
        envelope = ReadFallback(path, isWanted);
    else if (openSucceedAndMakeBackup)
        MakeBackup(path, *envelope);

    // When every source fails, an envelope that was cached earlier for this path stays in the
    // cache.
    if (envelope) {
        envelope->readTime = Engine::DateTime::Now();
        fileCache[path] = envelope;
    }
    return envelope;
}

// On a cache hit neither the backup flag nor isWanted is looked at; the typed wrappers check the
// body's class afterwards, in BodyAs.
Envelope FileManager::ReadFileDataFromInternalPathOrCache(const std::string& path,
                                                          bool openSucceedAndMakeBackup,
                                                          BodyCheck isWanted)
{
    const Envelope cached = FindCached(path);
    return cached ? cached : ReadFileDataFromInternalPath(path, openSucceedAndMakeBackup, isWanted);
}

// Takes a body of any class and leaves readTime alone. It is still not a pure query: ReadMain may
// move a damaged main file aside or hold one.
Envelope FileManager::GetFileData(const std::string& path)
{
    if (Envelope cached = FindCached(path))
        return cached;
    const Envelope main = ReadMain(path, nullptr);
    return main ? main : ReadFallback(path, nullptr);
}

// There is no fallback here, and a damaged file is reported but stays where it is.
Envelope FileManager::ReadFileDataFromPath(const FullPath& fullPath, BodyCheck isWanted)
{
    const Envelope envelope =
        TryRead(fullPath.string(), [&] { return Storage::Files().Read(fullPath); }, isWanted);
    if (envelope)
        envelope->readTime = Engine::DateTime::Now();
    return envelope;
}

// Replaces whatever was cached for the path, so the next WriteCacheToInternalPath saves the
// shipped record over the player's.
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
        Save(path, *fileData, checkForWriteWasSucceed);
    } catch (const Engine::StorageError& error) {
        Report("save", path, error);
        return false;
    }
    // The cache changes only after the save has succeeded, so a failed save does not put a new
    // envelope in it. The envelope's write time may have changed all the same.
    if (updateCache)
        fileCache[path] = fileData;
    return true;
}

void FileManager::SaveCache(const std::string& path)
{
    const Envelope cached = FindCached(path);
    if (!cached)
        throw Engine::StorageError(fmt::format("{} was never read, so it is not saved", path));
    try {
        Save(path, *cached, true);
    } catch (const Engine::StorageError& error) {
        Report("save", path, error);
        // A bare throw passes on the same exception object, with its type and any nested cause
        // intact.
        throw;
    }
}

std::optional<FileManager::FullPath> FileManager::HeldFile(const std::string& path)
{
    if (Storage::Folder().empty())
        return std::nullopt;
    const Storage::Path file = Storage::PathOf(FileName(path));
    return heldFiles.contains(file) ? std::optional(file) : std::nullopt;
}

bool FileManager::WriteCacheToInternalPath(const std::string& path, bool checkForWriteWasSucceed,
                                           bool updateCache)
{
    return WriteFileDataToInternalPath(path, FindCached(path), checkForWriteWasSucceed,
                                       updateCache);
}

// The draft's suffix follows the extension, as in "x.bytes_copy". This path has no read-back, no
// backup and no test of heldFiles.
void FileManager::WriteFileDataToPath(const FullPath& fullPath, FileData& fileData)
{
    const FullPath draft = FullPath(fullPath).concat(CopySuffix);
    Storage::Files().Write(draft, StampAndEncode(fileData));
    Storage::Commit(draft, fullPath);
}

// Removes the main file alone. The backup and the cached envelope remain, so a later read of the
// path can still find the record.
void FileManager::DeleteFileInInternalPath(const std::string& path)
{
    Storage::Files().Remove(Storage::PathOf(FileName(path)));
}

// Stamps the cached envelope with a new write time, as a save does.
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

// Lets the templates in the header decode a record without including NrbfFormat.h there.
std::shared_ptr<Serializable> FileManager::ReadRecord(Engine::ByteView bytes)
{
    return Nrbf::Read(bytes);
}

void FileData::Describe(Engine::TypeBuilder<FileData>& type)
{
    type.Field("correctField", &FileData::correctField);
    type.Field("readTime", &FileData::readTime);
    type.Field("writeTime", &FileData::writeTime);
    type.Field("fileBody", &FileData::fileBody);
}

void SaveSettings::Describe(Engine::TypeBuilder<SaveSettings>& type)
{
    type.Field("encryptKey1", &SaveSettings::encryptKey1);
    type.Field("encryptKey2", &SaveSettings::encryptKey2);
    type.Field("libraryName", &SaveSettings::libraryName);
}

// The instance is looked up at each call, so what is encoded before the settings load uses the
// default keys. The static object keeps the returned reference valid after the call.
const SaveSettings& SaveSettings::Current()
{
    static const SaveSettings defaults;
    return Instance() ? *Instance() : defaults;
}

std::string SaveSettings::FindContentProblem() const
{
    // DES takes a 64-bit key and a 64-bit initialisation vector, hence 8 bytes for each.
    constexpr std::size_t KeyBytes = 8;
    if (encryptKey1.size() != KeyBytes || encryptKey2.size() != KeyBytes)
        return "each key must be 8 ASCII characters";
    return {};
}

} // namespace OrbPackage

namespace OrbPackage::StringCompressor {
namespace {

constexpr size_t CountBytes = 4;

} // namespace

std::string CompressString(std::string_view text)
{
    Engine::Bytes bytes;
    // Lowest byte first: 300 is written as 44, 1, 0, 0. DecompressString refuses counts above
    // MaxTextBytes, so text that is to be read back must stay within 16 MiB.
    for (size_t i = 0; i < CountBytes; ++i)
        bytes += static_cast<char>(text.size() >> (8 * i));
    // Empty text is stored as the four count bytes alone, with no gzip stream after them.
    if (!text.empty())
        bytes += Engine::Codec::Gzip(text);
    return Engine::Codec::ToBase64(bytes);
}

std::string DecompressString(std::string_view compressedText)
{
    const Engine::Bytes bytes = Engine::Codec::FromBase64(compressedText);
    if (bytes.size() < CountBytes)
        throw Engine::DataError("the compressed text has no byte count");

    size_t count = 0;
    for (size_t i = 0; i < CountBytes; ++i)
        count |= size_t{static_cast<std::uint8_t>(bytes[i])} << (8 * i);
    if (count > MaxTextBytes)
        throw Engine::DataError("the compressed text's byte count is out of range");

    const Engine::ByteView stream = Engine::ByteView(bytes).substr(CountBytes);
    const Engine::Bytes content = Engine::Codec::Gunzip(stream, count);
    // The fill is measured on the content before repair: a count of 10 with 7 bytes of content
    // adds three zeros. The subtraction relies on Gunzip giving at most count bytes, or it would
    // wrap.
    return Engine::Text::Repair(content).append(count - content.size(), '\0');
}

} // namespace OrbPackage::StringCompressor
