/*
 * Checks what the player is told when the record cannot be written or read, and that nothing is
 * lost meanwhile. A file system that throws a chosen error replaces the real one for the length of
 * each test; setting or resetting its two optional reasons switches the failure on and off. The
 * tests then save or restart, count the open dialogs and look for the localized text on the
 * screen.
 */
#include "engine/base/Format.h"
#include "engine/services/Storage.h"
#include "framework/services/localization/Localization.h"
#include "framework/services/save/FileManager.h"
#include "framework/ui/dialogs/MenuModal.h"
#include "tests/support/ServicesTest.h"

namespace OrbPackage::Climbing {
namespace {

namespace Storage = Engine::Storage;

/// The device's files, but for the reason that it gives for refusing to read or write the record.
class FailingDevice final : public Engine::FileSystem {
public:
    // Registers its own address with Storage and takes it back in the destructor, so the object
    // must stay in place while it is in use.
    FailingDevice() { Storage::ReplaceFiles(this); }
    ~FailingDevice() override { Storage::ReplaceFiles(nullptr); }

    std::optional<Engine::Bytes> Read(const Path& file) override
    {
        // Only the main file refuses to be read. The backup remains readable, which is where the
        // 30 coins come from later.
        if (readFailure && file.filename() == "userData.bytes")
            Fail(*readFailure);
        return FileSystem::Read(file);
    }

    void Write(const Path& file, Engine::ByteView bytes) override
    {
        // Applies to every file, so a save cannot succeed through the backup either.
        if (writeFailure)
            Fail(*writeFailure);
        FileSystem::Write(file, bytes);
    }

    std::optional<std::errc> readFailure;
    std::optional<std::errc> writeFailure;

private:
    static void Fail(std::errc reason)
    {
        throw Engine::StorageError("refused by the test", std::make_error_code(reason));
    }
};

class SaveNoticesTest : public Testing::ServicesTest {
protected:
    static void SaveCoins(int coins)
    {
        Record()._point.SetValue(coins);
        GameCoreState::MarkChanged();
        GameCoreState::SaveUserData();
        // Gives a notice time to open before the dialogs are counted.
        RunFor(0.5f);
    }

    static std::size_t OpenDialogs() { return Engine::FindComponents<ModalNormal>().size(); }

    static void CloseDialogs()
    {
        for (ModalNormal* dialog : Engine::FindComponents<ModalNormal>())
            dialog->OnBackEvent();
        RunFor(0.5f);
    }

    static bool Says(const std::string& key, const std::string& argument = {})
    {
        return Shows(Engine::Format(Localization::Get(key), argument));
    }

    // Being a member, it is installed before SetUp runs and removed only after TearDown.
    FailingDevice device;
};

TEST_F(SaveNoticesTest, AFailedSaveIsToldOnceForEachCauseAndTriedAgainAtTheNext)
{
    const struct {
        std::errc reason;
        const char* key;
        std::string argument;
    } causes[] = {
        {std::errc::no_space_on_device, "saveFailedFull", ""},
        {std::errc::read_only_file_system, "saveFailedRefused", Storage::Folder().string()},
        {std::errc::io_error, "saveFailed", "refused by the test"},
    };
    // For each cause the first failed save opens one dialog and the second stays silent, but the
    // next cause speaks up again. The record remains marked as changed throughout.
    for (const auto& [reason, key, argument] : causes) {
        SCOPED_TRACE(key);
        device.writeFailure = reason;
        SaveCoins(10);
        EXPECT_EQ(OpenDialogs(), 1u);
        EXPECT_TRUE(Shows(Localization::Get("saveFailedTitle")));
        EXPECT_TRUE(Says(key, argument));
        CloseDialogs();
        SaveCoins(20);
        EXPECT_EQ(OpenDialogs(), 0u);
        EXPECT_TRUE(GameCoreState::Instance()->_isUserDataChanged);
    }

    device.writeFailure.reset();
    // No value is set or marked here: the save succeeds because the earlier failures left the
    // mark, and it stores the last 20.
    GameCoreState::SaveUserData();
    EXPECT_FALSE(GameCoreState::Instance()->_isUserDataChanged);
    Restart();
    EXPECT_EQ(Record()._point.Value(), 20);
}

TEST_F(SaveNoticesTest, ARecordThatCannotBeReadIsToldWithItsPathAndNeverWrittenOver)
{
    SaveCoins(30);
    const auto stored = Storage::Read("userData.bytes");
    device.readFailure = std::errc::permission_denied;
    Restart();
    // The failure covers just the loading, so the checks below can read the main file again.
    device.readFailure.reset();
    EXPECT_EQ(Record()._point.Value(), 30) << "from the backup";
    UpdatableManager::OnLoad();
    ObjectDictionary::Init();
    Engine::Scene::Load("main");
    RunFrames();

    // The problem found while loading is told by this call, made once the main scene is up and
    // running.
    GameCoreState::Instance()->TellSaveProblems();
    EXPECT_TRUE(Says("saveUnreadable", Storage::PathOf("userData.bytes").string()));
    CloseDialogs();
    // The 40 must not reach the main file, whose bytes stay as stored, and no copy of it is set
    // aside. Once the file can be read again, the next start finds the 30.
    SaveCoins(40);
    EXPECT_EQ(OpenDialogs(), 0u);
    EXPECT_EQ(Storage::Read("userData.bytes"), stored);
    EXPECT_FALSE(Storage::Files().Exists(Storage::PathOf("userData_unreadable1.bytes")));

    Restart();
    EXPECT_EQ(Record()._point.Value(), 30);
}

} // namespace
} // namespace OrbPackage::Climbing
