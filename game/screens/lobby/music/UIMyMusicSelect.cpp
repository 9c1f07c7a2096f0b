/*
 * Runs the library screen: sorting, choosing, checking, removing and importing songs. The chosen
 * song, the sort key and the direction live in the user record, while _sortedList is a sorted copy
 * of the library that supplies the rows. Whatever changes the library or the order has to call
 * UpdateSort first and UpdateUI after it, because UpdateUI draws the list as it stands. An import
 * starts with a folder scan that OnFrame polls, goes on in the file dialog and ends in a coroutine
 * that reads the picked files one by one. The sort functions at the end use no state of the
 * screen.
 */
#include "game/screens/lobby/music/UIMyMusicSelect.h"

#include "engine/audio/AudioClipLoad.h"
#include "engine/base/Text.h"
#include "engine/content/TypeBuilder.h"
#include "engine/services/Device.h"
#include "framework/services/localization/Localization.h"
#include "framework/ui/dialogs/FileDialog.h"
#include "framework/ui/dialogs/MenuModal.h"
#include "framework/ui/dialogs/ToasterMessage.h"
#include "framework/ui/flow/FsmEntity.h"
#include "framework/ui/menu/MenuManager.h"
#include "game/model/climb/GameState.h"
#include "game/model/player/GameCoreState.h"
#include "game/model/player/UserData.h"
#include "game/screens/lobby/music/MyMusicSlots.h"

#include <algorithm>
#include <cassert>
#include <functional>
#include <map>

namespace OrbPackage::Climbing {

namespace {

using Path = std::filesystem::path;

/// The check mode narrows rows and header by the width of the boxes.
constexpr float CheckBoxWidth = 128;

// An empty list stands in while there is no library, so callers can loop without a check.
// Otherwise this is the live list and not a copy.
const MyMusicEntity::List& Library()
{
    static const MyMusicEntity::List none;
    return MyMusicEntity::list ? *MyMusicEntity::list : none;
}

// The result is a position in the list passed in, so a row number needs _sortedList. An id that is
// not there gives -1, which SelectFirstSongIfNone tests for.
int GetIndex(const MyMusicEntity::List& songs, int id)
{
    const auto song = std::ranges::find(songs, id, &MyMusicEntity::_id);
    return song == songs.end() ? -1 : static_cast<int>(song - songs.begin());
}

// The stored text is turned back into a path, and paths are compared by their elements without
// asking the disk.
bool IsInLibrary(const Path& file)
{
    return std::ranges::any_of(Library(),
                               [&file](const auto& song) { return Path(song->_filePath) == file; });
}

/// The player's music folders, then the other places to begin from, each once.
std::vector<Path> ScanRoots()
{
    const Engine::Device& device = Engine::Device::Current();
    std::vector<Path> roots = device.MusicFolders();
    for (Path& root : device.DriveRoots())
        if (std::ranges::find(roots, root) == roots.end())
            roots.push_back(std::move(root));
    return roots;
}

// The names are listed in any case. The text about the allowed length is added if at least one
// file did decode but was too short or too long.
void ShowSkipped(const std::vector<std::string>& names, bool anyOutOfRange)
{
    std::string message = Localization::Get("mmSkipped") + "\n" + Engine::Text::Join(names, "\n");
    if (anyOutOfRange)
        message += "\n\n" + Localization::Get("mmDesc");
    ModalNormal::Show({.title = Localization::Get("mmSkippedTitle"),
                       .message = message,
                       .yesCaption = Localization::Get("ok")});
}

} // namespace

// Picking a, b and a again while the library holds b gives just a.
std::vector<Path> FilesToImport(const std::vector<Path>& picked)
{
    std::vector<Path> files;
    for (const Path& file : picked)
        if (!IsInLibrary(file) && std::ranges::find(files, file) == files.end())
            files.push_back(file);
    return files;
}

void UIMyMusicSelect::Describe(Engine::TypeBuilder<UIMyMusicSelect>& type)
{
    type.Field("_slot", &UIMyMusicSelect::_slot);
    type.Field("_musicList", &UIMyMusicSelect::_musicList);
    type.Field("_rectCategory", &UIMyMusicSelect::_rectCategory);
    type.Field("_sortStateTab", &UIMyMusicSelect::_sortStateTab);
    type.Field("_stateTab", &UIMyMusicSelect::_stateTab);
    type.Field("_oCheckCategory", &UIMyMusicSelect::_oCheckCategory);
    type.Field("_oSelectMark", &UIMyMusicSelect::_oSelectMark);
    type.State("_blockBackProc", &UIMyMusicSelect::_blockBackProc);
    type.State("_sortedList", &UIMyMusicSelect::_sortedList);
    type.Method("OnButtonAdd", &UIMyMusicSelect::OnButtonAdd);
    type.Method("OnButtonRemove", &UIMyMusicSelect::OnButtonRemove);
    type.Method("OnButtonSelect", &UIMyMusicSelect::OnButtonSelect);
    type.Method("OnButtonSelectMode", &UIMyMusicSelect::OnButtonSelectMode);
    type.Method("OnButtonSorted", &UIMyMusicSelect::OnButtonSorted);
    type.Method("OnScrollUpdate", &UIMyMusicSelect::OnScrollUpdate);
}

void UIMyMusicSelect::OnEnabled()
{
    UserData& record = *UserData::Instance();
    _blockBackProc = false;
    mode.SetValue(false);
    // Clears check marks left from an earlier visit and puts the buttons, header and mark into
    // their normal state.
    OnButtonSelectMode(false);
    record._recentMyMusicSortOrder.Add(this, &UIMyMusicSelect::UpdateSortOrder);
    // Comes before UpdateUI, which places the mark on the row of the recorded song.
    SelectFirstSongIfNone();
    UpdateUI();
    ScrollFocusToSelectedMusic();
    record._recentMyMusicId.Add(this, &UIMyMusicSelect::UpdateSelectMark);
    mode.Add(this, &UIMyMusicSelect::UpdateCategoryRect);
    StartSequence(ScrollUpdateCO());
    // Does nothing unless a scan is still running; then it is stopped and its cover closed.
    EndScan(ScanEnd::Stop);
}

void UIMyMusicSelect::OnDisabled()
{
    UserData& record = *UserData::Instance();
    record._recentMyMusicSortOrder.Remove(this, &UIMyMusicSelect::UpdateSortOrder);
    record._recentMyMusicId.Remove(this, &UIMyMusicSelect::UpdateSelectMark);
    mode.Remove(this, &UIMyMusicSelect::UpdateCategoryRect);
    GameCoreState::Instance()->mSaveUserData(false);
    // The scan cover is closed in EndScan alone, so leaving without this call would leave it open.
    EndScan(ScanEnd::Stop);
}

// Keeps the recorded song if it is in the list, and otherwise takes the first row of the current
// order. An empty list leaves the record as it is, which is why OnButtonRemove writes -1 itself.
void UIMyMusicSelect::SelectFirstSongIfNone()
{
    ObservableInt& selected = UserData::Instance()->_recentMyMusicId;
    if (GetIndex(_sortedList, selected.Value()) < 0 && !_sortedList.empty())
        selected.SetValue(_sortedList.front()->_id);
}

void UIMyMusicSelect::OnFrame()
{
    // A complete scan still counts as running until EndScan has collected it, so both conditions
    // are needed.
    if (_scan.IsRunning() && _scan.IsComplete()) {
        EndScan(ScanEnd::Wait);
        if (_folders.empty())
            ToasterMessage::PopMessage(Localization::Get("mmNoMusicInDevice"), nullptr, "outClick");
        else
            OpenBrowser();
    }
}

// The one way out of a scan, for finished and unfinished ones alike. Without a running scan it
// returns early, which keeps the folders of an earlier scan for the next Add.
void UIMyMusicSelect::EndScan(ScanEnd end)
{
    if (!_scan.IsRunning())
        return;
    if (end == ScanEnd::Stop)
        _scan.Stop();
    else
        _scan.Join();
    // Read after Stop or Join, because the worker owns the result until then.
    _folders = _scan.Found();
    if (MenuManager* menus = MenuManager::Instance())
        menus->CloseMenu(ScanCover);
}

void UIMyMusicSelect::OnBackEvent()
{
    if (!_blockBackProc)
        FsmEntity::SendEvent("BACK");
}

// The argument is ignored, since UpdateSort reads the key and the direction from the record.
void UIMyMusicSelect::UpdateSortOrder(bool)
{
    UpdateSort();
}

// Rebuilds the list only. The rows keep showing the old order until UpdateUI runs.
void UIMyMusicSelect::UpdateSort()
{
    const UserData& record = *UserData::Instance();
    _sortedList = SortedLibrary(Library(), record._recentMyMusicSortType.Value(),
                                record._recentMyMusicSortOrder.Value(), Localization::language());
}

// Choosing the current key again flips the direction; choosing another key starts it in ascending
// order. With Title ascending, Title gives Title descending, and Length then gives the shortest
// first.
void UIMyMusicSelect::OnButtonSorted(int type)
{
    UserData& record = *UserData::Instance();
    // The key shown as chosen, which for a stored number that is not known is Favorite.
    if (KnownSortType(type) == KnownSortType(record._recentMyMusicSortType.Value())) {
        // With 9 stored, pressing Favorite ends up here: 9 counts as Favorite, so the direction
        // flips and the 9 stays in the record.
        record._recentMyMusicSortOrder.SetValue(!record._recentMyMusicSortOrder.Value());
    } else {
        // The key is written before the direction, whose handler sorts and must find the new key.
        record._recentMyMusicSortType.SetValue(type);
        record._recentMyMusicSortOrder.SetValue(false);
    }
    UpdateUI();
}

// Row i shows _sortedList[i], so the list has to be sorted before this is called.
void UIMyMusicSelect::UpdateUI()
{
    _musicList.UpdateList(_slot.Get(), static_cast<int>(_sortedList.size()),
                          [this](int index, UIMyMusicSlot* row) { row->Init(_sortedList[index]); });
    UpdateSelectMark(UserData::Instance()->_recentMyMusicId.Value());

    const UserData& record = *UserData::Instance();
    // KnownSortType gives 0 to 4, which is also the tab number. The range check below covers
    // content that has fewer tabs or an empty place among them.
    const int type = static_cast<int>(KnownSortType(record._recentMyMusicSortType.Value()));
    _sortStateTab.Select(type);
    if (type >= 0 && type < std::ssize(_sortStateTab.objList) && _sortStateTab.objList[type]) {
        // The arrow points down for a descending order.
        Engine::SceneObject& tab = *_sortStateTab.objList[type];
        // A tab without a child named "Arrow" is flipped as a whole.
        Engine::SceneObject* arrow = tab.FindChild("Arrow");
        const float flip = record._recentMyMusicSortOrder.Value() ? -1.0f : 1.0f;
        (arrow ? arrow : &tab)->SetLocalScale({1, flip, 1});
    }
}

void UIMyMusicSelect::UpdateSelectMark(int id)
{
    // An id without a row is passed on as -1.
    _musicList.UpdateSelectMark<UIMyMusicSlot>(GetIndex(_sortedList, id));
    // A glow behind the rows.
    if (_musicList.selectMark)
        _musicList.selectMark->Owner().MoveToFirstSibling();
}

void UIMyMusicSelect::UpdateCategoryRect(bool checkMode)
{
    // The width changes by -128 in the check mode and goes back to 0 after it; the height is kept.
    _rectCategory->SetSizeDelta({checkMode ? -CheckBoxWidth : 0, _rectCategory->SizeDelta().y});
}

// Entering and leaving the mode both clear the check marks, so code that needs the marks has to
// use them before calling this.
void UIMyMusicSelect::OnButtonSelectMode(bool turnOn)
{
    // Cleared before the mode changes, so that rows told of the change find no box checked.
    MyMusicEntity::ClearCheckedMark();
    mode.SetValue(turnOn);
    _oCheckCategory->SetActive(turnOn);
    _stateTab.Select(turnOn ? 1 : 0);
    _oSelectMark->SetActive(!turnOn);
}

// Erases the checked songs first, because leaving the check mode clears the marks that choose
// them.
void UIMyMusicSelect::OnButtonRemove()
{
    if (MyMusicEntity::list)
        std::erase_if(*MyMusicEntity::list, [](const auto& song) { return song->_isChecked; });
    // _sortedList holds its own pointers to the erased songs until this call, and the next step
    // searches that list.
    UpdateSort();
    SelectFirstSongIfNone();
    // With no song left, -1 makes sure that the record does not name a removed one.
    if (_sortedList.empty())
        UserData::Instance()->_recentMyMusicId.SetValue(-1);
    OnButtonSelectMode(false);
    UpdateUI();
    GameCoreState::MarkChanged();
}

void UIMyMusicSelect::OnButtonSelect()
{
    // Looked up in the library by id. If there is no such song, the current song stays and no
    // event is sent.
    const auto song = MyMusicEntity::GetMusicEntity(UserData::Instance()->_recentMyMusicId.Value());
    if (!song)
        return;
    // Set before the event, because UIMyMusicDetail reads it as it is enabled.
    GameState::Instance()->_currentMusicEntity = song;
    FsmEntity::SendEvent("SELECT");
}

void UIMyMusicSelect::OnScrollUpdate()
{
    _musicList.HideOffScreenUI();
}

Engine::Sequence UIMyMusicSelect::ScrollUpdateCO()
{
    // Off-screen rows can be told from visible ones once the layout of the frame is done.
    co_await Engine::EndOfFrame();
    OnScrollUpdate();
}

// Scrolls so that the chosen row lies near the middle, stopping at both ends. With a view of 1000
// and rows every 200, half is 2 and full is 5. Of 20 songs, index 10 gives 200 * (10 - 2) = 1600,
// indices up to 2 give 0, and indices from 17 on give the bottom. An index of -1 gives the top
// here.
void UIMyMusicSelect::ScrollFocusToSelectedMusic()
{
    const auto& anchors = _musicList.hideElement;
    if (!anchors.minAnchor || !anchors.maxAnchor || !_slot)
        return;
    // Anchor positions are in world units, while row heights and the content offset are in local
    // ones; dividing by the scale brings them together.
    const float scale = Owner().WorldScale().x;
    const float view = (anchors.maxAnchor->Position().y - anchors.minAnchor->Position().y) / scale;
    const float pitch = Engine::AnchoredRect::Of(_slot->Owner())->Size().y + _musicList.spacing.y;
    const int half = static_cast<int>(std::floor(view * 0.5f / pitch));
    const int full = static_cast<int>(std::floor(view / pitch));
    const int count = static_cast<int>(_sortedList.size());
    // Too few songs to fill the view need no scrolling, so the position is left alone.
    if (count < full)
        return;
    const int index = GetIndex(_sortedList, UserData::Instance()->_recentMyMusicId.Value());
    Engine::AnchoredRect& content = *_musicList.contentsRect;
    float y = 0;
    if (index >= count - half - 1)
        y = content.Size().y - view;
    else if (index > half)
        y = pitch * static_cast<float>(index - half);
    content.SetAnchoredPosition({content.AnchoredPosition().x, y});
    OnScrollUpdate();
}

// With folders known the dialog opens at once. Otherwise a scan starts behind the cover, and
// OnFrame goes on from there when it is complete.
void UIMyMusicSelect::OnButtonAdd()
{
    // The worker's data are its own until it has been joined, and its walk ends first.
    EndScan(ScanEnd::Wait);
    if (!_folders.empty()) {
        OpenBrowser();
        return;
    }
    MenuManager::Instance()->OpenMenu(ScanCover);
    // FileType has no dot, so it is added here and again for the dialog: ".mp3".
    _scan.Start(ScanRoots(), std::string(".") + std::string(FileType));
}

void UIMyMusicSelect::OpenBrowser()
{
    // Both callers have checked that _folders is not empty. The dialog begins in the first folder.
    StartSequence(ShowLoadDialogCoroutine(_folders.front().path));
}

// The path is taken by value, because the coroutine may outlive the argument of its caller.
Engine::Sequence UIMyMusicSelect::ShowLoadDialogCoroutine(Path path)
{
    // Each way out below has to clear this again, or the back key stays without effect until the
    // screen is next enabled.
    _blockBackProc = true;
    FileDialog::Request request{
        .extensions = {std::string(".") + std::string(FileType)},
        .excludedExtensions = {".lnk", ".tmp", ".zip", ".rar", ".exe"},
        .initialFolder = std::move(path),
        .title = Localization::Get("loadMusic"),
        .loadCaption = Localization::Get("loadButton"),
    };
    for (const FolderScan::Folder& folder : _folders)
        request.quickLinks.push_back({folder.name, folder.path});
    // Shared by the callback and the coroutine, so that the answer has a place to go even if one
    // of them is gone first.
    auto answer = std::make_shared<std::optional<FileDialog::Answer>>();
    FileDialog::Show(std::move(request),
                     [answer](const FileDialog::Answer& given) { *answer = given; });
    co_await Engine::Until([answer] { return answer->has_value(); });
    const std::optional<FileDialog::Answer>& reply = *answer;
    assert(reply.has_value());

    const std::vector<Path> picked = FilesToImport(reply->paths);
    if (!reply->success) {
        _blockBackProc = false;
        co_return;
    }
    // Reached only after a confirmed dialog, so an empty list means that no picked file was new.
    if (picked.empty()) {
        ToasterMessage::PopMessage(Localization::Get("alreadyExistMusic"), nullptr, "outClick");
        _blockBackProc = false;
        co_return;
    }

    MenuManager::Instance()->OpenMenu(ImportCover);
    std::vector<std::string> skipped;
    bool anyOutOfRange = false;
    // Files are read one after another, and the wait inside the loop lets frames go on meanwhile.
    for (const Path& file : picked) {
        Engine::AudioClipLoad load(file);
        co_await Engine::Until([&load] { return load.IsDone(); });
        Engine::AudioClip* clip = load.TakeClip();
        const bool decodes = clip != nullptr;
        const float seconds = decodes ? clip->Length() : 0;
        // Only the length is needed, so each clip is released before the next file is read.
        if (decodes)
            clip->Destroy();
        // Both limits are allowed: 30 and 600 seconds pass, while 29.9 and 600.5 are skipped.
        if (!decodes || seconds < ShortestSeconds || seconds > LongestSeconds) {
            anyOutOfRange = anyOutOfRange || decodes;
            skipped.push_back(file.filename().string());
            continue;
        }
        auto song = std::make_shared<MyMusicEntity>();
        song->_filePath = file.string();
        song->_title = file.stem().string();
        song->_musicLength = seconds;
        MyMusicEntity::Assign(song);
        GameCoreState::MarkChanged();
        // Written for each song, so the last one imported ends up chosen. The select mark cannot
        // find its row yet; the sort and UpdateUI after the loop put that right.
        UserData::Instance()->_recentMyMusicId.SetValue(song->_id);
    }

    // Sort, rows, then scroll: each step relies on the result of the one before.
    UpdateSort();
    UpdateUI();
    ScrollFocusToSelectedMusic();
    MenuManager::Instance()->CloseMenu(ImportCover);
    if (!skipped.empty())
        ShowSkipped(skipped, anyOutOfRange);
    _blockBackProc = false;
}

namespace {

using Song = std::shared_ptr<MyMusicEntity>;

/// The language tag of a column of the text table, for the rules of its alphabet. A language
/// without one sorts by the root order.
std::string LanguageTag(std::string_view language)
{
    // The transparent comparison std::less<> lets find take a string_view without making a string.
    static const std::map<std::string, std::string, std::less<>> tags{
        {"korean", "ko"},     {"english", "en"},       {"french", "fr"},
        {"german", "de"},     {"indonesian", "id"},    {"italian", "it"},
        {"japanese", "ja"},   {"portuguese", "pt"},    {"russian", "ru"},
        {"spanish", "es"},    {"thai", "th"},          {"turkish", "tr"},
        {"vietnamese", "vi"}, {"chSimple", "zh-Hans"}, {"chTraditional", "zh-Hant"},
    };
    const auto tag = tags.find(language);
    // "und" is the standard tag for an undetermined language.
    return tag == tags.end() ? "und" : tag->second;
}

/// Whether `a` comes before `b` in ascending order of the key.
std::function<bool(const Song&, const Song&)> AscendingBy(MyMusicSortType type,
                                                          const Engine::Text::Collator& titles)
{
    // Each comparison gives false for equal songs both ways round, as a sort requires. The one for
    // titles keeps a reference to the collator, which must therefore outlive the returned
    // function.
    switch (type) {
    case MyMusicSortType::Title:
        return [&titles](const Song& a, const Song& b) {
            return titles.Before(a->GetTitle(), b->GetTitle());
        };
    case MyMusicSortType::Length:
        return [](const Song& a, const Song& b) { return a->_musicLength < b->_musicLength; };
    case MyMusicSortType::Grade:
        return [](const Song& a, const Song& b) { return a->_passGrade < b->_passGrade; };
    case MyMusicSortType::Checked:
        return [](const Song& a, const Song& b) { return a->_isChecked && !b->_isChecked; };
    case MyMusicSortType::Favorite:
    default:
        return [](const Song& a, const Song& b) { return a->_isFavorite && !b->_isFavorite; };
    }
}

} // namespace

// 4 gives Checked, while 5 and -1 give Favorite. The test relies on Favorite being the first key
// and Checked the last. As the numbers are stored, moving a key within the enum would change what
// older records mean.
MyMusicSortType KnownSortType(int stored)
{
    const bool known = stored >= static_cast<int>(MyMusicSortType::Favorite) &&
                       stored <= static_cast<int>(MyMusicSortType::Checked);
    return known ? static_cast<MyMusicSortType>(stored) : MyMusicSortType::Favorite;
}

// Descending swaps the arguments instead of reversing the result, which keeps equal songs in
// import order. For a, b, c with grades 1, 2, 1, ascending gives a, c, b and descending gives b,
// a, c; a reversal would give b, c, a.
MyMusicEntity::List SortedLibrary(const MyMusicEntity::List& songs, int type, bool descending,
                                  std::string_view language)
{
    const Engine::Text::Collator titles(LanguageTag(language));
    const auto before = AscendingBy(KnownSortType(type), titles);
    // Copies the pointers and not the songs, so the library keeps its import order and both lists
    // share the same songs.
    MyMusicEntity::List sorted = songs;
    if (descending)
        std::ranges::stable_sort(sorted,
                                 [&before](const Song& a, const Song& b) { return before(b, a); });
    else
        std::ranges::stable_sort(sorted, before);
    return sorted;
}

} // namespace OrbPackage::Climbing
