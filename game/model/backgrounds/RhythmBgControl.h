#pragma once

// The place behind a song: the rock that follows the holds, the scenery scattered beside them,
// and the ledge where the climber stands before and after.

#include "engine/scene/Component.h"
#include "framework/core/UpdatableMonobehaviour.h"
#include "framework/core/util/NumberExtensions.h"

namespace OrbPackage::Climbing {

struct HolderProperty;

/// How a piece of a song's scenery may be placed.
class RhythmPartsInfo final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<RhythmPartsInfo>& type);

    /// The radii that it keeps clear of holds, and of other pieces.
    float _safeAreaToHolder = 0;
    float _safeAreaToBgParts = 0;
    bool _useRotate = false;
    /// Degrees.
    Range _rotateRange;
    bool _useScale = false;
    Range _scaleRange;
};

/// A piece of scenery with a RhythmPartsInfo, and how often it is chosen.
struct RhythmBgPartsEntity {
    static void Describe(Engine::TypeBuilder<RhythmBgPartsEntity>& type);

    Engine::Handle<Engine::SceneObject> _obj;
    float _weight = 0;
};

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
    void TraceHolds(const RhythmStage& stage, const std::vector<HolderProperty>& notes);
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

/// The ledge on which the climber of a song stands before it, and lands after it.
class RhythmLandControl final : public Singleton<RhythmLandControl> {
public:
    static void Describe(Engine::TypeBuilder<RhythmLandControl>& type);

    void StartLand();
    /// Raises it from far below to under a body at `pos`.
    void EndLand(Engine::Vec3 pos);

private:
    Engine::Handle<Engine::SceneObject> landObj;
    /// From the climber's body, at the start and at the end.
    Engine::Vec3 offset;
    Engine::Vec3 endOffset;
};

} // namespace OrbPackage::Climbing
