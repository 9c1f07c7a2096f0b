/*
 * Shows a character's trainable effects and sells their upgrade steps. UITraining and UIChaStat
 * each read the current character from UserData and give their UITrainingSlots its id and an
 * effect index; a slot then copies the figures with UpdateStat and draws them with UpdateUI, in
 * that order. A paid upgrade changes the Item itself, refreshes the slot, raises the item-change
 * event that UIChaStat listens to, and opens ModalUpgradeItem.
 */
#include "game/screens/lobby/wardrobe/Training.h"

#include "engine/base/Format.h"
#include "engine/content/TypeBuilder.h"
#include "framework/core/data/ObjectDictionary.h"
#include "framework/services/localization/Localization.h"
#include "framework/ui/menu/MenuManager.h"
#include "game/model/climb/GameState.h"
#include "game/model/climb/PrefClimb.h"
#include "game/model/economy/Purchase.h"
#include "game/model/player/UserData.h"

namespace OrbPackage::Climbing {

namespace {

/// Canvas units that a list of one row moves down, so that the row stands in the middle.
constexpr float SingleRowDrop = -360;

// The enumerator's name becomes part of sprite names and of the "eff" localization keys, so
// renaming one in EffectType needs the same change in the atlas and the texts. The value must be a
// declared enumerator, as the result is dereferenced.
std::string StatName(EffectType type)
{
    return Engine::TypeOf<EffectType>().FindEnumerator(static_cast<int>(type))->name;
}

Engine::Sprite* EffectIcon(const std::string& prefix, EffectType type)
{
    return PrefClimb::Instance()->_atlas->Get(prefix + StatName(type));
}

// Lights the first `step` dots: step 2 of 5 dots lights 0 and 1. A step beyond the list lights
// them all.
void ShowDots(const std::vector<Engine::Handle<Engine::SceneObject>>& dots, int step)
{
    for (int i = 0; i < std::ssize(dots); ++i)
        dots[i]->SetActive(i < step);
}

// Without a menu manager, or when no menu opens, the notice is skipped; the upgrade has been paid
// and applied by then and is not affected.
void ShowUpgradeNotice(const Item& character, int boostIndex)
{
    MenuManager* menus = MenuManager::Instance();
    const auto* original = ObjectDictionary::GetObject<Engine::SceneObject>("modalUpgrade");
    if (auto* notice = menus ? menus->OpenMenu<ModalUpgradeItem>(original) : nullptr)
        notice->Init(character, boostIndex);
}

} // namespace

void UITrainingSlot::Describe(Engine::TypeBuilder<UITrainingSlot>& type)
{
    type.Base<Component>();
    type.Field("_effectIcon", &UITrainingSlot::_effectIcon);
    type.Field("_tUpgradeStep", &UITrainingSlot::_tUpgradeStep);
    type.Field("_tValue", &UITrainingSlot::_tValue);
    type.Field("_tEffectShort", &UITrainingSlot::_tEffectShort);
    type.Field("_tEffectFull", &UITrainingSlot::_tEffectFull);
    type.Field("_tNextEffectValue", &UITrainingSlot::_tNextEffectValue);
    type.Field("_tUpgradeCost", &UITrainingSlot::_tUpgradeCost);
    type.Field("_oUpgradeDot", &UITrainingSlot::_oUpgradeDot);
    type.Field("_effectPrefix", &UITrainingSlot::_effectPrefix);
    type.Field("_stateTab", &UITrainingSlot::_stateTab);
    type.Method("OnButtonUpgrade", &UITrainingSlot::OnButtonUpgrade);
}

void UITrainingSlot::OnEnabled()
{
    Localization::OnLocalize.Add(this, &UITrainingSlot::OnLocalize);
}

void UITrainingSlot::OnDisabled()
{
    Localization::OnLocalize.RemoveAllOf(this);
}

// Valid only after Init has stored an id that names an item.
const Item& UITrainingSlot::Character() const
{
    const Item* character = Item::Find(_chaId);
    assert(character);
    return *character;
}

void UITrainingSlot::Init(const std::string& id, int boostIndex)
{
    _chaId = id;
    _boostIndex = boostIndex;
    UpdateStat();
    UpdateUI();
}

// Copies the effect as it is now (0 steps ahead), as it would be one step on (1), and the step
// reached. The same index serves all three lists, and `at` throws if it is out of range. The
// copies go stale after an upgrade until this runs again.
void UITrainingSlot::UpdateStat()
{
    const Item& character = Character();
    _effectOption = character.GetUpgradedEffect(0).at(_boostIndex);
    _nextEffectOption = character.GetUpgradedEffect(1).at(_boostIndex);
    _upgradeStep = character.GetUpgradeStep().at(_boostIndex);
}

// Priced from the copied step, so it is right only while UpdateStat is up to date. The type is
// NotAvailable when there is no further step to buy.
Cost UITrainingSlot::UpgradeCost() const
{
    return PrefClimb::Instance()->_effectUpgradeValue.GetUpgradeCost(_effectOption.type,
                                                                     _upgradeStep);
}

void UITrainingSlot::UpdateUI()
{
    // Before the first Init there are no figures to draw.
    if (_chaId.empty())
        return;
    // Widgets tested for null are optional, so one slot class can serve layouts that leave some
    // out. The step label and the dots' entries are not tested and must be set.
    if (_effectIcon)
        _effectIcon->SetSprite(EffectIcon(_effectPrefix, _effectOption.type));
    _tUpgradeStep->SetText(Engine::Format("{0}", _upgradeStep));
    ShowDots(_oUpgradeDot, _upgradeStep);
    if (_tUpgradeCost) {
        const Cost price = UpgradeCost();
        // At the last step the price is emptied and the state tab changes to match.
        const bool isLast = price._type == CostType::NotAvailable;
        _tUpgradeCost->SetText(isLast ? std::string{} : price.ToString(false, true));
        _stateTab.Select(isLast ? AtLastStep : CanUpgrade);
    }
    if (_tValue)
        _tValue->SetText(_effectOption.magnitude != 0 ? _effectOption.ToValueString()
                                                      : std::string{});
    if (_tEffectShort)
        _tEffectShort->SetText(Localization::Get("eff" + StatName(_effectOption.type)));
    // The next value equals NoFurtherUpgrade when the effect is fully trained, and a dash stands
    // in for it.
    if (_tNextEffectValue)
        _tNextEffectValue->SetText(_nextEffectOption.magnitude == PrefClimb::NoFurtherUpgrade
                                       ? "-"
                                       : _nextEffectOption.ToShortDesc());
    if (_tEffectFull)
        _tEffectFull->SetText(_effectOption.ToFullDesc(false));
}

void UITrainingSlot::OnButtonUpgrade()
{
    const Cost price = UpgradeCost();
    if (price._type == CostType::NotAvailable)
        return;
    const Engine::Handle<Item> character{Item::Find(_chaId)};
    const int index = _boostIndex;
    // Kept by value as the step this tap is meant to pay from. If the slot shows step 2 and a
    // first purchase takes the item to 3, a second one still holding 2 no longer matches and is
    // refused.
    const int step = _upgradeStep;
    const Purchase training{
        .price = {price},
        // A second tap before the redraw would otherwise pay again for a step already taken.
        .stillAllowed =
            [character, index, step] {
                return character && character->GetUpgradeStep().at(index) == step;
            },
        .grant = [character, index] { character->UpgradeBoost(index); },
    };
    if (training.Make() != Purchase::Result::Paid)
        return;
    // The copies are renewed first, because UpdateUI draws from them and not from the item.
    UpdateStat();
    UpdateUI();
    if (GameState* game = GameState::Instance()) {
        // The effects are taken anew before the event, so that its listeners run after the upgrade
        // has been counted in.
        game->SnapEffectStructOfSelectedItem();
        game->_OnSelectedItemChange.Raise();
    }
    ShowUpgradeNotice(*character, index);
}

void UITraining::Describe(Engine::TypeBuilder<UITraining>& type)
{
    type.Base<Component>();
    type.Field("_anchor", &UITraining::_anchor);
    type.Field("_trainingSlot", &UITraining::_trainingSlot);
}

void UITraining::UpdateUI()
{
    const std::string& id = UserData::Instance()->_character.Value();
    const Item* character = Item::Find(id);
    // No character found counts as no boosts, which hides all the slots below.
    const int boosts = character ? static_cast<int>(character->_boost.size()) : 0;
    const Engine::Vec2 place = _anchor->AnchoredPosition();
    // Only y changes: one boost, or none, puts the list at -360, and two or more at 0. The x set
    // in the layout is kept.
    _anchor->SetAnchoredPosition({place.x, boosts < 2 ? SingleRowDrop : 0});
    // Runs over the slots, not the boosts: with 4 slots and 2 boosts, 0 and 1 are filled while 2
    // and 3 are hidden. Boosts beyond the last slot are not shown.
    for (int i = 0; i < std::ssize(_trainingSlot); ++i) {
        _trainingSlot[i]->Owner().SetActive(i < boosts);
        if (i < boosts)
            _trainingSlot[i]->Init(id, i);
    }
}

void UIChaStat::Describe(Engine::TypeBuilder<UIChaStat>& type)
{
    type.Base<Component>();
    type.Field("_trainingSlot", &UIChaStat::_trainingSlot);
}

// Three things can make the figures out of date: the language, the selected items or their
// upgrades, and the choice of character. Each Add here needs its RemoveAllOf in OnDisabled.
void UIChaStat::OnEnabled()
{
    Localization::OnLocalize.Add(this, &UIChaStat::OnLocalize);
    if (GameState* game = GameState::Instance())
        game->_OnSelectedItemChange.Add(this, &UIChaStat::UpdateUI);
    UserData::Instance()->_character.Add(this, &UIChaStat::OnChaChange);
}

void UIChaStat::OnDisabled()
{
    Localization::OnLocalize.RemoveAllOf(this);
    // Instance() may be null here, and then there is nothing left to unsubscribe from.
    if (GameState* game = GameState::Instance())
        game->_OnSelectedItemChange.RemoveAllOf(this);
    if (UserData* record = UserData::Instance())
        record->_character.RemoveAllOf(this);
}

void UIChaStat::UpdateUI()
{
    const std::string& id = UserData::Instance()->_character.Value();
    const Item* character = Item::Find(id);
    // Counted from the same list that UpdateStat indexes with `at`, so the index given to a slot
    // stays within it.
    const int effects = character ? static_cast<int>(character->GetUpgradedEffect(0).size()) : 0;
    for (int i = 0; i < std::ssize(_trainingSlot); ++i) {
        _trainingSlot[i]->Owner().SetActive(i < effects);
        if (i < effects)
            _trainingSlot[i]->Init(id, i);
    }
}

void ModalUpgradeItem::Describe(Engine::TypeBuilder<ModalUpgradeItem>& type)
{
    type.Field("_icon", &ModalUpgradeItem::_icon);
    type.Field("_iEffectIcon", &ModalUpgradeItem::_iEffectIcon);
    type.Field("_effectPrefix", &ModalUpgradeItem::_effectPrefix);
    type.Field("_upgradeDot", &ModalUpgradeItem::_upgradeDot);
    type.Field("_tUpgradeStep", &ModalUpgradeItem::_tUpgradeStep);
    type.Field("_tMsg", &ModalUpgradeItem::_tMsg);
    type.Field("_tValue", &ModalUpgradeItem::_tValue);
    type.Method("OnButtonClose", &ModalUpgradeItem::OnButtonClose);
}

// Expects the upgrade to be applied already, since the step and the value are read from the item
// as it stands. `boostIndex` must be valid in its boosts, steps and upgraded effects alike.
void ModalUpgradeItem::Init(const Item& item, int boostIndex)
{
    _boostType = item._boost.at(boostIndex).type;
    _boostStep = item.GetUpgradeStep().at(boostIndex);
    _icon->SetSprite(item._showcaseSpr);
    // Comes after SetSprite, since the size is to be that of the new picture.
    _icon->SetNativeSize();
    _iEffectIcon->SetSprite(EffectIcon(_effectPrefix, _boostType));
    _iEffectIcon->SetNativeSize();
    _tUpgradeStep->SetText(Engine::Format("{0}", _boostStep));
    ShowDots(_upgradeDot, _boostStep);
    _tMsg->SetText(Engine::Format("'{0}' {1}", Localization::Get(item._nameCode),
                                  Localization::Get("trainingComplete")));
    _tValue->SetText(item.GetUpgradedEffect(0).at(boostIndex).ToValueString());
}

void ModalUpgradeItem::OnButtonClose()
{
    // Closes by type, the counterpart of the OpenMenu call in ShowUpgradeNotice.
    MenuManager::Instance()->CloseMenu<ModalUpgradeItem>();
}

} // namespace OrbPackage::Climbing
