#pragma once

#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/ui/lists/UIElementList.h"
#include "game/model/areas/MyMusicEntity.h"
#include "game/model/items/Item.h"

namespace OrbPackage::Climbing {

class UIMyMusicBgSelect;

/// A row of the library: favourite star, title, length, best grade and, in the check mode, a box.
/// Showing the selected song starts its preview.
class UIMyMusicSlot final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UIMyMusicSlot>& type);

    void Init(std::shared_ptr<MyMusicEntity> entity);
    void UpdateUI(bool mode);
    void OnButtonToggleFav();
    void OnButtonChecked();
    void OnButtonSelect();

    const std::shared_ptr<MyMusicEntity>& Entity() const { return _entity; }

private:
    void OnDisabled() override;
    void StartPreview() const;

    Engine::Handle<Engine::AnchoredRect> _rectContents;
    Engine::Handle<Engine::Image> _iFavorite;
    Engine::Handle<Engine::Label> _tTitle;
    Engine::Handle<Engine::Label> _tLength;
    Engine::Handle<Engine::Image> _iPassGrade;
    Engine::Handle<Engine::SceneObject> _oCheckedSlot;
    Engine::Handle<Engine::SceneObject> _oCheckedMark;
    std::shared_ptr<MyMusicEntity> _entity;
};

/// A background's button on the song screen.
class UIAreaSelectSlot final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UIAreaSelectSlot>& type);

    void Init(AreaUnlockItem& item);
    void OnButtonSelect();

private:
    Engine::Handle<UIMyMusicBgSelect> _selector;
    Engine::Handle<Engine::Image> _iArea;
    Engine::Handle<Engine::Label> _tArea;
    Engine::Handle<AreaUnlockItem> _item;
};

/// The chosen device song, and the owned backgrounds for its climb. The first background stands
/// for "any". Choosing the remembered one again, or Start, has the song read and analysed behind a
/// cover, and then begins the climb.
class UIMyMusicBgSelect final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UIMyMusicBgSelect>& type);

    void UpdateUI();
    void UpdateAreaList();
    void UpdateSelect();
    void ScrollFocusToSelectedMusic();
    void SelectBG(const AreaUnlockItem& item);
    void OnButtonSelect();
    void OnScrollUpdate();

    int CurrentAreaIndex() const { return _currentAreaIndex; }

private:
    void OnEnabled() override;

    Engine::Handle<Engine::Label> _tTitle;
    Engine::Handle<Engine::Image> _iFavorite;
    Engine::Handle<Engine::Label> _tLength;
    Engine::Handle<Engine::Label> _tBestScore;
    Engine::Handle<Engine::Image> _iPassGrade;
    UIElementList _uiList;
    Engine::Handle<UIAreaSelectSlot> _slotPrefab;
    std::vector<Engine::Handle<AreaUnlockItem>> _areaList;
    std::shared_ptr<MyMusicEntity> _entity;
    int _currentAreaIndex = 0;
};

/// The star, title, length and grade of a device song, as a row and the song screen show them.
void ShowDeviceSong(const MyMusicEntity& song, Engine::Image& favorite, Engine::Label& title,
                    Engine::Label& length, Engine::Image& grade);

/// Says in a dialog why a device song cannot be played, for a reader's result that is not "ready".
void RefuseDeviceSong(int result);

/// The song screens' panel: what a row shows, and the best score.
void ShowDeviceSongPanel(const MyMusicEntity& song, Engine::Image& favorite, Engine::Label& title,
                         Engine::Label& length, Engine::Image& grade, Engine::Label& bestScore);

/// Fills `list` with a copy of `slot` for each area background that the player owns, in catalogue
/// order, and returns them; the first stands for "any".
std::vector<Engine::Handle<AreaUnlockItem>> ShowOwnedBackgrounds(UIElementList& list,
                                                                 const UIAreaSelectSlot* slot);

/// The background that a song's climb last had, "any" while it has none.
std::string RememberedBackgroundId(const MyMusicEntity& song);
/// The place of the song's remembered background among `owned`; -1 when it is no longer owned.
int RememberedBackgroundIndex(const MyMusicEntity& song,
                              const std::vector<Engine::Handle<AreaUnlockItem>>& owned);

/// Fixes the climb's background, and has the song read and analysed behind a cover; the climb
/// begins once it is ready.
void StartDeviceSong(const std::shared_ptr<MyMusicEntity>& song);

} // namespace OrbPackage::Climbing
