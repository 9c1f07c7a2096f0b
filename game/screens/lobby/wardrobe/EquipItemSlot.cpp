/*
 * Draws the wardrobe's cards. Init gives a card its item and calls UpdateUI, which fills in name,
 * picture, ribbon and stat slots. The ribbon goes through the virtual UpdateRibbonState, so a
 * subclass can change what it reports without repeating the rest. Character, glove and accessory
 * cards share WardrobeSlot, which fetches the item from its page when enabled, asks that page
 * whether the item is worn, and passes presses back to it.
 */
#include "game/screens/lobby/wardrobe/Pickers.h"

#include "engine/content/TypeBuilder.h"
#include "framework/services/audio/Audio.h"
#include "framework/services/localization/Localization.h"
#include "game/model/climb/PrefClimb.h"
#include "game/model/player/UserData.h"
#include "game/screens/lobby/wardrobe/EquipScreen.h"

namespace OrbPackage::Climbing {

namespace {

Engine::Sprite* AtlasSprite(std::string_view name)
{
    return PrefClimb::Instance()->_atlas->Get(name);
}

} // namespace

void ItemEffectSlot::Describe(Engine::TypeBuilder<ItemEffectSlot>& type)
{
    type.Base<Component>();
    type.Field("_iEffect", &ItemEffectSlot::_iEffect);
    type.Field("_tValue", &ItemEffectSlot::_tValue);
    type.Field("_spritePrefix", &ItemEffectSlot::_spritePrefix);
}

void ItemEffectSlot::Init(const EffectOption& option)
{
    if (option.type == EffectType::None) {
        Owner().SetActive(false);
        return;
    }
    // Needed because slots are reused: one hidden for an earlier item must come back for this one.
    Owner().SetActive(true);
    _option = option;
    if (_iEffect) {
        // The enumerator's own name ends the sprite's name, so renaming an EffectType value breaks
        // this lookup unless the atlas follows.
        const auto* stat =
            Engine::TypeOf<EffectType>().FindEnumerator(static_cast<int>(option.type));
        _iEffect->SetSprite(AtlasSprite(_spritePrefix + stat->name));
    }
    if (_tValue)
        _tValue->SetText(option.ToValueString());
}

void EquipItemSlot::RibbonState::Describe(Engine::TypeBuilder<RibbonState>& type)
{
    type.Field("_iRibbon", &RibbonState::_iRibbon);
    type.Field("_deactiveRibbonName", &RibbonState::_deactiveRibbonName);
    type.Field("_activeRibbonName", &RibbonState::_activeRibbonName);
    type.Field("_usedRibbonName", &RibbonState::_usedRibbonName);
    type.Field("_ribbonNames", &RibbonState::_ribbonNames);
    type.Field("_deactiveRibbonColor", &RibbonState::_deactiveRibbonColor);
    type.Field("_activeRibbonColor", &RibbonState::_activeRibbonColor);
}

void EquipItemSlot::RibbonState::Init(int state) const
{
    // A state without a name leaves the ribbon as it was. With three names, states 0 to 2 are
    // drawn and 3 is ignored.
    if (!_iRibbon || state < 0 || state >= std::ssize(_ribbonNames))
        return;
    _iRibbon->SetSprite(AtlasSprite(_ribbonNames[state]));
    // Owned and in use share the active tint; their sprites alone tell them apart.
    _iRibbon->SetTint(state < 1 ? _deactiveRibbonColor : _activeRibbonColor);
}

void EquipItemSlot::Describe(Engine::TypeBuilder<EquipItemSlot>& type)
{
    type.Base<Component>();
    type.Field("_icon", &EquipItemSlot::_icon);
    type.Field("_tName", &EquipItemSlot::_tName);
    type.Field("_effectSlot", &EquipItemSlot::_effectSlot);
    type.Field("_ribbonState", &EquipItemSlot::_ribbonState);
    type.Method("OnButtonSelect", &EquipItemSlot::OnButtonSelect);
}

void EquipItemSlot::Init(Item* item)
{
    _item = item;
    UpdateUI();
}

void EquipItemSlot::UpdateUI()
{
    // A null item leaves the card's old contents in place.
    if (!_item)
        return;
    _tName->SetText(Localization::Get(_item->_nameCode));
    _icon->SetSprite(_item->_showcaseSpr);
    UpdateRibbonState();
    const std::vector<EffectOption> effects = _item->GetUpgradedEffect(0);
    for (std::size_t i = 0; i < _effectSlot.size(); ++i) {
        // The bound is tested before the element is read. With three slots and magnitudes 5 and 0,
        // the first slot shows, the second hides for its zero and the third for want of an effect.
        // Effects beyond the last slot are dropped.
        const bool isShown = i < effects.size() && effects[i].magnitude != 0;
        _effectSlot[i]->Init(isShown ? effects[i] : EffectOption::None);
    }
}

// Tells only locked from owned; state 2 has to come from an override.
void EquipItemSlot::UpdateRibbonState()
{
    _ribbonState.Init(_item && UserData::Instance()->IsItemUnlocked(_item->id) ? 1 : 0);
}

void WardrobeSlot::OnEnabled()
{
    Init(_screen->ItemAt(_index));
    Localization::OnLocalize.Add(this, &WardrobeSlot::UpdateUI);
}

void WardrobeSlot::OnDisabled()
{
    Localization::OnLocalize.RemoveAllOf(this);
}

// The base call comes back to this class through UpdateRibbonState, so mark and ribbon are renewed
// together.
void WardrobeSlot::UpdateUI()
{
    if (_item && _equippedMark)
        _equippedMark->SetActive(_screen->IsWorn(*_item));
    EquipItemSlot::UpdateUI();
}

void WardrobeSlot::UpdateRibbonState()
{
    // The page's State value is used directly as the ribbon index, so its numbering must agree
    // with the order of the ribbon names.
    if (_item)
        _ribbonState.Init(_screen->StateOf(*_item));
}

void WardrobeSlot::OnButtonSelect()
{
    _screen->OnSelectItem(_index);
    if (_playsSelectSound)
        Audio::PlayOneShot("select");
}

// The members inherited from WardrobeSlot are registered under names of this card's own, so the
// three card types use different strings for the same index and page.
void EquipChaSlot::Describe(Engine::TypeBuilder<EquipChaSlot>& type)
{
    type.Field("_chaIndex", &EquipChaSlot::_index);
    type.Field("_equippedMark", &EquipChaSlot::_equippedMark);
    type.Field("_equipCha", &EquipChaSlot::_screen);
}

void EquipGloveSlot::Describe(Engine::TypeBuilder<EquipGloveSlot>& type)
{
    type.Field("_gloveIndex", &EquipGloveSlot::_index);
    type.Field("_equippedMark", &EquipGloveSlot::_equippedMark);
    type.Field("_equipGlove", &EquipGloveSlot::_screen);
}

void EquipAccSlot::Describe(Engine::TypeBuilder<EquipAccSlot>& type)
{
    type.Field("_accIndex", &EquipAccSlot::_index);
    type.Field("_equippedMark", &EquipAccSlot::_equippedMark);
    type.Field("_equipAcc", &EquipAccSlot::_screen);
}

} // namespace OrbPackage::Climbing
