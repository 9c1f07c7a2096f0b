#pragma once

namespace Engine {
class Material;
class SceneObject;
class SkinnedMeshRenderer;
} // namespace Engine

namespace OrbPackage::Climbing {

class Character;
class CharComp;
class Glove;
struct AIPlayerInfo;

/// Which character and glove the player and the rivals wear, and putting their climbers into the
/// scene dressed with glove and accessories. Rivals are counted from 0.
namespace ToolsCharacters {

/// Each of these five is null when its id names another kind of item.
Character* SelectedChar();
Glove* SelectedGlove();
Glove* SelectedPreviewGlove();
Character* RivalCharOf(int aiIndex);
Glove* RivalGloveOf(int aiIndex);

/// Leaves the scene with one climber of the player's, dressed and fit for the mode.
void ReplacePlayerChar();
void RemovePlayerCharOnScene();
void PlacePlayerCharOnScene();
void RemoveRivalCharOnScene();
void PlaceRivalCharOnScene();
void PlacePlayerShowcaseOnUI(Engine::SceneObject* anchor);

/// Without a character these dress the player's climber, or every rival; a null one is skipped.
void PlaceGloveOnPlayerCha();
void PlaceGloveOnPlayerCha(CharComp* playerComp);
void PlaceGlovePreviewOnPlayerCha();
void PlaceGlovePreviewOnPlayerCha(CharComp* playerComp);
void PlaceGloveOnRivalCha();
void PlaceGloveOnRivalCha(CharComp* rivalComp, int rivalIndex);
void PlaceAccOnPlayerCha();
void PlaceAccOnPlayerCha(CharComp* comp);
void PlaceAccOnRivalCha();
void PlaceAccOnRivalCha(CharComp* comp, int rivalIndex);
/// Dresses any character as that opponent.
void UpdateAIOutfit(CharComp* playerComp, const AIPlayerInfo& info);
/// A copy of `gloveSkin` under `chaTransform` that moves with the bones of `baseSkin`.
Engine::SceneObject* AttachGloveToCha(Engine::SceneObject* chaTransform,
                                      const Engine::SkinnedMeshRenderer& baseSkin,
                                      const Engine::SkinnedMeshRenderer& gloveSkin,
                                      Engine::Material* gloveMat);

} // namespace ToolsCharacters

} // namespace OrbPackage::Climbing
