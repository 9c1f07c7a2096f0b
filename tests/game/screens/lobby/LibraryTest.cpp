/*
 * Checks the player's music library from sorting and folder scanning up to its screens. The order
 * tests are pure: they build songs in memory and compare the titles that come back. The folder
 * tests lay out real files in a temporary folder and run a scan that is started, then joined or
 * stopped, before its results are read. The screen tests put three songs in the record, open a
 * menu, let its opening run and check that the record, the shown state and the changed flag agree.
 */
#include "framework/ui/menu/MenuManager.h"
#include "game/screens/lobby/music/FolderScan.h"
#include "game/screens/lobby/music/MyMusicSlots.h"
#include "game/screens/lobby/music/UIMyMusicDetail.h"
#include "game/screens/lobby/music/UIMyMusicSelect.h"
#include "tests/support/ServicesTest.h"
#include "tools/TemporaryFolder.h"

#include <fstream>

namespace OrbPackage::Climbing {
namespace {

namespace fs = std::filesystem;

// Builds a song in memory without adding it to the record; the library fixture does that itself
// through Assign.
std::shared_ptr<MyMusicEntity> Song(std::string title, float seconds, bool favorite = false,
                                    int grade = 0)
{
    auto song = std::make_shared<MyMusicEntity>();
    song->_title = std::move(title);
    song->_musicLength = seconds;
    song->_isFavorite = favorite;
    song->_passGrade = grade;
    return song;
}

std::vector<std::string> Titles(const MyMusicEntity::List& songs)
{
    std::vector<std::string> titles;
    for (const auto& song : songs)
        titles.push_back(song->_title);
    return titles;
}

// The sort must be stable in both directions. "Apple" and "cherry" both last 60 seconds and keep
// that order even when descending, so descending is not the ascending list reversed, which would
// put "cherry" first. Titles ignore case until they are otherwise equal, and then "apple" precedes
// "Apple".
TEST(LibraryOrder, EachKeySortsBothWaysAndKeepsImportOrderAmongEquals)
{
    const MyMusicEntity::List songs{Song("banana", 90, true, 3), Song("Apple", 60, false, 0),
                                    Song("cherry", 60, true, 1), Song("apple", 120, false, 4)};
    using V = std::vector<std::string>;
    const std::tuple<MyMusicSortType, bool, V> cases[] = {
        {MyMusicSortType::Favorite, false, {"banana", "cherry", "Apple", "apple"}},
        {MyMusicSortType::Favorite, true, {"Apple", "apple", "banana", "cherry"}},
        {MyMusicSortType::Title, false, {"apple", "Apple", "banana", "cherry"}},
        {MyMusicSortType::Length, false, {"Apple", "cherry", "banana", "apple"}},
        {MyMusicSortType::Length, true, {"apple", "banana", "Apple", "cherry"}},
        {MyMusicSortType::Grade, false, {"Apple", "cherry", "banana", "apple"}},
    };
    for (const auto& [type, descending, expected] : cases)
        EXPECT_EQ(Titles(SortedLibrary(songs, static_cast<int>(type), descending, "english")),
                  expected)
            << static_cast<int>(type) << (descending ? " descending" : " ascending");
    // A key that a later version might have stored sorts as the first.
    EXPECT_EQ(Titles(SortedLibrary(songs, 17, false, "english")),
              Titles(SortedLibrary(songs, 0, false, "english")));
}

// The same titles change places with the language. English puts Latin letters before Hangul and
// Korean does the opposite. In English "ç" counts as a "c" with an accent, so the second letter
// decides and "çay" comes first; in Turkish it follows "c", so "cuz" does. The songs have equal
// lengths, so only the title can order them.
TEST(LibraryOrder, TitlesFollowTheDictionaryOfTheGamesLanguage)
{
    using V = std::vector<std::string>;
    const std::tuple<std::string, V, V> cases[] = {
        {"english", {"새벽", "Zebra", "아침"}, {"Zebra", "새벽", "아침"}},
        {"korean", {"새벽", "Zebra", "아침"}, {"새벽", "아침", "Zebra"}},
        // Letters that the root order takes for an accented c or n are letters of their own.
        {"english", {"çay", "cuz"}, {"çay", "cuz"}},
        {"turkish", {"çay", "cuz"}, {"cuz", "çay"}},
        {"spanish", {"ñu", "nz"}, {"nz", "ñu"}},
    };
    for (const auto& [language, titles, expected] : cases) {
        MyMusicEntity::List songs;
        for (const std::string& title : titles)
            songs.push_back(Song(title, 60));
        EXPECT_EQ(Titles(SortedLibrary(songs, 1, false, language)), expected) << language;
    }
}

class MusicFolders : public testing::Test {
protected:
    // Creates the missing parent folders first, since opening a stream does not. The unnamed
    // stream is closed at the end of the statement, so the file is complete before a scan starts.
    void Touch(const fs::path& file)
    {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << "x";
    }

    // Keeps the order of Found, which the scan test compares as well.
    static std::vector<std::string> Names(const FolderScan& scan)
    {
        std::vector<std::string> names;
        for (const FolderScan::Folder& folder : scan.Found())
            names.push_back(folder.name);
        return names;
    }

    DevTool::TemporaryFolder root;
};

// Covers what could make a scan loop, repeat or fail. "ONE.MP3" matches ".mp3" despite its case,
// "Quiet" holds no song and is not listed, and the missing root does not keep the scan from
// completing.
TEST_F(MusicFolders, AScanFindsEachFolderOnceAndEndsDespiteLinksAndLocks)
{
    const fs::path music = root.Path() / "Music";
    Touch(music / "Loud" / "ONE.MP3");
    Touch(music / "Loud" / "Inner" / "two.mp3");
    Touch(music / "Quiet" / "notes.txt");
    Touch(music / "Locked" / "three.mp3");
    // The relative target is resolved from the link's own folder, so "back" leads to "Music" again
    // and forms a cycle. "again" is given as a second root and reaches "Loud" by another path,
    // which must not list it twice.
    fs::create_directory_symlink("..", music / "Loud" / "back");
    fs::create_directory_symlink(music / "Loud", root.Path() / "again");
    fs::permissions(music / "Locked", fs::perms::none);

    FolderScan scan;
    scan.Start({music, root.Path() / "again", root.Path() / "missing"}, ".mp3");
    scan.Join();
    // Restored once the scan has ended and before the assertion, which would leave the test early
    // and keep the folder closed during the clean-up.
    fs::permissions(music / "Locked", fs::perms::owner_all);

    ASSERT_TRUE(scan.IsComplete());
    std::vector<std::string> names = Names(scan);
    // Read permissions do not bind a process that runs as root.
    std::erase(names, "Locked");
    EXPECT_EQ(names, (std::vector<std::string>{"Loud", "Inner"}));
}

// Where the stop falls is a matter of timing, so anything from 0 to 200 folders is accepted after
// it. The second run on the same object must give exactly 200: nothing missed because of the
// earlier stop, and nothing counted twice.
TEST_F(MusicFolders, AStoppedScanKeepsWhatItFound)
{
    for (int i = 0; i < 200; ++i)
        Touch(root.Path() / fmt::format("Album {:03}", i) / "song.mp3");
    FolderScan scan;
    scan.Start({root.Path()}, ".mp3");
    scan.Stop();
    EXPECT_LE(scan.Found().size(), 200u);
    scan.Start({root.Path()}, ".mp3");
    scan.Join();
    EXPECT_EQ(scan.Found().size(), 200u);
}

/// The library screen over a bare lobby, with three songs.
class Library : public Testing::ServicesTest {
protected:
    // The songs are added after the base set-up, and -1 means that no song is remembered, so a
    // test sees the selection the screen makes by itself.
    void SetUp() override
    {
        ServicesTest::SetUp();
        for (const char* title : {"one", "two", "three"})
            MyMusicEntity::Assign(Song(title, 60));
        Record()._recentMyMusicId.SetValue(-1);
    }
};

TEST_F(Library, AFavouriteIsAChangeOfTheRecordAndTheSelectionFallsOnTheFirstSong)
{
    MenuManager::Instance()->OpenMenu("menuMyMusic");
    RunFor(0.6f);
    const auto& library = *UIMyMusicSelect::Instance();
    ASSERT_EQ(library.SortedList().size(), 3u);
    EXPECT_EQ(Record()._recentMyMusicId.Value(), library.SortedList().front()->_id);

    // Cleared after the menu has opened, because choosing the first song also writes to the
    // record. What is seen next comes from the favourite button.
    GameCoreState::Instance()->_isUserDataChanged = false;
    Engine::FindComponent<UIMyMusicSlot>()->OnButtonToggleFav();
    EXPECT_TRUE(GameCoreState::Instance()->_isUserDataChanged);
}

// The unknown key 17 has to be treated as the favourites both in the display and on a press.
// Pressing the favourites turns the order from false to true; if the screen compared the press
// with the raw 17, it would look like a newly chosen key.
TEST_F(Library, AStoredKeyThatIsNotKnownShowsAndActsAsTheFavourites)
{
    Record()._recentMyMusicSortType.SetValue(17);
    Record()._recentMyMusicSortOrder.SetValue(false);
    MenuManager::Instance()->OpenMenu("menuMyMusic");
    RunFor(0.6f);
    auto& library = *UIMyMusicSelect::Instance();
    const auto chosen = [&library](const char* key) {
        return library.Owner().FindDescendant(key)->FindChild("On")->IsActive();
    };
    EXPECT_TRUE(chosen("ByFavorite"));
    EXPECT_FALSE(chosen("ByTitle"));

    // The key shown as chosen turns round when it is pressed, as any chosen key does.
    library.OnButtonSorted(static_cast<int>(MyMusicSortType::Favorite));
    EXPECT_TRUE(Record()._recentMyMusicSortOrder.Value());
    EXPECT_TRUE(chosen("ByFavorite"));
}

// The four picks give two imports: "old.mp3" already belongs to a song, and the second "b.mp3"
// repeats the first. What remains keeps the order of picking, so "b" stays before "a".
TEST_F(Library, APickImportsEachNewFileOnce)
{
    Record()._myMusic.front()->_filePath = "/music/old.mp3";
    const std::vector<fs::path> picked{"/music/b.mp3", "/music/old.mp3", "/music/b.mp3",
                                       "/music/a.mp3"};
    EXPECT_EQ(FilesToImport(picked), (std::vector<fs::path>{"/music/b.mp3", "/music/a.mp3"}));
    EXPECT_TRUE(FilesToImport({"/music/old.mp3"}).empty());
}

TEST_F(Library, TheBackgroundsMarkFollowsTheChoice)
{
    Record().UnlockItem("myMusicArea-01");
    // The screen works on the current song, so this is set before the menu opens. The same holds
    // for the detail pages.
    State()._currentMusicEntity = Record()._myMusic.front();
    MenuManager::Instance()->OpenMenu("menuMyMusicSong");
    RunFor(0.6f);
    auto& screen = *Engine::FindComponent<UIMyMusicBgSelect>();
    EXPECT_EQ(screen.CurrentAreaIndex(), 0);

    // The search result is dereferenced at once, so the id must be present in the list of areas.
    Item* second = *std::ranges::find(Item::areaUnlockList, "myMusicArea-01", &Item::id);
    screen.SelectBG(*second->As<AreaUnlockItem>());
    EXPECT_EQ(screen.CurrentAreaIndex(), 1);
    EXPECT_EQ(Record()._myMusic.front()->_recentBgId, "myMusicArea-01");
}

// Reading and writing are both checked: the stored background opens page 1, and moving back to
// page 0 stores the id of that page in the song and marks the data as changed.
TEST_F(Library, ThePagesOpenOnTheRememberedBackgroundAndThePageShownBecomesIt)
{
    Record().UnlockItem("myMusicArea-01");
    auto& song = *Record()._myMusic.front();
    song._recentBgId = "myMusicArea-01";
    State()._currentMusicEntity = Record()._myMusic.front();
    MenuManager::Instance()->OpenMenu("menuMyMusicDetail");
    RunFor(0.6f);
    auto& pages = *Engine::FindComponent<ScrollSnap>();
    EXPECT_EQ(pages.CurrentPageNum(), 1);

    GameCoreState::Instance()->_isUserDataChanged = false;
    Engine::FindComponent<UIMyMusicDetail>()->OnButtonPrevPage();
    // Gives the page movement time to end before the page number and the stored id are read.
    RunFor(0.2f);
    EXPECT_EQ(pages.CurrentPageNum(), 0);
    EXPECT_EQ(song._recentBgId, AreaUnlockItem::AnyBackgroundId);
    EXPECT_TRUE(GameCoreState::Instance()->_isUserDataChanged);

    // Another song, which has had no background yet, opens on the first page, whatever page the
    // screen was left on.
    Engine::FindComponent<UIMyMusicDetail>()->OnButtonNextPage();
    RunFor(0.2f);
    MenuManager::Instance()->CloseMenu("menuMyMusicDetail");
    RunFor(0.6f);
    State()._currentMusicEntity = Record()._myMusic.back();
    MenuManager::Instance()->OpenMenu("menuMyMusicDetail");
    RunFor(0.6f);
    // Opening the pages must not store a background by itself: the id stays empty until a page is
    // turned, even though page 0 is shown.
    EXPECT_TRUE(Record()._myMusic.back()->_recentBgId.empty());
    EXPECT_EQ(pages.CurrentPageNum(), 0);
}

} // namespace
} // namespace OrbPackage::Climbing
