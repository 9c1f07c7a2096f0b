#pragma once

#include "engine/base/Curve.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "framework/ui/tabs/TabSelect.h"
#include "game/model/items/Item.h"

namespace OrbPackage::Climbing {

/// A milestone of the trophy road: an item that unlocks at a trophy count. A gift has a button that
/// pays it once it is reached, since gifts are not given by themselves on the road.
class UITrophyRewardSlot final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UITrophyRewardSlot>& type);

    void Init(Item* item);
    void UpdateUI();
    /// Pays a reached gift that has not been taken, and shows its notice.
    void OnButtonGet();

private:
    bool IsReached() const;
    bool IsGiftWaiting() const;

    TabSelectValue _rewardState;
    Engine::Handle<Engine::Image> _icon;
    Engine::Handle<Engine::Label> _tCost;
    Engine::Handle<Engine::Label> _tName;
    Engine::Handle<Engine::SceneObject> _oCompleteMark;
    Engine::Handle<Engine::SceneObject> _oGetButton;
    Engine::Handle<Item> _item;
};

/// Everything that trophies unlock, as one track that scrolls upwards: a slot at each price, at a
/// height that grows with the step from the price below through an authored curve, a gauge filled
/// to the player's trophies and a pointer at its top. Heights are canvas units above the track's
/// foot. It keeps nothing between openings: all is built again from the catalogue and the balance.
class UITrophyReward final : public Engine::Component {
public:
    struct ItemHeighPair {
        std::string id;
        int trophyNum = 0;
        float height = 0;
    };

    /// The track goes on this far above the last milestone...
    static constexpr float RoadEndHeight = 600;
    /// ...which it reaches at this many trophies past it.
    static constexpr int RoadEndTrophies = 100;

    static void Describe(Engine::TypeBuilder<UITrophyReward>& type);

    void UpdateData();
    float ConvertTrophyNumToHeight(int trophyNum) const;
    void UpdateUI();
    void UpdateSlot();

private:
    void OnEnabled() override;
    void OnDisabled() override;

    void ScrollToPlayer();
    static int Trophies();

    Engine::Handle<Engine::ScrollView> _scrollRect;
    Engine::Handle<Engine::AnchoredRect> _contentAnchor;
    Engine::Handle<Engine::AnchoredRect> _gaugeAnchor;
    Engine::Handle<Engine::AnchoredRect> _pointerAnchor;
    Engine::Handle<Engine::SceneObject> _slotPrefab;
    Engine::Handle<Engine::SceneObject> _slotAnchor;
    Engine::Curve _distRangeCurve;
    /// Where the pointer sits below its anchor, and the player's place below the view's middle.
    float _currentPointOffset = -173;
    int _maxDisplayTrophy = 0;
    std::vector<ItemHeighPair> _itemHeigh;
};

/// Shown while a reached gift of the road waits to be taken.
class UITrophyRewardBadge final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UITrophyRewardBadge>& type);

    void UpdateUI();
    static bool CheckRewardExist();

private:
    void OnEnabled() override;
    void OnDisabled() override;

    Engine::Handle<Engine::SceneObject> _oMark;
};

} // namespace OrbPackage::Climbing
