/*
 * Loads the start scene and checks that it leads to the lobby, with or without a sign-in, and that
 * it deals with the storage permission first. Most of the waiting is done by ReachesLobby(), which
 * gives the scene "main" 3 seconds to appear. Phone replaces the device where the permission
 * matters, and its prompt stays open until the test calls Answer().
 */
#include "engine/services/Preferences.h"
#include "engine/services/Storage.h"
#include "engine/services/local/Desktop.h"
#include "engine/services/local/LocalGameServices.h"
#include "framework/services/account/GameServiceManager.h"
#include "tests/support/ServicesTest.h"

namespace OrbPackage {
namespace {

/// Its permission prompt takes the focus until the test answers.
struct Phone final : Engine::Desktop {
    int ApiLevel() const override { return apiLevel; }
    bool HasStoragePermission() const override { return isGranted; }
    void RequestStoragePermission() override
    {
        ++prompts;
        Engine::Input::Queue(Engine::Input::FocusEvent{false});
    }
    // The decision is stored before the focus is queued to return, so whoever reacts to the focus
    // finds it in place.
    void Answer(bool grants)
    {
        isGranted = grants;
        Engine::Input::Queue(Engine::Input::FocusEvent{true});
    }

    int apiLevel = 23;
    bool isGranted = false;
    int prompts = 0;
};

class StartScreen : public Testing::ServicesTest {
protected:
    static void Start() { Engine::Scene::Load("start"); }
    static bool ReachesLobby()
    {
        return RunUntil([] { return Engine::Scene::Active().Name() == "main"; }, 3);
    }
    static bool IsSignedIn() { return GameServiceManager::Instance()->IsAuthenticated(); }
};

TEST_F(StartScreen, SignsInFillsTheBarAndLeadsToTheLobby)
{
    Start();
    // Both rectangles belong to the start scene, so they are read before the lobby replaces it.
    const auto* bar = Engine::AnchoredRect::Of(*Engine::FindObjectNamed("Bar"));
    const auto* fill = Engine::AnchoredRect::Of(*Engine::FindObjectNamed("Fill"));
    EXPECT_EQ(fill->Size().x, 0);
    ASSERT_TRUE(RunUntil([&] { return fill->Size().x > 0.9f * bar->Size().x; }, 3));
    EXPECT_TRUE(ReachesLobby() && IsSignedIn());
    EXPECT_THAT(*Engine::Storage::Read(Engine::AnalyticsLog::FileName),
                testing::EndsWith(" login\n"));
}

TEST_F(StartScreen, GoesOnAfterAFailedSignInAndDoesNotAskAgain)
{
    auto& services = Engine::GameServices::Install<Engine::LocalGameServices>();
    services.failing = {Engine::LocalGameServices::Request::SignIn};
    Start();
    EXPECT_TRUE(ReachesLobby());

    // Signing in would work now, so still being signed out after the second start means that it
    // was not tried.
    services.failing.clear();
    Start();
    EXPECT_TRUE(ReachesLobby());
    EXPECT_FALSE(IsSignedIn());
}

TEST_F(StartScreen, ExplainsThePermissionUntilItIsGranted)
{
    Phone& phone = Engine::Device::Install<Phone>();
    Start();
    ASSERT_TRUE(Shows("Permission"));
    Tap("Yes");
    EXPECT_FALSE(ReachesLobby());
    // After a refusal the explanation is there again, and its "Yes" brings the second prompt.
    phone.Answer(false);
    Tap("Yes");
    EXPECT_FALSE(ReachesLobby());
    phone.Answer(true);
    EXPECT_TRUE(ReachesLobby());
    EXPECT_EQ(phone.prompts, 2);
}

TEST_F(StartScreen, DecliningThePermissionQuitsAndAnOldSystemIsNotAsked)
{
    Phone& phone = Engine::Device::Install<Phone>();
    Start();
    ASSERT_TRUE(Shows("Permission"));
    Tap("No");
    EXPECT_TRUE(Engine::Application::IsQuitRequested());

    // Below level 23 Android has no permission prompts at run time, so the start goes straight on.
    phone.apiLevel = 22;
    Start();
    EXPECT_TRUE(ReachesLobby());
    // Counts for both halves: "No" quits without a prompt, and the old system needs none.
    EXPECT_EQ(phone.prompts, 0);
}

} // namespace
} // namespace OrbPackage
