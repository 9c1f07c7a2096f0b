#pragma once

#include "engine/base/Codec.h"
#include "engine/base/DateTime.h"
#include "framework/core/Serializable.h"
#include "framework/core/data/Pref.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace OrbPackage {

/// The envelope that a save file holds around its record.
class FileData final : public Serializable {
public:
    static void Describe(Engine::TypeBuilder<FileData>& type);

    FileData() = default;
    explicit FileData(std::shared_ptr<Serializable> body) : fileBody(std::move(body)) {}

    /// Filler that changes when a write is tried again.
    std::string correctField;
    Engine::DateTime readTime;
    Engine::DateTime writeTime;
    std::shared_ptr<Serializable> fileBody;
};

/// Keeps records in files of the storage folder; docs/save-format.md describes them.
///
/// A `path` is a bare name such as "userData". Reading falls back from the main file to the backup
/// and then to the default that ships as content, and gives null when all fail. A typed read takes
/// a file whose body is not of the class asked for as an unreadable one. Every file is sealed with
/// a digest of its record, so that any change to it shows; a file from before seals still reads.
/// A save that reads back also becomes the backup, so the backup is never a record that this run
/// has not read back. An envelope that was read
/// stays in a cache and shares its body with the caller, so the game changes the body in place and
/// calls WriteCacheToInternalPath. Asking the cache for a body of the wrong class throws
/// Engine::DataError.
class FileManager {
public:
    using Envelope = std::shared_ptr<FileData>;
    using FullPath = std::filesystem::path;
    /// Whether an envelope's body is what the reader wants; null wants any.
    using BodyCheck = bool (*)(const Serializable* body);

    static constexpr std::string_view resourceFileDataPath = "data/";
    static constexpr std::string_view fileExtString = ".bytes";

    /// The storage folder; empty when there is none.
    static std::string internalPath();

    static Envelope ReadFileDataFromInternalPath(const std::string& path,
                                                 bool openSucceedAndMakeBackup,
                                                 BodyCheck isWanted = nullptr);
    static Envelope ReadFileDataFromInternalPathOrCache(const std::string& path,
                                                        bool openSucceedAndMakeBackup,
                                                        BodyCheck isWanted = nullptr);
    /// The cached envelope, or else a fresh one that is not cached.
    static Envelope GetFileData(const std::string& path);
    /// Not cached.
    static Envelope ReadFileDataFromPath(const FullPath& fullPath, BodyCheck isWanted = nullptr);
    static Envelope ReadFileDataFromResources(const std::string& path,
                                              BodyCheck isWanted = nullptr);

    template <class T>
    static std::shared_ptr<T> ReadFileBodyFromInternalPath(const std::string& path,
                                                           bool openSucceedAndMakeBackup)
    {
        return BodyAs<T>(ReadFileDataFromInternalPath(path, openSucceedAndMakeBackup, &Holds<T>));
    }

    template <class T>
    static std::shared_ptr<T> ReadFileBodyFromInternalPathOrCache(const std::string& path,
                                                                  bool openSucceedAndMakeBackup)
    {
        return BodyAs<T>(
            ReadFileDataFromInternalPathOrCache(path, openSucceedAndMakeBackup, &Holds<T>));
    }

    template <class T>
    static std::shared_ptr<T> ReadFileBodyFromPath(const FullPath& fullPath)
    {
        return BodyAs<T>(ReadFileDataFromPath(fullPath, &Holds<T>));
    }

    template <class T>
    static std::shared_ptr<T> ReadFileBodyFromResources(const std::string& path)
    {
        return BodyAs<T>(ReadFileDataFromResources(path, &Holds<T>));
    }

    /// True once the new file is safely on the disk. Whatever fails, the main file is wholly the
    /// old one or wholly the new one, and the reason is logged.
    static bool WriteFileDataToInternalPath(const std::string& path, const Envelope& fileData,
                                            bool checkForWriteWasSucceed, bool updateCache);
    /// False, too, for a path that has no cached envelope.
    static bool WriteCacheToInternalPath(const std::string& path, bool checkForWriteWasSucceed,
                                         bool updateCache);
    /// WriteCacheToInternalPath with the read-back, for a caller that tells the player why a save
    /// failed: throws Engine::StorageError, whose cause is the device's reason when it gave one.
    static void SaveCache(const std::string& path);
    /// The main file of a path when it is there but the device would not read it, as when it
    /// belongs to another user. Until the game starts again, no save replaces or moves it.
    static std::optional<FullPath> HeldFile(const std::string& path);
    /// These two throw Engine::StorageError.
    static void WriteFileDataToPath(const FullPath& fullPath, FileData& fileData);
    static void DeleteFileInInternalPath(const std::string& path);

    /// The bytes that a save of the cached envelope would write; nothing when there is none.
    static std::optional<Engine::Bytes> ObjectToByteArray(const std::string& path);
    /// The envelope in such bytes; null when they are damaged.
    static Envelope FromString(Engine::ByteView bytes);

    // A record alone, without envelope or cipher. Bad input throws Engine::DataError.

    static Engine::Bytes ToByteArray(const Serializable& value);
    static std::string ToString(const Serializable& value);
    /// As XML, for people to read.
    static std::string Serialize(const Serializable& value);

    template <class T>
    static std::shared_ptr<T> ByteArrayToObject(Engine::ByteView bytes)
    {
        return Cast<T>(ReadRecord(bytes));
    }

    template <class T>
    static std::shared_ptr<T> StringToObject(std::string_view text)
    {
        return ByteArrayToObject<T>(Engine::Codec::FromBase64(text));
    }

    static inline std::map<std::string, Envelope> fileCache;

private:
    static std::shared_ptr<Serializable> ReadRecord(Engine::ByteView bytes);

    template <class T>
    static bool Holds(const Serializable* body)
    {
        return dynamic_cast<const T*>(body) != nullptr;
    }

    template <class T>
    static std::shared_ptr<T> Cast(const std::shared_ptr<Serializable>& record)
    {
        auto typed = std::dynamic_pointer_cast<T>(record);
        if (record && !typed)
            throw Engine::DataError("the saved record is of another class");
        return typed;
    }

    template <class T>
    static std::shared_ptr<T> BodyAs(const Envelope& envelope)
    {
        return envelope ? Cast<T>(envelope->fileBody) : nullptr;
    }
};

/// How save files are written. Changing a key makes every existing save unreadable.
class SaveSettings final : public Pref<SaveSettings> {
public:
    static void Describe(Engine::TypeBuilder<SaveSettings>& type);

    /// The authored settings, or the defaults for a tool that has loaded none.
    static const SaveSettings& Current();

    std::string FindContentProblem() const override;

    /// The cipher's key and initialisation vector. They ship with the game, so they only keep a
    /// save from being edited by accident.
    std::string encryptKey1 = "Tb8!rK3e";
    std::string encryptKey2 = "Hx4$mW9u";
    /// What a stream names as the home of our classes. Readers ignore it.
    std::string libraryName = "Crimp, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
};

} // namespace OrbPackage

/// The short printable form in which stages and rhythm notes are stored: base64 of the text's byte
/// count (32 bits, little-endian) followed by its gzip stream.
namespace OrbPackage::StringCompressor {

/// Far above any stage, and low enough that a forged count cannot exhaust the memory.
inline constexpr int MaxTextBytes = 16 * 1024 * 1024;

std::string CompressString(std::string_view text);
/// The count decides the length: longer content is cut, shorter content is filled with zeros.
/// Throws `Engine::DataError` for any text that is not in this form.
std::string DecompressString(std::string_view compressedText);

} // namespace OrbPackage::StringCompressor
