/*
 * Checks the desktop side of the services against real files and processes inside the test's own
 * folder: the analytics log, the opening of links and the search for the music folder. A small
 * shell script stands in for the system's link opener and records what it is given.
 */
#include "engine/services/Storage.h"
#include "engine/services/local/Desktop.h"
#include "tests/support/EngineTest.h"

#include <thread>

namespace Engine {
namespace {

using LocalServices = Testing::EngineTest;

TEST_F(LocalServices, TheAnalyticsLogStaysBoundedAndKeepsTheLatestWholeLines)
{
    for (int i = 0; i < 200; ++i)
        Analytics::Current().Log("ITEM", "Glove", std::string(200, 'x') + std::to_string(i));

    const Bytes log = *Storage::Read(AnalyticsLog::FileName);
    EXPECT_LE(log.size(), AnalyticsLog::MaxBytes);
    // The anchor at the start shows that shortening the log cut it between two lines, not inside
    // one.
    EXPECT_THAT(log.substr(0, 40), testing::ContainsRegex("^[0-9-]{10} [0-9:]{8} ITEM Glove=x"));
    EXPECT_THAT(log, testing::EndsWith("x199\n"));
}

TEST_F(LocalServices, OnlyHttpsLinksReachTheOpenerAndNoShellSeesThem)
{
    const auto opener = folder / "opener";
    const auto opened = folder / "opener.log";
    // Writes one line for each argument to its own path plus ".log", so a link split at a space
    // would show as two lines.
    Storage::Files().Write(opener, "#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"$0.log\"\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    Desktop desktop(opener);

    for (const char* address : {"", "https://", "http://a.example", "file:///etc", "--help",
                                "https://a.example --flag", "https://a.example\n"})
        EXPECT_FALSE(desktop.OpenLink(address)) << address;

    const std::string address = "https://a.example/?q=$(id);`id`&*";
    ASSERT_TRUE(desktop.OpenLink(address));
    // The opener is a process of its own and may finish later, so this polls for up to 20 seconds.
    for (int i = 0; i < 2000 && Storage::Files().Read(opened).value_or("").empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(Storage::Files().Read(opened), address + "\n");
    EXPECT_FALSE(Desktop(folder / "nonesuch").OpenLink(address));
}

TEST_F(LocalServices, TheMusicFolderIsTheOneThatTheDesktopNames)
{
    setenv("HOME", folder.c_str(), 1);
    // Without this variable the configuration is looked up in .config below HOME.
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_THAT(Desktop().MusicFolders(), testing::ElementsAre(folder / "Music"));

    Storage::Files().Write(folder / ".config/user-dirs.dirs",
                           "# A comment\nXDG_MUSIC_DIR=\"$HOME/Meine Musik\"\n");
    EXPECT_THAT(Desktop().MusicFolders(), testing::ElementsAre(folder / "Meine Musik"));
}

} // namespace
} // namespace Engine
