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
struct ToolsCharacters {
    /// Each of these five is null when its id names another kind of item.
    static Character* SelectedChar();
    static Glove* SelectedGlove();
    static Glove* SelectedPreviewGlove();
    static Character* RivalCharOf(int aiIndex);
    static Glove* RivalGloveOf(int aiIndex);

    /// Leaves the scene with one climber of the player's, dressed and fit for the mode.
    static void ReplacePlayerChar();
    static void RemovePlayerCharOnScene();
    static void PlacePlayerCharOnScene();
    static void RemoveRivalCharOnScene();
    static void PlaceRivalCharOnScene();
    static void PlacePlayerShowcaseOnUI(Engine::SceneObject* anchor);

    /// Without a character these dress the player's climber, or every rival; a null one is skipped.
    static void PlaceGloveOnPlayerCha();
    static void PlaceGloveOnPlayerCha(CharComp* playerComp);
    static void PlaceGlovePreviewOnPlayerCha();
    static void PlaceGlovePreviewOnPlayerCha(CharComp* playerComp);
    static void PlaceGloveOnRivalCha();
    static void PlaceGloveOnRivalCha(CharComp* rivalComp, int rivalIndex);
    static void PlaceAccOnPlayerCha();
    static void PlaceAccOnPlayerCha(CharComp* comp);
    static void PlaceAccOnRivalCha();
    static void PlaceAccOnRivalCha(CharComp* comp, int rivalIndex);
    /// Dresses any character as that opponent.
    static void UpdateAIOutfit(CharComp* playerComp, const AIPlayerInfo& info);
    /// A copy of `gloveSkin` under `chaTransform` that moves with the bones of `baseSkin`.
    static Engine::SceneObject* AttachGloveToCha(Engine::SceneObject* chaTransform,
                                                 const Engine::SkinnedMeshRenderer& baseSkin,
                                                 const Engine::SkinnedMeshRenderer& gloveSkin,
                                                 Engine::Material* gloveMat);
};

} // namespace OrbPackage::Climbing
