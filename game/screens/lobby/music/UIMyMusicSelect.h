#pragma once

#include "engine/scene/Sequence.h"
#include "engine/ui/AnchoredRect.h"
#include "framework/core/Observable.h"
#include "framework/core/UpdatableMonobehaviour.h"
#include "framework/ui/lists/UIElementList.h"
#include "framework/ui/menu/Menu.h"
#include "framework/ui/tabs/TabSelect.h"
#include "game/model/areas/MyMusicEntity.h"
#include "game/screens/lobby/music/FolderScan.h"

namespace OrbPackage::Climbing {

class UIMyMusicSlot;

/// The library of the player's own songs. It lists them by one of five keys, previews the chosen
/// one, removes those marked in the check mode, and imports new ones: a scan finds the folders
/// that hold music, the file dialog picks files in them, and each picked file that decodes and
/// lasts 30 to 600 seconds becomes a song of the library.
///
/// The folders found stay with the screen, so a later Add opens the dialog at once. The back key
/// does nothing while the dialog and the import run.
class UIMyMusicSelect final : public Singleton<UIMyMusicSelect>, public IMenuManagerEventHandler {
public:
    static void Describe(Engine::TypeBuilder<UIMyMusicSelect>& type);

    /// Shown while the folders are scanned, while picked files are read, and while a song is read
    /// for its climb.
    static constexpr std::string_view ScanCover = "menuCollectMusicCover";
    static constexpr std::string_view ImportCover = "cover";
    static constexpr std::string_view ReadingCover = "menuReadMusicCover";
    static constexpr std::string_view FileType = "mp3";
    static constexpr float ShortestSeconds = 30;
    static constexpr float LongestSeconds = 600;

    /// The check mode, in which rows show boxes for removal. Every row listens to it.
    static inline ObservableBool mode;

    void OnBackEvent() override;
    void OnButtonAdd();
    void OnButtonRemove();
    void OnButtonSelect();
    void OnButtonSelectMode(bool turnOn);
    void OnButtonSorted(int type);
    void OnScrollUpdate();

    void UpdateUI();
    void UpdateSort();
    void ScrollFocusToSelectedMusic();
    const MyMusicEntity::List& SortedList() const { return _sortedList; }
    bool IsBlockingBack() const { return _blockBackProc; }

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

    void UpdateSortOrder(bool order);
    void UpdateSelectMark(int id);
    void UpdateCategoryRect(bool mode);
    void SelectFirstSongIfNone();
    void OpenBrowser();
    /// Opening or closing the screen stops a scan; an Add waits for it to end.
    enum class ScanEnd { Stop, Wait };
    void EndScan(ScanEnd end);
    Engine::Sequence ScrollUpdateCO();
    Engine::Sequence ShowLoadDialogCoroutine(std::filesystem::path path);

    Engine::Handle<UIMyMusicSlot> _slot;
    UIElementList _musicList;
    Engine::Handle<Engine::AnchoredRect> _rectCategory;
    /// One tab for each sort key, in the order of MyMusicSortType.
    TabSelectValue _sortStateTab;
    /// 0 the normal buttons, 1 those of the check mode.
    TabSelectValue _stateTab;
    Engine::Handle<Engine::SceneObject> _oCheckCategory;
    Engine::Handle<Engine::SceneObject> _oSelectMark;

    MyMusicEntity::List _sortedList;
    FolderScan _scan;
    std::vector<FolderScan::Folder> _folders;
    bool _blockBackProc = false;
};

/// Of the files picked at once, those to import: each once, in the order in which they were first
/// picked, and none that the library holds already.
std::vector<std::filesystem::path> FilesToImport(const std::vector<std::filesystem::path>& picked);

/// The keys by which the library can be ordered. The record keeps the key as a number.
enum class MyMusicSortType { Favorite, Title, Length, Grade, Checked };

/// The key that a stored number stands for: Favorite for a number that is not known, such as one
/// that a later version might have stored.
MyMusicSortType KnownSortType(int stored);

/// The library ordered by one key. Ascending puts favourites, A, the shortest, the ungraded and the
/// checked songs first. Songs with equal keys keep their import order in both directions. Titles
/// follow the dictionary order of `language`, a language of the text table such as "korean".
MyMusicEntity::List SortedLibrary(const MyMusicEntity::List& songs, int type, bool descending,
                                  std::string_view language);

} // namespace OrbPackage::Climbing
