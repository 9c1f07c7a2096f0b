/*
 * Saves and rereads one record named "save" in a temporary storage, while the tests damage files
 * or make operations fail. Save stores an amount of coins, and Restart empties the cache before it
 * reads, so its answer shows what a new run would find: the main file, the backup or the default
 * shipped with the content. Amounts differ between old and new saves so that the number tells
 * which copy was read. A main file that cannot be used is expected under the name
 * save_unreadable1.bytes, unchanged.
 */
#include "framework/services/save/FileManager.h"

#include "tests/framework/services/save/SampleRecord.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TemporaryStorage.h"

#include <sys/stat.h>

namespace OrbPackage {
namespace {

namespace Storage = Engine::Storage;
using Engine::Bytes;
using Sample::Record;
using Fault = Testing::TemporaryStorage::Fault;

// Stands apart from the amounts saved here and from a record with no coins.
constexpr std::int64_t Nothing = -1;

/// The value, or an empty one and a failed test.
template <class T>
T Present(std::optional<T> value)
{
    // An ASSERT would not compile here, since it returns without a value.
    EXPECT_TRUE(value.has_value());
    return std::move(value).value_or(T{});
}

class SaveFiles : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Record::Register();
        storage = std::make_unique<Testing::TemporaryStorage>();
        // The cache is static and would carry a record over from the test before.
        FileManager::fileCache.clear();
    }

    static bool Save(std::int64_t coins)
    {
        const auto envelope = std::make_shared<FileData>(Record::Make(coins));
        return FileManager::WriteFileDataToInternalPath("save", envelope, true, true);
    }

    /// The coins that a new run would find.
    static std::int64_t Restart(bool makesBackup = false)
    {
        FileManager::fileCache.clear();
        const auto record = FileManager::ReadFileBodyFromInternalPath<Record>("save", makesBackup);
        return record ? record->coins.Value() : Nothing;
    }

    std::unique_ptr<Testing::TemporaryStorage> storage;
};

TEST_F(SaveFiles, ReadingFallsBackToTheBackupAndThenToTheShippedDefault)
{
    EXPECT_EQ(Restart(), Nothing);
    // Nothing was read, so the cache holds no record that could be written.
    EXPECT_FALSE(FileManager::WriteCacheToInternalPath("save", true, false));

    Save(1);
    WriteContent("data/save.bytes", Present(FileManager::ObjectToByteArray("save")));
    FileManager::DeleteFileInInternalPath("save");
    EXPECT_EQ(Restart(), 1);

    // Changes the cached record itself. If this call returned a copy, the next line would store 1
    // again.
    FileManager::ReadFileBodyFromInternalPathOrCache<Record>("save", false)->coins.SetValue(2);
    EXPECT_TRUE(FileManager::WriteCacheToInternalPath("save", true, false));
    EXPECT_EQ(Restart(true), 2);

    // Each save that reads back is also the backup.
    Save(3);
    Storage::Write("save.bytes", "damaged");
    EXPECT_EQ(Restart(), 3);
}

TEST_F(SaveFiles, WhicheverOperationFailsTheNextStartReadsTheOldRecordOrTheNew)
{
    for (Fault fault :
         {Fault::Once, Fault::FromThenOn, Fault::ShortWrite, Fault::SilentShortWrite}) {
        int passing = 0;
        // Each round lets one more operation succeed before the fault, until a save finishes
        // without reaching it.
        for (bool wasReached = true; wasReached; ++passing) {
            ASSERT_TRUE(Save(1));
            storage->FailAfter(passing, fault);
            const bool isSaved = Save(2);
            wasReached = storage->WasFaultReached();
            // The faults end before the restart, so it reads what the save really left behind.
            storage->StopFailing();

            SCOPED_TRACE(fmt::format("fault {} after {}", static_cast<int>(fault), passing));
            // A save that reports success must be found. One that reports failure may leave either
            // record, as it can fail after the new file is already in place.
            EXPECT_THAT(Restart(), testing::AnyOf(2, isSaved ? 2 : 1));
            if (fault == Fault::FromThenOn)
                EXPECT_NE(isSaved, wasReached);
        }
        // Rounds 0 to 9 hit the fault, round 10 does not, and the loop still counts up to 11,
        // which makes ten operations.
        EXPECT_EQ(passing - 1, 10) << "write the copy and read it back; write the backup, read "
                                      "it back, flush, rename, flush the folder; flush the copy, "
                                      "rename, flush the folder";
    }
}

TEST_F(SaveFiles, ACopyThatDoesNotReadBackIsWrittenAgain)
{
    // The first write is cut short without an error. Reading the copy back reveals it, and the
    // second attempt succeeds.
    storage->FailAfter(0, Fault::SilentShortWrite);
    EXPECT_TRUE(Save(2));
    EXPECT_EQ(Restart(), 2);
    EXPECT_EQ(FileManager::GetFileData("save")->correctField, "c");
}

TEST_F(SaveFiles, AFailedBackupDoesNotSpoilAGoodRead)
{
    Save(1);
    // The first operation, reading the file, passes; the backup made after it fails.
    storage->FailAfter(1, Fault::FromThenOn);
    EXPECT_EQ(Restart(true), 1);
}

TEST_F(SaveFiles, AnUnreadableFileIsNeverOverwritten)
{
    Storage::Write("save.bytes", "damaged");
    Restart();
    Save(1);
    EXPECT_EQ(Storage::Read("save_unreadable1.bytes"), "damaged");

    // When the device will not read it, as for a file of another user, the file may well be good:
    // the run goes on from the backup, and no save moves or replaces the file.
    Save(2);
    const auto good = Storage::Read("save.bytes");
    // This time the read itself fails, which says nothing about the content, so the file is held
    // in place instead of being moved aside.
    storage->FailAfter(0, Fault::Once);
    EXPECT_EQ(Restart(), 2);
    EXPECT_EQ(FileManager::HeldFile("save"), Storage::PathOf("save.bytes"));
    EXPECT_FALSE(Save(3));
    EXPECT_THROW(FileManager::SaveCache("save"), Engine::StorageError);
    EXPECT_EQ(Storage::Read("save.bytes"), good);
    EXPECT_FALSE(Storage::Files().Exists(Storage::PathOf("save_unreadable2.bytes")));

    // A new start that can read the file lifts the hold, and saving works again.
    EXPECT_EQ(Restart(), 2);
    EXPECT_FALSE(FileManager::HeldFile("save"));
    EXPECT_TRUE(Save(3));
}

TEST_F(SaveFiles, ARecordOfAnotherClassIsKeptAsideLikeADamagedOne)
{
    Save(1);
    Restart(true);
    // An intact envelope whose body is of the wrong class. It is written without touching the
    // backup, so the record with 1 can still take over.
    const auto stranger = std::make_shared<FileData>(std::make_shared<FileData>());
    ASSERT_TRUE(FileManager::WriteFileDataToInternalPath("save", stranger, false, false));
    const auto stored = Storage::Read("save.bytes");

    EXPECT_EQ(Restart(), 1);
    EXPECT_EQ(Storage::Read("save_unreadable1.bytes"), stored);
}

/// Every truncation and every changed bit, in a few parts that run side by side: the sweep is
/// long under the sanitizers.
class SaveFileDamage : public SaveFiles, public testing::WithParamInterface<int> {
public:
    static constexpr int Parts = 8;
};

TEST_P(SaveFileDamage, RefusesEveryTruncationAndEveryChangedBit)
{
    Save(1);
    const Bytes good = Present(Storage::Read("save.bytes"));
    // Part 3, for instance, takes the bytes 3, 11, 19 and so on; the eight parts together cover
    // each index once. The truncated lengths run from 0 to one byte short of the whole.
    for (std::size_t i = GetParam(); i < good.size(); i += SaveFileDamage::Parts) {
        EXPECT_FALSE(FileManager::FromString(good.substr(0, i))) << i;
        for (int bit = 0; bit < 8; ++bit) {
            Bytes changed = good;
            changed[i] ^= static_cast<char>(1 << bit);
            EXPECT_FALSE(FileManager::FromString(changed)) << "byte " << i << ", bit " << bit;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryPart, SaveFileDamage, testing::Range(0, SaveFileDamage::Parts));

TEST_F(SaveFiles, AChangedRecordIsKeptAsideAndTheBackupTakesOver)
{
    Save(1);
    Bytes changed = Present(Storage::Read("save.bytes"));
    changed[changed.size() / 2] ^= 4;
    Storage::Write("save.bytes", changed);

    EXPECT_EQ(Restart(), 1);
    EXPECT_EQ(Storage::Read("save_unreadable1.bytes"), changed);
    // The changed file has been moved away by now, and the record must still be found without it.
    EXPECT_EQ(Restart(), 1);
}

TEST_F(SaveFiles, ARecordWithoutASealStillReads)
{
    const SaveSettings& settings = SaveSettings::Current();
    const FileData envelope(Record::Make(4));
    // Writes the encrypted envelope directly, with no seal around it.
    Storage::Write("save.bytes",
                   Engine::Codec::EncryptDes(FileManager::ToByteArray(envelope),
                                             settings.encryptKey1, settings.encryptKey2));
    EXPECT_EQ(Restart(), 4);
}

TEST_F(SaveFiles, WhatIsNoFileIsKeptAsideWithoutWaitingOrFillingTheMemory)
{
    namespace fs = std::filesystem;
    const fs::path main = Storage::PathOf("save.bytes");
    // Opening a pipe to read waits until somebody writes, and /dev/zero never ends, so neither may
    // be read like an ordinary file. The huge file is one byte over the limit.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a pipe", [&] { ASSERT_EQ(mkfifo(main.c_str(), 0600), 0); }},
        {"a folder", [&] { fs::create_directory(main); }},
        {"an endless device", [&] { fs::create_symlink("/dev/zero", main); }},
        {"a loop of links", [&] { fs::create_symlink(main, main); }},
        {"a huge file",
         [&] {
             Storage::Write("save.bytes", "");
             fs::resize_file(main, Engine::FileSystem::MaxReadSize + 1);
         }},
    };
    for (const auto& [what, make] : cases) {
        SCOPED_TRACE(what);
        fs::remove_all(Storage::Folder());
        Save(5);
        // Only the main file goes; the backup from the save above has to supply the 5.
        fs::remove(main);
        make();
        EXPECT_EQ(Restart(), 5);
        // Looks at the entry itself without following links, since a link to itself leads to no
        // file that could exist.
        EXPECT_TRUE(fs::exists(fs::symlink_status(Storage::PathOf("save_unreadable1.bytes"))));
        EXPECT_TRUE(Save(6));
        EXPECT_EQ(Restart(), 6);
    }
}

} // namespace
} // namespace OrbPackage
