#pragma once

#include "framework/core/UpdatableMonobehaviour.h"
#include "game/model/backgrounds/RhythmPartsInfo.h"

namespace OrbPackage::Climbing {

struct RhythmStage;

/// The rock behind a song, whose holds wander in any direction: a grid of cells that jumps along
/// with the camera, and pieces of scenery scattered beside the holds' path.
class RhythmBgControl final : public UpdatableMonobehaviour {
public:
    static void Describe(Engine::TypeBuilder<RhythmBgControl>& type);

    void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime,
                  float currentRealTime) override;
    /// Lets the objects tagged "SceneAnim" move, which stand still until the music starts.
    void StartSceneAnim();
    /// Authoring aid: lays the pieces anew with `_testPartsRandomSeed`.
    void GeneratePartsNyManualRandSeed() { GenerateParts(_testPartsRandomSeed); }

    /// For the lines between holds.
    static inline Engine::Color holderLineColor;

private:
    void DoOnEnable() override;
    void TraceHolds(const RhythmStage& stage);
    /// Seed 0 gives another layout each time.
    void GenerateParts(int seed);
    void PlacePartNear(Engine::Vec2 hold, const RhythmBgPartsEntity& part);
    bool IsClear(Engine::Vec2 place, float holdRadius, float partRadius) const;

    Engine::Handle<Engine::SceneObject> _anchor;
    Engine::Vec2 _bgTileSize;
    Engine::Handle<Engine::SceneObject> _partsAnchor;
    std::vector<RhythmBgPartsEntity> _parts;
    /// Holds from one piece to the next.
    Range _partsInterval;
    int _testPartsRandomSeed = 0;
    Engine::Color _holderLineColor;
    /// The main camera, unless authored.
    Engine::Handle<Engine::SceneObject> _cam;

    std::vector<Engine::Vec2> _holderPos;
    std::vector<RhythmBgPartsEntity> _partsList;
};

} // namespace OrbPackage::Climbing
