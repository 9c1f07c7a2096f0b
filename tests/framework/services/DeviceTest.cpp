/*
 * Checks how NetworkBase pairs a join request with its later answer, and what becoming ready or
 * going offline changes.
 */
#include "framework/services/device/PermissionCheck.h"
#include "tests/support/EngineTest.h"

namespace OrbPackage {
namespace {

class NetworkTest : public Testing::EngineTest {
protected:
    // The callbacks and the offline mode are static and outlive a test. The handlers refer to
    // locals of the test body, so they must be gone before another test raises the same event.
    void TearDown() override
    {
        NetworkBase::onJoinRoom.Clear();
        NetworkBase::OnSetting.Clear();
        NetworkBase::SetOfflineMode(false);
    }
};

TEST_F(NetworkTest, JoiningARoomWaitsForTheTransportsAnswerOnce)
{
    Engine::SceneObject* transport = Spawn("{}");
    int asked = 0;
    NetworkBase::onJoinRoom.Add(transport, [&] { ++asked; });
    std::vector<std::array<int, 3>> answers;
    const auto note = [&](bool success, int room, int character) {
        answers.push_back({success ? 1 : 0, room, character});
    };

    ASSERT_TRUE(NetworkBase::IsConnected());
    NetworkBase::JoinRoom(note);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(answers.empty());
    NetworkBase::OnJoinRoom(true, 3, 7);
    // The first answer used up the waiting callback, so this one reaches nobody.
    NetworkBase::OnJoinRoom(false, 4, 8);
    EXPECT_EQ(answers, (std::vector<std::array<int, 3>>{{1, 3, 7}}));
}

TEST_F(NetworkTest, SettingUpMarksTheNetworkReadyAndTellsItsListeners)
{
    Engine::SceneObject* listener = Spawn("{}");
    bool told = false;
    // Copies the flag at the moment of the call, which shows that it is set before the listeners
    // are told.
    NetworkBase::OnSetting.Add(listener, [&] { told = NetworkBase::isNetworkInit; });
    NetworkBase::SettingNetwork();
    EXPECT_TRUE(told);

    NetworkBase::SetOfflineMode(true);
    EXPECT_TRUE(NetworkBase::OfflineMode());
    EXPECT_TRUE(NetworkBase::IsConnected());
}

} // namespace
} // namespace OrbPackage
