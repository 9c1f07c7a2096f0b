/*
 * Checks in the file system that the default player record exists in the content and that its
 * group and all other users may read it.
 */
#include "engine/platform/Application.h"
#include "framework/services/save/FileManager.h"
#include "game/model/player/GameCoreState.h"

#include <gtest/gtest.h>

namespace DevTool {
namespace {

TEST(DefaultRecord, ShipsReadableByEveryUser)
{
    using OrbPackage::FileManager;
    using std::filesystem::perms;
    // Looks in the last content root, for the name that GameCoreState itself saves under.
    const std::filesystem::path file =
        Engine::Application::DefaultContentRoots().back() / FileManager::resourceFileDataPath /
        fmt::format("{}{}", OrbPackage::Climbing::GameCoreState::SavePath,
                    FileManager::fileExtString);
    ASSERT_TRUE(std::filesystem::exists(file)) << file;
    const perms mode = std::filesystem::status(file).permissions();
    EXPECT_NE(mode & perms::group_read, perms::none);
    EXPECT_NE(mode & perms::others_read, perms::none);
}

} // namespace
} // namespace DevTool
