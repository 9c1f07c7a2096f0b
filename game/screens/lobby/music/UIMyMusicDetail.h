#pragma once

#include "engine/anim/Animator.h"
#include "engine/scene/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/ui/lists/ScrollSnap.h"
#include "framework/ui/lists/UIElementList.h"
#include "game/model/areas/MyMusicEntity.h"
#include "game/model/items/Item.h"

namespace OrbPackage::Climbing {

class UIAreaSelectSlot;

/// The chosen device song, with the owned backgrounds for its climb as pages side by side. The page
/// that the view snaps to becomes the song's background; the first stands for "any". Start has the
/// song read and analysed behind a cover, and then begins the climb.
///
/// The other form of the same screen, UIMyMusicBgSelect, shows the backgrounds as a grid.
class UIMyMusicDetail final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UIMyMusicDetail>& type);

    void UpdateUI();
    void UpdateAreaList();
    /// Waits for the end of the frame, when the pages have their places.
    Engine::Sequence MoveToPage(int pageNum);
    void OnPageChange(int num);
    void UpdateAreaScroll();
    void OnButtonSelect();
    void OnButtonMove(int num);
    /// The arrows beside the pages.
    void OnButtonNextPage() { OnButtonMove(_scrollSnap->CurrentPageNum() + 1); }
    void OnButtonPrevPage() { OnButtonMove(_scrollSnap->CurrentPageNum() - 1); }

private:
    void OnEnabled() override;
    void OnDisabled() override;
    int ClampedPage(int num) const;

    Engine::Handle<Engine::Label> _tTitle;
    Engine::Handle<Engine::Image> _iFavorite;
    Engine::Handle<Engine::Label> _tLength;
    Engine::Handle<Engine::Label> _tBestScore;
    Engine::Handle<Engine::Image> _iPassGrade;
    Engine::Handle<UIAreaSelectSlot> _slotPrefab;
    UIElementList _areaUI;
    Engine::Handle<ScrollSnap> _scrollSnap;
    /// Plays "pop" as a page is reached.
    Engine::Handle<Engine::Animator> _pageAnim;
    std::vector<Engine::Handle<AreaUnlockItem>> _areaList;
    std::shared_ptr<MyMusicEntity> _entity;
};

} // namespace OrbPackage::Climbing
