/*
 * Works out climbing stats from the items a player has equipped or selected. Each stat starts at
 * its standard value in PrefClimb, and the matching effect options of the given items add to it.
 * The equipped snapshot uses the worn character and glove, while the selected one swaps a single
 * slot for the item picked on screen.
 */
#include "game/model/climb/GameState.h"

#include "game/model/climb/PrefClimb.h"
#include "game/model/player/PlayerState.h"
#include "game/model/player/UserData.h"

namespace OrbPackage::Climbing {

namespace {

constexpr float WeakestStrength = 0.5f;

const Item* EquippedCharacter()
{
    return Item::Find(UserData::Instance()->_character.Value());
}

const Item* EquippedGlove()
{
    return Item::Find(UserData::Instance()->_glove.Value());
}

} // namespace

float GameState::GetPlayerPowState() const
{
    // Measures strength from a floor of 0.5, so a final strength of 2 gives 1.5 and one below the
    // floor gives a negative number.
    return PlayerState::Main->GetFinalStat(EffectType::Strength) - WeakestStrength;
}

// Bonuses do not compound, because each option is adjusted against the standard and not the
// running result. With a standard of 2 and two options worth 0.5 each, the stat is 3.
float GameState::GetEffectMagnitude(std::span<const Item* const> items, EffectType type)
{
    const float standard = PrefClimb::Instance()->GetStandardStat(type);
    float result = standard;
    for (const Item* item : items) {
        // A null entry adds nothing, so a span of nulls yields the plain standard.
        if (!item)
            continue;
        for (const EffectOption& effect : item->GetUpgradedEffect())
            if (effect.type == type)
                result += effect.GetAdjustMagnitude(standard);
    }
    return result;
}

EffectStruct GameState::GetEffectStruct(std::span<const Item* const> items)
{
    return {
        .strength = GetEffectMagnitude(items, EffectType::Strength),
        .lengthOfStunTime = GetEffectMagnitude(items, EffectType::LengthOfStunTime),
        .resistToShock = GetEffectMagnitude(items, EffectType::ResistToShock),
        .lengthOfFeverTime = GetEffectMagnitude(items, EffectType::LengthOfFeverTime),
        .ratioOfCoin = GetEffectMagnitude(items, EffectType::RatioOfCoin),
        .ratioOfTrophy = GetEffectMagnitude(items, EffectType::RatioOfTrophy),
        .ratioOfScore = GetEffectMagnitude(items, EffectType::RatioOfScore),
        .itemSlot = GetEffectMagnitude(items, EffectType::ItemSlot),
    };
}

void GameState::SnapEffectStructOfEquippedItem()
{
    _equippedItemEffect = GetEffectStruct(std::array{EquippedCharacter(), EquippedGlove()});
}

void GameState::SnapEffectStructOfSelectedItem()
{
    // Both slots begin with the worn items, so the slot that is not being browsed still counts
    // towards the result.
    const Item* character = EquippedCharacter();
    const Item* glove = EquippedGlove();
    if (_selectedItemType == ItemType::Character)
        character = Item::characterList.at(_selectedItemIndex.Value());
    if (_selectedItemType == ItemType::Glove)
        glove = Item::gloveList.at(_selectedItemIndex.Value());
    _selectedItemEffect = GetEffectStruct(std::array{character, glove});
}

} // namespace OrbPackage::Climbing
