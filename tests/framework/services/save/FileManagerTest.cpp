#include "framework/services/save/FileManager.h"

#include "tests/framework/services/save/SampleRecord.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TemporaryStorage.h"

namespace OrbPackage {
namespace {

namespace Storage = Engine::Storage;
using Engine::Bytes;
using Sample::Record;
using Fault = Testing::TemporaryStorage::Fault;

constexpr std::int64_t Nothing = -1;

class SaveFiles : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Record::Register();
        storage.emplace();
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

    std::optional<Testing::TemporaryStorage> storage;
};

TEST_F(SaveFiles, ReadingFallsBackToTheBackupAndThenToTheShippedDefault)
{
    EXPECT_EQ(Restart(), Nothing);
    EXPECT_FALSE(FileManager::WriteCacheToInternalPath("save", true, false));

    Save(1);
    WriteContent("data/save.bytes", *FileManager::ObjectToByteArray("save"));
    FileManager::DeleteFileInInternalPath("save");
    EXPECT_EQ(Restart(), 1);

    FileManager::ReadFileBodyFromInternalPathOrCache<Record>("save", false)->coins.SetValue(2);
    EXPECT_TRUE(FileManager::WriteCacheToInternalPath("save", true, false));
    EXPECT_EQ(Restart(true), 2);

    Save(3);
    Storage::Write("save.bytes", "damaged");
    EXPECT_EQ(Restart(), 2);
}

TEST_F(SaveFiles, WhicheverOperationFailsTheNextStartReadsTheOldRecordOrTheNew)
{
    for (Fault fault :
         {Fault::Once, Fault::FromThenOn, Fault::ShortWrite, Fault::SilentShortWrite}) {
        int passing = 0;
        for (bool wasReached = true; wasReached; ++passing) {
            ASSERT_TRUE(Save(1));
            storage->FailAfter(passing, fault);
            const bool isSaved = Save(2);
            wasReached = storage->WasFaultReached();
            storage->StopFailing();

            SCOPED_TRACE(fmt::format("fault {} after {}", static_cast<int>(fault), passing));
            EXPECT_THAT(Restart(), testing::AnyOf(2, isSaved ? 2 : 1));
            if (fault == Fault::FromThenOn)
                EXPECT_NE(isSaved, wasReached);
        }
        EXPECT_EQ(passing - 1, 5) << "write, read back, flush, rename, flush the folder";
    }
}

TEST_F(SaveFiles, ACopyThatDoesNotReadBackIsWrittenAgain)
{
    storage->FailAfter(0, Fault::SilentShortWrite);
    EXPECT_TRUE(Save(2));
    EXPECT_EQ(Restart(), 2);
    EXPECT_EQ(FileManager::GetFileData("save")->correctField, "c");
}

TEST_F(SaveFiles, AFailedBackupDoesNotSpoilAGoodRead)
{
    Save(1);
    storage->FailAfter(1, Fault::FromThenOn);
    EXPECT_EQ(Restart(true), 1);
}

TEST_F(SaveFiles, AnUnreadableFileIsNeverOverwritten)
{
    Storage::Write("save.bytes", "damaged");
    Restart();
    Save(1);
    EXPECT_EQ(Storage::Read("save_unreadable1.bytes"), "damaged");

    // When the device fails, the file is good: it stays for the next start until a save comes.
    const auto good = Storage::Read("save.bytes");
    storage->FailAfter(0, Fault::Once);
    EXPECT_EQ(Restart(), Nothing);
    EXPECT_EQ(Storage::Read("save.bytes"), good);
    Save(2);
    EXPECT_EQ(Storage::Read("save_unreadable2.bytes"), good);
    EXPECT_EQ(Restart(), 2);
}

TEST_F(SaveFiles, ARecordOfAnotherClassIsKeptAsideLikeADamagedOne)
{
    Save(1);
    Restart(true);
    const auto stranger = std::make_shared<FileData>(std::make_shared<FileData>());
    ASSERT_TRUE(FileManager::WriteFileDataToInternalPath("save", stranger, true, false));
    const auto stored = Storage::Read("save.bytes");

    EXPECT_EQ(Restart(), 1);
    EXPECT_EQ(Storage::Read("save_unreadable1.bytes"), stored);
}

TEST_F(SaveFiles, SurvivesEveryTruncationAndAChangeOfEveryByte)
{
    Save(1);
    const Bytes good = *Storage::Read("save.bytes");
    for (std::size_t i = 0; i < good.size(); ++i) {
        EXPECT_FALSE(FileManager::FromString(good.substr(0, i))) << i;

        Bytes changed = good;
        changed[i] ^= 1 << i % 8;
        if (const auto envelope = FileManager::FromString(changed))
            EXPECT_TRUE(std::dynamic_pointer_cast<Record>(envelope->fileBody)) << i;
    }
}

} // namespace
} // namespace OrbPackage
