/*
 * Builds the backdrop of a song and keeps it around the camera. On enable, TraceHolds replays the
 * swing over the notes to learn where the holds will be, and GenerateParts then scatters scenery
 * beside them, with PlacePartNear trying places and IsClear judging them. Scene animations are
 * held at speed 0 until StartSceneAnim. On each update the tile anchor snaps to the grid cell
 * nearest to the camera. RhythmLandControl separately places the land at the start and the end.
 */
#include "game/model/backgrounds/RhythmBgControl.h"

#include "engine/anim/Animator.h"
#include "engine/content/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "framework/core/util/NumberExtensions.h"
#include "framework/core/util/TransformExtension.h"
#include "framework/core/util/Utility.h"
#include "game/model/climb/GameState.h"
#include "game/model/player/PlayerState.h"
#include "game/model/rhythm/SwingStageBuilder.h"

namespace OrbPackage::Climbing {

void RhythmPartsInfo::Describe(Engine::TypeBuilder<RhythmPartsInfo>& type)
{
    type.Field("_safeAreaToHolder", &RhythmPartsInfo::_safeAreaToHolder);
    type.Field("_safeAreaToBgParts", &RhythmPartsInfo::_safeAreaToBgParts);
    type.Field("_useRotate", &RhythmPartsInfo::_useRotate);
    type.Field("_rotateRange", &RhythmPartsInfo::_rotateRange);
    type.Field("_useScale", &RhythmPartsInfo::_useScale);
    type.Field("_scaleRange", &RhythmPartsInfo::_scaleRange);
}

void RhythmBgPartsEntity::Describe(Engine::TypeBuilder<RhythmBgPartsEntity>& type)
{
    type.Field("_obj", &RhythmBgPartsEntity::_obj);
    type.Field("_weight", &RhythmBgPartsEntity::_weight);
}

namespace {

/// No scenery stands by this many holds at either end of the song.
constexpr int BareHolds = 5;
// Bounds the search, since a crowded spot may have no clear place at all.
constexpr int PlacingAttempts = 50;

void SetSceneAnimSpeed(float speed)
{
    for (Engine::SceneObject* object : Engine::FindObjectsTagged("SceneAnim"))
        if (auto* animator = object->Get<Engine::Animator>())
            animator->SetSpeed(speed);
}

} // namespace

void RhythmBgControl::Describe(Engine::TypeBuilder<RhythmBgControl>& type)
{
    type.Field("_anchor", &RhythmBgControl::_anchor);
    type.Field("_bgTileSize", &RhythmBgControl::_bgTileSize);
    type.Field("_partsAnchor", &RhythmBgControl::_partsAnchor);
    type.Field("_parts", &RhythmBgControl::_parts);
    type.Field("_partsInterval", &RhythmBgControl::_partsInterval);
    type.Field("_testPartsRandomSeed", &RhythmBgControl::_testPartsRandomSeed);
    type.Field("_holderLineColor", &RhythmBgControl::_holderLineColor);
    type.Field("_cam", &RhythmBgControl::_cam);
    type.Method("GeneratePartsNyManualRandSeed", &RhythmBgControl::GeneratePartsNyManualRandSeed);
}

void RhythmBgControl::OnUpdate(float /*deltaTime*/, float /*smoothDeltaTime*/,
                               float /*currentTime*/, float /*currentRealTime*/)
{
    if (!_cam && Engine::Camera::Main())
        _cam = &Engine::Camera::Main()->Owner();
    if (!_cam)
        return;
    // The anchor moves by whole tiles, so the pattern does not appear to slide: with tiles of 10,
    // a camera at 26 gives cell 3 and an anchor at 30.
    const Engine::Vec2 cell = glm::roundEven(Engine::Vec2(_cam->Position()) / _bgTileSize);
    _anchor->SetLocalPosition({cell * _bgTileSize, 0});
}

void RhythmBgControl::StartSceneAnim()
{
    SetSceneAnimSpeed(1);
}

void RhythmBgControl::DoOnEnable()
{
    const GameState* climb = GameState::Instance();
    if (!climb)
        return;
    holderLineColor = _holderLineColor;
    _anchor->SetLocalPosition({});

    const bool isOwnSong = climb->_gameType == GameType::MyMusic;
    if (const auto& stage = isOwnSong ? climb->_myMusicStage : climb->_rhythmStage) {
        // Must come before GenerateParts, which reads the traced positions.
        TraceHolds(*stage, climb->_notes);
        // Seed 0 leaves the shared generator as it is, so a player's own song has no fixed
        // scenery.
        GenerateParts(isOwnSong ? 0 : stage->_bgPartsRandSeed);
    }
    SetSceneAnimSpeed(0);
}

void RhythmBgControl::TraceHolds(const RhythmStage& stage, const std::vector<HolderProperty>& notes)
{
    // Cleared before the early return, so that a failed trace leaves no holds of an earlier song
    // behind.
    _holderPos.clear();
    const auto* builder = Engine::FindComponent<ISwingBuilder>();
    if (notes.empty() || !builder)
        return;

    SwingPath path(stage, builder->HandDist());
    // A leading entry that is not a note sets where the path starts; the loop below then passes
    // over it.
    if (!notes.front().IsNote())
        path.StartAt(notes.front());
    // `count` is the 1-based number of an entry, rests included, because the path takes its timing
    // from it. Notes that the path does not reach leave no position.
    for (int count = 1; count <= std::ssize(notes); ++count) {
        const HolderProperty& note = notes[count - 1];
        if (note.IsNote() && path.Reaches(count)) {
            path.SwingTo(note, count);
            _holderPos.push_back(path.Position());
        }
    }
}

void RhythmBgControl::GenerateParts(int seed)
{
    if (_parts.empty())
        return;
    Engine::Random& random = Engine::Random::Shared();
    // A chart's seed fixes its scenery. The shared generator is put back at the end, so that the
    // seed does not also fix the draws that follow elsewhere.
    const Engine::Random saved = random;
    if (seed != 0)
        random.Seed(seed);

    _partsList.clear();
    TransformExtension::Clear(_partsAnchor);
    std::vector<float> weights;
    weights.reserve(_parts.size());
    for (const RhythmBgPartsEntity& part : _parts)
        weights.push_back(part._weight);

    // With 20 holds, parts may stand by holds 5 to 14; interval picks of 2.3 round up to 3 and
    // give 5, 8, 11 and 14. The signed size matters: for 3 holds the limit is -2 and the loop does
    // not run. The step of at least 1 keeps a pick of 0 from looping forever.
    for (int hold = BareHolds; hold < std::ssize(_holderPos) - BareHolds;
         hold += std::max(1, Engine::CeilToInt(_partsInterval.PickFloat())))
        PlacePartNear(_holderPos[hold], _parts[Utility::GetRandSelect(weights)]);

    if (seed != 0)
        random = saved;
}

void RhythmBgControl::PlacePartNear(Engine::Vec2 hold, const RhythmBgPartsEntity& part)
{
    // Every part's object must carry a RhythmPartsInfo, as it is used unchecked here and in
    // IsClear.
    const RhythmPartsInfo& info = *part._obj->Get<RhythmPartsInfo>();
    const float scale = info._useScale ? info._scaleRange.PickFloat() : 1;
    // The scale is picked once, before the search, because the distances depend on it: a scale of
    // 1.5 and a safe area of 4 keep the part 6 away from its hold.
    const float holdRadius = scale * info._safeAreaToHolder;

    for (int attempt = 0; attempt < PlacingAttempts; ++attempt) {
        // Each attempt tries another angle on the circle around the hold. If all fail, this hold
        // goes without a part.
        const Engine::Vec2 place =
            hold + FloatExtension::Deg2Vector2(FloatExtension::PickRand(360)) * holdRadius;
        if (!IsClear(place, holdRadius, scale * info._safeAreaToBgParts))
            continue;

        Engine::SceneObject* placed = Engine::Instantiate(part._obj, _partsAnchor);
        placed->SetLocalPosition({place, 0});
        // Rotation and scale add to what the part was authored with instead of replacing it.
        if (info._useRotate)
            placed->SetLocalEuler(placed->LocalEuler() +
                                  Engine::Axis::Forward * info._rotateRange.PickFloat());
        placed->SetLocalScale(placed->LocalScale() * scale);
        // Stores the placed copy, not the template, since IsClear measures from its position.
        _partsList.push_back({placed, part._weight});
        return;
    }
}

bool RhythmBgControl::IsClear(Engine::Vec2 place, float holdRadius, float partRadius) const
{
    const auto isTooNearHold = [&](Engine::Vec2 hold) {
        // Strictly less, so that a place exactly at `holdRadius` from its own hold can pass.
        return glm::dot(hold - place, hold - place) < holdRadius * holdRadius;
    };
    const auto isTooNearPart = [&](const RhythmBgPartsEntity& other) {
        // The two radii add up: parts with 2 and 3 must be at least 5 apart.
        return glm::distance(Engine::Vec2(other._obj->LocalPosition()), place) <
               other._obj->Get<RhythmPartsInfo>()->_safeAreaToBgParts + partRadius;
    };
    return std::ranges::none_of(_holderPos, isTooNearHold) &&
           std::ranges::none_of(_partsList, isTooNearPart);
}

namespace {

constexpr float RiseDistance = 10;
constexpr float RiseSeconds = 1;

} // namespace

void RhythmLandControl::Describe(Engine::TypeBuilder<RhythmLandControl>& type)
{
    type.Field("landObj", &RhythmLandControl::landObj);
    type.Field("offset", &RhythmLandControl::offset);
    type.Field("endOffset", &RhythmLandControl::endOffset);
}

void RhythmLandControl::StartLand()
{
    // Needs the main player's body to exist already.
    landObj->SetPosition(PlayerState::Main->Body()->Position() + offset);
}

void RhythmLandControl::EndLand(Engine::Vec3 pos)
{
    const Engine::Vec3 target = pos + endOffset;
    // Starts straight below the target, so that only the height has to be animated: for a target
    // at 42 the land rises from 32.
    landObj->SetPosition(target - Engine::Axis::Up * RiseDistance);
    Engine::Tweens::Move(landObj, Engine::Coordinate::Y, target.y, RiseSeconds);
}

} // namespace OrbPackage::Climbing
