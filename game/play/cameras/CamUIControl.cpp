/*
 * Moves the lobby camera's rig of three anchors between views. The moves end in MoveRig, which
 * either places the anchors at once or starts three tweens of equal length. Moves to an area or a
 * stage first look up the game type's map in the scene and turn its world position into the rig's
 * space. An area move also stores the ends of the map's line and, when its glide arrives, switches
 * on the mode in which CamPanInAreaSelect may slide the rig; moves to other views switch that mode
 * off.
 */
#include "game/play/cameras/CamUIControl.h"

#include "engine/content/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "game/model/climb/GameState.h"
#include "game/model/player/UserData.h"

namespace OrbPackage::Climbing {

using Engine::Vec3;

namespace {

// Searches the scene at each call and includes inactive maps, so the camera can aim at one that is
// still hidden. The first match wins; without one the result is null and the callers leave the
// camera alone.
const ISelectionMap* FindMap(GameType mode)
{
    for (const ISelectionMap* map :
         Engine::FindComponents<ISelectionMap>(Engine::Inactive::Include))
        if (map->MapMode() == mode)
            return map;
    return nullptr;
}

Engine::Tween Glide(Engine::Tween move)
{
    // Real time keeps the glide at its normal pace while game time is slowed or paused.
    return move.Eased(Engine::Ease::InOutSine).InRealTime();
}

} // namespace

void CamUIControl::PosData::Describe(Engine::TypeBuilder<PosData>& type)
{
    type.Field("_movePoint", &PosData::_movePoint);
    type.Field("_rotPoint", &PosData::_rotPoint);
    type.Field("_camPoint", &PosData::_camPoint);
}

void CamUIControl::Describe(Engine::TypeBuilder<CamUIControl>& type)
{
    type.Field("_moveAnchor", &CamUIControl::_moveAnchor);
    type.Field("_rotAnchor", &CamUIControl::_rotAnchor);
    type.Field("_camAnchor", &CamUIControl::_camAnchor);
    type.Field("_cam", &CamUIControl::_cam);
    type.Field("_stageSelectOffset", &CamUIControl::_stageSelectOffset);
    type.Field("_chaCenterPos", &CamUIControl::_chaCenterPos);
    type.Field("_chaSidePos", &CamUIControl::_chaSidePos);
    type.Field("_chaSideAccPos", &CamUIControl::_chaSideAccPos);
    type.Field("_rhythmSelectPos", &CamUIControl::_rhythmSelectPos);
    type.Field("_areaSelectPos", &CamUIControl::_areaSelectPos);
    type.Field("_stageSelectPos", &CamUIControl::_stageSelectPos);
    type.Field("_blankPos", &CamUIControl::_blankPos);
    type.Field("_randomBoxPos", &CamUIControl::_randomBoxPos);
    type.Field("_onlineMatchPos", &CamUIControl::_onlineMatchPos);
    type.Method("MoveToChaCenter", &CamUIControl::MoveToChaCenter);
    type.Method("MoveToChaSide", &CamUIControl::MoveToChaSide);
    type.Method("MoveToChaSideAcc", &CamUIControl::MoveToChaSideAcc);
    type.Method("MoveToStageSelect", &CamUIControl::MoveToStageSelect);
    type.Method("MoveToBlank", &CamUIControl::MoveToBlank);
    type.Method("MoveToBlankDirect", &CamUIControl::MoveToBlankDirect);
    type.Method("MoveToRandomBox", &CamUIControl::MoveToRandomBox);
    type.Method("MoveToOnlineMatch", &CamUIControl::MoveToOnlineMatch);
    type.Method("EnableCamera", &CamUIControl::EnableCamera);
    type.Method("DisableCamera", &CamUIControl::DisableCamera);
}

void CamUIControl::OnEnabled()
{
    // Restoring uses a time of 0 and so starts no tweens; the kill after it matters when restoring
    // has returned early and old glides are still running.
    RestoreCamPos();
    KillAllTween();
}

void CamUIControl::RestoreCamPos()
{
    const GameState* game = GameState::Instance();
    if (!game || !GameState::IsInMainScene() || game->_gameStartCountAfterStartup == 0)
        return;

    const UserData& record = *UserData::Instance();
    // Speed and Match return to a stage view, Infinity to its area and OnlineMatch to a fixed
    // view; any other type leaves the rig in place.
    if (game->_gameType == GameType::Speed)
        MoveToSpeedStageSlot(record._recentSpeedAreaIndex.Value(), 0);
    else if (game->_gameType == GameType::Match)
        MoveToMatchStageSlot(record._recentMatchAreaIndex.Value(), 0);
    else if (game->_gameType == GameType::Infinity)
        MoveToInfinityAreaSlot(record._recentInfinityAreaIndex.Value(), 0);
    else if (game->_gameType == GameType::OnlineMatch)
        MoveToPos(_onlineMatchPos, 0);
}

void CamUIControl::MoveToSpeedAreaSlot(int num)
{
    MoveToArea(GameType::Speed, num, _areaSelectPos, MoveSeconds);
}

void CamUIControl::MoveToMatchAreaSlot(int num, float time)
{
    MoveToArea(GameType::Match, num, _areaSelectPos, time);
}

void CamUIControl::MoveToInfinityAreaSlot(int num, float time)
{
    MoveToArea(GameType::Infinity, num, _areaSelectPos, time);
}

void CamUIControl::MoveToRhythmAreaSlot(int num, float time)
{
    MoveToArea(GameType::Rhythm, num, _rhythmSelectPos, time);
}

void CamUIControl::MoveToSpeedStageSlot(int num, float time)
{
    MoveToStage(GameType::Speed, num, time);
}

void CamUIControl::MoveToMatchStageSlot(int num, float time)
{
    MoveToStage(GameType::Match, num, time);
}

void CamUIControl::MoveToArea(GameType mode, int num, const PosData& pos, float time)
{
    if (const ISelectionMap* map = FindMap(mode)) {
        _areaStartPos = map->CamStartPos();
        _areaEndPos = map->CamEndPos();
        MoveToAreaPos(map->GetAreaPos(num), pos, time);
    }
}

void CamUIControl::MoveToStage(GameType mode, int num, float time)
{
    if (const ISelectionMap* map = FindMap(mode))
        MoveToStagePos(map->GetAreaPos(num) + _stageSelectOffset, _stageSelectPos, time);
}

void CamUIControl::MoveToPos(const PosData& pos, float time)
{
    // Panning is switched off before the glide, as CamPanInAreaSelect would otherwise set the same
    // anchor that the tween moves.
    _isAreaSelectMode = false;
    MoveRig(pos._movePoint->LocalPosition(), pos, time);
}

void CamUIControl::MoveToAreaPos(Vec3 position, const PosData& pos, float time)
{
    MoveRig(ToRigSpace(position), pos, time);
    // The callback has to be attached after MoveRig, which replaces `_camTween`. One callback is
    // enough, since the three tweens take the same time.
    _camTween.OnComplete([this] { SetAreaSelectMode(); });
}

void CamUIControl::MoveToStagePos(Vec3 position, const PosData& pos, float time)
{
    _isAreaSelectMode = false;
    MoveRig(ToRigSpace(position), pos, time);
}

void CamUIControl::MoveRig(Vec3 localPosition, const PosData& pos, float time)
{
    // Needed for immediate moves too: a tween left running would pull the anchors away again.
    KillAllTween();
    if (time <= 0) {
        _moveAnchor->SetLocalPosition(localPosition);
        _rotAnchor->SetLocalRotation(pos._rotPoint->LocalRotation());
        _camAnchor->SetLocalPosition(pos._camPoint->LocalPosition());
        return;
    }
    _moveTween = Glide(Engine::Tweens::MoveLocal(_moveAnchor, localPosition, time));
    _rotTween = Glide(Engine::Tweens::RotateLocal(_rotAnchor, pos._rotPoint->LocalEuler(), time));
    _camTween = Glide(Engine::Tweens::MoveLocal(_camAnchor, pos._camPoint->LocalPosition(), time));
}

Vec3 CamUIControl::ToRigSpace(Vec3 position) const
{
    // Maps give places in the world, while MoveRig sets local ones; without a parent the two are
    // the same.
    const Engine::SceneObject* parent = _moveAnchor->Parent();
    return parent ? parent->PointToLocal(position) : position;
}

void CamUIControl::CamPanInAreaSelect(float lerp)
{
    // Works in the world, like the map's ends, so no conversion is needed. With ends at x 0 and
    // 40, a `lerp` of 0.25 puts the anchor at x 10.
    if (_isAreaSelectMode)
        _moveAnchor->SetPosition(Engine::Lerp(_areaStartPos, _areaEndPos, lerp));
}

void CamUIControl::SwitchCamera(bool isOn)
{
    _cam->SetEnabled(isOn);
    _cam->Owner().SetActive(isOn);
}

void CamUIControl::KillAllTween()
{
    _moveTween.Kill();
    _rotTween.Kill();
    _camTween.Kill();
}

} // namespace OrbPackage::Climbing
