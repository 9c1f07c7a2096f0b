#pragma once

#include "engine/base/Math.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "framework/core/UpdatableMonobehaviour.h"
#include "game/model/GameType.h"

namespace OrbPackage::Climbing {

/// The lobby's camera: a rig of a place, a rotation and an offset that glides, in real time,
/// between named views and along the maps of areas. A move to a map that the scene lacks does
/// nothing.
class CamUIControl final : public Singleton<CamUIControl> {
public:
    static constexpr float MoveSeconds = 0.3f;

    /// A view, given by the local placements of three objects.
    struct PosData {
        static void Describe(Engine::TypeBuilder<PosData>& type);

        Engine::Handle<Engine::SceneObject> _movePoint;
        Engine::Handle<Engine::SceneObject> _rotPoint;
        Engine::Handle<Engine::SceneObject> _camPoint;
    };

    static void Describe(Engine::TypeBuilder<CamUIControl>& type);

    void MoveToChaCenter() { MoveToPos(_chaCenterPos, MoveSeconds); }
    void MoveToChaSide() { MoveToPos(_chaSidePos, MoveSeconds); }
    void MoveToChaSideAcc() { MoveToPos(_chaSideAccPos, MoveSeconds); }
    void MoveToStageSelect() { MoveToPos(_areaSelectPos, MoveSeconds); }
    void MoveToBlank() { MoveToPos(_blankPos, MoveSeconds); }
    void MoveToBlankDirect() { MoveToPos(_blankPos, 0); }
    void MoveToRandomBox() { MoveToPos(_randomBoxPos, MoveSeconds); }
    void MoveToOnlineMatch() { MoveToPos(_onlineMatchPos, MoveSeconds); }

    void MoveToSpeedAreaSlot(int num);
    void MoveToMatchAreaSlot(int num, float time);
    void MoveToInfinityAreaSlot(int num, float time);
    void MoveToRhythmAreaSlot(int num, float time);
    void MoveToSpeedStageSlot(int num, float time);
    void MoveToMatchStageSlot(int num, float time);

    /// A time of 0 moves at once.
    void MoveToPos(const PosData& pos, float time);
    /// Panning begins when a timed move has arrived.
    void MoveToAreaPos(Engine::Vec3 position, const PosData& pos, float time);
    void MoveToStagePos(Engine::Vec3 position, const PosData& pos, float time);

    void SetAreaSelectMode() { _isAreaSelectMode = true; }
    /// From 0 at the map's first area to 1 at its last.
    void CamPanInAreaSelect(float lerp);
    void EnableCamera() { SwitchCamera(true); }
    void DisableCamera() { SwitchCamera(false); }
    /// Back in the lobby after a climb, shows the place where it was chosen.
    void RestoreCamPos();
    void KillAllTween();

    Engine::Handle<Engine::Camera> _cam;

private:
    void OnEnabled() override;

    void MoveToArea(GameType mode, int num, const PosData& pos, float time);
    void MoveToStage(GameType mode, int num, float time);
    void MoveRig(Engine::Vec3 localPosition, const PosData& pos, float time);
    Engine::Vec3 ToRigSpace(Engine::Vec3 position) const;
    void SwitchCamera(bool isOn);

    Engine::Handle<Engine::SceneObject> _moveAnchor;
    Engine::Handle<Engine::SceneObject> _rotAnchor;
    Engine::Handle<Engine::SceneObject> _camAnchor;
    /// From an area's place to that of its stages.
    Engine::Vec3 _stageSelectOffset;
    PosData _chaCenterPos;
    PosData _chaSidePos;
    PosData _chaSideAccPos;
    PosData _rhythmSelectPos;
    PosData _areaSelectPos;
    PosData _stageSelectPos;
    PosData _blankPos;
    PosData _randomBoxPos;
    PosData _onlineMatchPos;

    bool _isAreaSelectMode = false;
    Engine::Vec3 _areaStartPos;
    Engine::Vec3 _areaEndPos;
    Engine::Tween _moveTween;
    Engine::Tween _rotTween;
    Engine::Tween _camTween;
};

/// A mode's map of areas in the lobby, as the menu camera sees it. Places are in the world.
class ISelectionMap {
public:
    virtual GameType MapMode() const = 0;
    virtual Engine::Vec3 GetAreaPos(int num) const = 0;
    /// The ends of the line along which the camera pans.
    virtual Engine::Vec3 CamStartPos() const = 0;
    virtual Engine::Vec3 CamEndPos() const = 0;

protected:
    virtual ~ISelectionMap() = default;
};

} // namespace OrbPackage::Climbing
