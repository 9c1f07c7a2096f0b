/*
 * Looks up which character and glove each climber uses, in UserData for the player and in
 * GameState's _aiPlayer for rivals, and turns that into models in the scene. The order matters:
 * old climbers are removed, new ones instantiated and then dressed, because the dressing calls ask
 * CharComp for characters that are already placed. The variants without a CharComp look the
 * characters up first. Nothing is kept here between calls.
 */
#include "game/play/rig/ToolsCharacters.h"

#include "engine/scene/Scene.h"
#include "framework/core/util/TransformExtension.h"
#include "game/model/climb/GameState.h"
#include "game/model/items/Item.h"
#include "game/model/player/UserData.h"
#include "game/play/avatar/PlayerRivalControl.h"
#include "game/play/rig/CharComp.h"

namespace OrbPackage::Climbing {

using Engine::SceneObject;

namespace {

/// Where the player's character waits until the count.
const Engine::Vec3 WaitingPlace{0, 0, -11};

// _playerNumber counts the player too: with 4 climbers the rivals are 0, 1 and 2.
int RivalCount(const GameState& climb)
{
    return climb._playerNumber - 1;
}

// Tells rivals from the player by the PlayerRivalControl type, and destroys the avatar's parent,
// the avatar with it. DestroyNow takes effect at once, so a replacement can be placed straight
// afterwards.
void RemoveCharacters(bool ofRivals)
{
    for (const Avatar* avatar : Engine::FindComponents<Avatar>())
        if ((dynamic_cast<const PlayerRivalControl*>(avatar) != nullptr) == ofRivals)
            avatar->Owner().Parent()->DestroyNow();
}

void WearPlayerGlove(CharComp* character, const Glove* glove)
{
    if (character && glove)
        character->WearGlove(*glove, glove->_playerGloveMat);
}

void WearRivalGlove(CharComp* character, const Glove* glove)
{
    if (character && glove)
        character->WearGlove(*glove, glove->_rivalGloveMat);
}

Character* CharacterOf(const AIPlayerInfo& rival)
{
    return Item::Find<Character>(rival._charId);
}

Glove* GloveOf(const AIPlayerInfo& rival)
{
    return Item::Find<Glove>(rival._gloveID);
}

// An empty list makes no call, so the character stays as it is.
void WearRivalAccessories(CharComp* character, const AIPlayerInfo& rival)
{
    if (character && !rival._accessory.empty())
        character->AttachAccessory(rival._accessory);
}

} // namespace

Character* ToolsCharacters::SelectedChar()
{
    return Item::Find<Character>(UserData::Instance()->_character.Value());
}

Glove* ToolsCharacters::SelectedGlove()
{
    return Item::Find<Glove>(UserData::Instance()->_glove.Value());
}

Glove* ToolsCharacters::SelectedPreviewGlove()
{
    const GameState& game = *GameState::Instance();
    const int index = game._selectedItemIndex.Value();
    // With 8 gloves in the list, indices 0 to 7 are previewed; -1, 8 or another selected item type
    // falls back to the selected glove.
    const bool isPreviewed = game._selectedItemType == ItemType::Glove && index >= 0 &&
                             index < std::ssize(Item::gloveList);
    return isPreviewed ? Item::gloveList[index]->As<Glove>() : SelectedGlove();
}

Character* ToolsCharacters::RivalCharOf(int aiIndex)
{
    return CharacterOf(GameState::Instance()->_aiPlayer.at(aiIndex));
}

Glove* ToolsCharacters::RivalGloveOf(int aiIndex)
{
    return GloveOf(GameState::Instance()->_aiPlayer.at(aiIndex));
}

// The old climber must go first, or the dressing steps could find it instead of the new one.
void ToolsCharacters::ReplacePlayerChar()
{
    RemovePlayerCharOnScene();
    PlacePlayerCharOnScene();
    PlaceGloveOnPlayerCha();
    PlaceAccOnPlayerCha();
}

void ToolsCharacters::RemovePlayerCharOnScene()
{
    RemoveCharacters(false);
}

void ToolsCharacters::RemoveRivalCharOnScene()
{
    RemoveCharacters(true);
}

void ToolsCharacters::PlacePlayerCharOnScene()
{
    const Character& character = *SelectedChar();
    const bool isSong = IsRhythmic(GameState::Instance()->_gameType);
    // Without a model for this mode nothing is placed.
    if (const SceneObject* model = isSong ? character._rhythmPrefab : character._speedPrafab)
        Engine::Instantiate(model, WaitingPlace, {});
}

void ToolsCharacters::PlaceRivalCharOnScene()
{
    const GameState& climb = *GameState::Instance();
    for (int i = 0; i < RivalCount(climb); ++i) {
        const Character& character = *CharacterOf(climb._aiPlayer.at(i));
        const SceneObject* rival = Engine::Instantiate(character._rivalPrefab.Get(), {}, {});
        // The same i picks the _aiPlayer entry here and in the dressing loops, so the two have to
        // agree. The control sits on the base character object, not on the instantiated root.
        rival->Get<CharComp>()->BaseCharObj()->Get<PlayerRivalControl>()->SetRivalIndex(i);
    }
}

void ToolsCharacters::PlacePlayerShowcaseOnUI(SceneObject* anchor)
{
    const SceneObject* model = SelectedChar()->_showcasePrefab;
    // Leaves the anchor's old content standing, since clearing comes only after a model is known.
    if (!model)
        return;
    TransformExtension::Clear(anchor);
    Engine::Instantiate(model, {}, {}, anchor);
    PlaceGloveOnPlayerCha();
}

void ToolsCharacters::PlaceGloveOnPlayerCha()
{
    PlaceGloveOnPlayerCha(CharComp::GetPlayerCharComp());
}

void ToolsCharacters::PlaceGloveOnPlayerCha(CharComp* playerComp)
{
    WearPlayerGlove(playerComp, SelectedGlove());
}

void ToolsCharacters::PlaceGlovePreviewOnPlayerCha()
{
    PlaceGlovePreviewOnPlayerCha(CharComp::GetPlayerCharComp());
}

void ToolsCharacters::PlaceGlovePreviewOnPlayerCha(CharComp* playerComp)
{
    WearPlayerGlove(playerComp, SelectedPreviewGlove());
}

void ToolsCharacters::PlaceGloveOnRivalCha()
{
    const GameState& climb = *GameState::Instance();
    for (int i = 0; i < RivalCount(climb); ++i)
        WearRivalGlove(CharComp::GetRivalCharComp(i), GloveOf(climb._aiPlayer.at(i)));
}

void ToolsCharacters::PlaceGloveOnRivalCha(CharComp* rivalComp, int rivalIndex)
{
    WearRivalGlove(rivalComp, RivalGloveOf(rivalIndex));
}

void ToolsCharacters::PlaceAccOnPlayerCha()
{
    PlaceAccOnPlayerCha(CharComp::GetPlayerCharComp());
}

void ToolsCharacters::PlaceAccOnPlayerCha(CharComp* comp)
{
    if (comp)
        comp->AttachAccessory(UserData::Instance()->_accessoryList);
}

void ToolsCharacters::PlaceAccOnRivalCha()
{
    const GameState& climb = *GameState::Instance();
    for (int i = 0; i < RivalCount(climb); ++i)
        WearRivalAccessories(CharComp::GetRivalCharComp(i), climb._aiPlayer.at(i));
}

void ToolsCharacters::PlaceAccOnRivalCha(CharComp* comp, int rivalIndex)
{
    WearRivalAccessories(comp, GameState::Instance()->_aiPlayer.at(rivalIndex));
}

// Takes the outfit straight from info rather than by rival index, so it needs no entry in
// _aiPlayer.
void ToolsCharacters::UpdateAIOutfit(CharComp* playerComp, const AIPlayerInfo& info)
{
    WearRivalGlove(playerComp, GloveOf(info));
    WearRivalAccessories(playerComp, info);
}

// The copy hangs under chaTransform but binds to the bones of baseSkin, so it follows the animated
// body. gloveSkin itself keeps its material, and a null gloveMat leaves the copy with the one it
// came with.
SceneObject* ToolsCharacters::AttachGloveToCha(SceneObject* chaTransform,
                                               const Engine::SkinnedMeshRenderer& baseSkin,
                                               const Engine::SkinnedMeshRenderer& gloveSkin,
                                               Engine::Material* gloveMat)
{
    Engine::SkinnedMeshRenderer* glove = Engine::Instantiate(&gloveSkin, chaTransform);
    glove->BindToBonesOf(baseSkin);
    if (gloveMat)
        glove->SetSharedMaterial(gloveMat);
    return &glove->Owner();
}

} // namespace OrbPackage::Climbing
