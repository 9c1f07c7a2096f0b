/*
 * Lays out the trophy road and pays its gifts. On opening, prices and heights are first worked out
 * into one table. The track's size, the gauge, the pointer, the slots and the scroll position are
 * then all read from it through the same conversion, so they agree with each other. A slot decides
 * for itself what to show from the player's trophies and, for a gift, from the flag stored under
 * the item's id. The badge applies the same test to the list of gifts, without needing the road to
 * be open.
 */
#include "game/screens/play/rewards/UITrophyReward.h"

#include "engine/base/Format.h"
#include "engine/content/TypeBuilder.h"
#include "framework/core/meta/Flag.h"
#include "framework/services/localization/Localization.h"
#include "game/model/climb/GameState.h"
#include "game/model/items/Item.h"
#include "game/model/player/GameCoreState.h"
#include "game/model/player/UserData.h"
#include "game/screens/play/notices/Notice.h"

namespace OrbPackage::Climbing {
namespace {

/// Room above the last milestone's road end, and the gauge's reach past the player's point.
constexpr float ContentTopRoom = 450;
constexpr float GaugeOverhang = 40;

// An item of any other type still gets a slot with its price and marks, but UpdateUI leaves its
// tab, icon and name as they were.
bool ShowsOnTheRoad(ItemType type)
{
    switch (type) {
    case ItemType::Character:
    case ItemType::Glove:
    case ItemType::Accessory:
    case ItemType::GradeLicense:
    case ItemType::AreaUnlock:
    case ItemType::TrophyReward:
        return true;
    default:
        return false;
    }
}

/// Where `value` lies from `from` to `to`, limited to 0..1; 0 when the two are equal.
float Share(int value, int from, int to)
{
    // Arises when the first milestone costs 0, because the walk in ConvertTrophyNumToHeight also
    // starts from 0 trophies.
    if (to == from)
        return 0;
    // The casts come before the division, since a whole-number quotient would lose every place
    // between the ends. For 150 from 100 to 300 the result is 0.25.
    return std::clamp(static_cast<float>(value - from) / static_cast<float>(to - from), 0.0f, 1.0f);
}

} // namespace

void UITrophyRewardSlot::Describe(Engine::TypeBuilder<UITrophyRewardSlot>& type)
{
    type.Field("_rewardState", &UITrophyRewardSlot::_rewardState);
    type.Field("_icon", &UITrophyRewardSlot::_icon);
    type.Field("_tCost", &UITrophyRewardSlot::_tCost);
    type.Field("_tName", &UITrophyRewardSlot::_tName);
    type.Field("_oCompleteMark", &UITrophyRewardSlot::_oCompleteMark);
    type.Field("_oGetButton", &UITrophyRewardSlot::_oGetButton);
    type.Method("OnButtonGet", &UITrophyRewardSlot::OnButtonGet);
}

void UITrophyRewardSlot::Init(Item* item)
{
    _item = item;
    UpdateUI();
}

// A balance equal to the price counts as reached.
bool UITrophyRewardSlot::IsReached() const
{
    return UserData::Instance()->_point2.Value() >= _item->_trophyUnlockCost;
}

// Decides both whether the button shows and whether a tap pays. The type is tested first, so an
// item that is not a gift never gets a button.
bool UITrophyRewardSlot::IsGiftWaiting() const
{
    return _item->As<TrophyGift>() && IsReached() && Flag::Instance()->GetFlag(_item->id) == 0;
}

void UITrophyRewardSlot::UpdateUI()
{
    Item& item = *_item;
    // The mark depends on the trophies alone, so a reached gift that is not yet taken shows both
    // the mark and the button.
    _oCompleteMark->SetActive(IsReached());
    _oGetButton->SetActive(IsGiftWaiting());
    if (ShowsOnTheRoad(item._type)) {
        _rewardState.Select(0);
        _icon->SetSprite(item._showcaseSpr);
        _icon->SetNativeSize();
        const auto* gift = item.As<TrophyGift>();
        _tName->SetText(gift ? gift->GetString() : Localization::Get(item._nameCode));
    }
    _tCost->SetText(Engine::Format("<sprite name=pT>{0:n0}", item._trophyUnlockCost));
}

void UITrophyRewardSlot::OnButtonGet()
{
    // Tested again at the tap, because the button shows the state of the last UpdateUI. Passing it
    // also means that the cast below finds a gift.
    if (!_item || !IsGiftWaiting())
        return;
    const TrophyGift& gift = *_item->As<TrophyGift>();
    gift.GetTrophyReward();
    GameCoreState::MarkChanged();
    UpdateUI();
    Notice::Show<ModalTrophyReward>("modalTrophyReward", gift, Notice::Callback{});
}

void UITrophyReward::Describe(Engine::TypeBuilder<UITrophyReward>& type)
{
    type.Field("_scrollRect", &UITrophyReward::_scrollRect);
    type.Field("_contentAnchor", &UITrophyReward::_contentAnchor);
    type.Field("_gaugeAnchor", &UITrophyReward::_gaugeAnchor);
    type.Field("_pointerAnchor", &UITrophyReward::_pointerAnchor);
    type.Field("_slotPrefab", &UITrophyReward::_slotPrefab);
    type.Field("_slotAnchor", &UITrophyReward::_slotAnchor);
    type.Field("_distRangeCurve", &UITrophyReward::_distRangeCurve);
    type.Field("_currentPointOffset", &UITrophyReward::_currentPointOffset);
}

int UITrophyReward::Trophies()
{
    return static_cast<int>(UserData::Instance()->_point2.Value());
}

void UITrophyReward::OnEnabled()
{
    const Item::List& road = Item::trophyUnlockItemList;
    assert(!road.empty() && "the trophy road needs a milestone");
    // Takes the last item for the dearest, so the list has to be in rising order of price. A last
    // price of 3000 gives 3100.
    _maxDisplayTrophy = road.back()->_trophyUnlockCost + RoadEndTrophies;
    // The table must come first, as the other steps convert through it. Scrolling comes last
    // because it reads the content height that UpdateUI sets.
    UpdateData();
    UpdateUI();
    UpdateSlot();
    ScrollToPlayer();
}

void UITrophyReward::OnDisabled()
{
    if (GameState::Instance())
        GameCoreState::SaveUserData();
}

// The curve is given the step between neighbouring prices, not the price itself, and its results
// are added up. Prices of 100, 300 and 350 evaluate it at 100, 200 and 50.
void UITrophyReward::UpdateData()
{
    // Without this, a second opening would append the whole road again.
    _itemHeigh.clear();
    int previous = 0;
    float height = 0;
    for (const Item* item : Item::trophyUnlockItemList) {
        const int price = item->_trophyUnlockCost;
        height += _distRangeCurve.Evaluate(static_cast<float>(price - previous));
        _itemHeigh.push_back({item->id, price, height});
        previous = price;
    }
}

// Finds the first milestone at or above the count and interpolates from the one below. With 100
// trophies at height 200 and 300 at height 500, a count of 150 gives 200 + 300 * 0.25 = 275.
float UITrophyReward::ConvertTrophyNumToHeight(int trophyNum) const
{
    // Starts as 0 trophies at height 0, the foot of the track, so counts before the first
    // milestone interpolate as well.
    ItemHeighPair below;
    for (const ItemHeighPair& pair : _itemHeigh) {
        if (pair.trophyNum >= trophyNum) {
            const float share = Share(trophyNum, below.trophyNum, pair.trophyNum);
            return below.height + (pair.height - below.height) * share;
        }
        below = pair;
    }
    // Past the last milestone the road rises evenly and then stops. If that milestone is 300
    // trophies at height 500, then 350 gives 800, and 400 or more gives 1100.
    return below.height +
           RoadEndHeight * Share(trophyNum, below.trophyNum, below.trophyNum + RoadEndTrophies);
}

void UITrophyReward::UpdateUI()
{
    const float player = ConvertTrophyNumToHeight(Trophies());
    const float contentHeight = ConvertTrophyNumToHeight(_maxDisplayTrophy) + ContentTopRoom;
    _contentAnchor->SetSizeDelta({_contentAnchor->SizeDelta().x, contentHeight});
    _gaugeAnchor->SetSizeDelta({_gaugeAnchor->SizeDelta().x, player + GaugeOverhang});
    // Subtracting a negative offset raises the anchor: with -173, a player's height of 275 puts it
    // at 448.
    _pointerAnchor->SetAnchoredPosition(
        {_pointerAnchor->AnchoredPosition().x, player - _currentPointOffset});
}

void UITrophyReward::UpdateSlot()
{
    const Item::List& road = Item::trophyUnlockItemList;
    std::vector<Engine::SceneObject*> slots = _slotAnchor->Children();
    // Slots from an earlier opening are used again, and only the difference in number is created
    // or destroyed.
    while (slots.size() < road.size())
        slots.push_back(Engine::Instantiate(_slotPrefab.Get(), _slotAnchor.Get()));
    while (slots.size() > road.size()) {
        slots.back()->DestroyNow();
        slots.pop_back();
    }
    for (size_t i = 0; i < road.size(); ++i) {
        slots[i]->SetActive(true);
        auto* place = Engine::AnchoredRect::Of(*slots[i]);
        // Items with the same price land on the same height, that of the first of them in the
        // table.
        place->SetAnchoredPosition(
            {place->AnchoredPosition().x, ConvertTrophyNumToHeight(road[i]->_trophyUnlockCost)});
        slots[i]->Get<UITrophyRewardSlot>()->Init(road[i]);
    }
}

void UITrophyReward::ScrollToPlayer()
{
    const float view = Engine::AnchoredRect::Of(_scrollRect->Owner())->Size().y;
    const float content = _contentAnchor->SizeDelta().y;
    // Moving the content down by the player's height brings that point into view. With a view of
    // 1000, an offset of -173 and a height of 1200, the result is 500 - 173 - 1200 = -873.
    const float wanted = view * 0.5f + _currentPointOffset - ConvertTrophyNumToHeight(Trophies());
    _scrollRect->SetEnabled(false);
    // The limits keep both ends of the track from leaving a gap. Content shorter than the view
    // would make the lower limit positive, so it is held at 0, where the content then stays.
    _contentAnchor->SetAnchoredPosition({_contentAnchor->AnchoredPosition().x,
                                         std::clamp(wanted, std::min(0.0f, view - content), 0.0f)});
    _scrollRect->SetEnabled(true);
}

void UITrophyRewardBadge::Describe(Engine::TypeBuilder<UITrophyRewardBadge>& type)
{
    type.Field("_oMark", &UITrophyRewardBadge::_oMark);
}

void UITrophyRewardBadge::OnEnabled()
{
    GameState::Instance()->_onTrophyRewardGetted.Add(this, &UITrophyRewardBadge::UpdateUI);
    UpdateUI();
}

void UITrophyRewardBadge::OnDisabled()
{
    GameState::Instance()->_onTrophyRewardGetted.RemoveAllOf(this);
}

void UITrophyRewardBadge::UpdateUI()
{
    _oMark->SetActive(CheckRewardExist());
}

bool UITrophyRewardBadge::CheckRewardExist()
{
    const std::int64_t trophies = UserData::Instance()->_point2.Value();
    // Has to keep the same rule as IsGiftWaiting, or the mark and the buttons would disagree.
    return std::ranges::any_of(Item::trophyRewardList, [trophies](const Item* gift) {
        return gift->_trophyUnlockCost <= trophies && Flag::Instance()->GetFlag(gift->id) == 0;
    });
}

} // namespace OrbPackage::Climbing
