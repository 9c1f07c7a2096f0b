#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/core/UpdatableMonobehaviour.h"
#include "game/model/areas/Area.h"
#include "game/play/cameras/CamUIControl.h"

#include <vector>

namespace OrbPackage::Climbing {

/// A mode's map of areas in the lobby: one marker for each area of the mode, in list order, and a
/// marker for the next, still locked area. Markers drop from 10 units above into their rest places
/// when the player chooses an area, and fly back up, all but the chosen one, when a stage is
/// chosen.
///
/// The rest places, `_areaPosCache`, lie evenly on a line, so that a fraction along the line from
/// the first to the last names an area; the menu camera pans along it and the pickers' slots
/// follow the markers. The set-up verbs of PMControl switch the maps; without a GameState (a scene
/// opened on its own) a map stays as authored.
class AreaMap : public Engine::Component, public ISelectionMap {
public:
    static constexpr float MoveSeconds = 0.3f;
    static constexpr float AwayHeight = 10;

    /// The map of a mode in the loaded scenes, or null.
    static AreaMap* OfMode(GameType mode);

    Engine::Vec3 GetAreaPos(int index) const override;
    Engine::Vec3 CamStartPos() const override { return _areaPosCache.front(); }
    Engine::Vec3 CamEndPos() const override { return _areaPosCache.back(); }

    void EnableArea() { _anchor->SetActive(true); }
    void DisableArea() { _anchor->SetActive(false); }
    /// The available markers drop into place and the selected one is marked.
    void ActiveAvailableArea();
    /// Every marker but the selected one flies away.
    void DeactiveUnselectedArea();
    /// The selected marker plays "active"; the others "deactive", unless they are held at "fix".
    void SelectMarkAppear(int selectIndex);
    void KillAllAreaTween();
    void LeftSelectedAreaAndRemoveOthers() {}

    /// Fills `_areaPosCache` from where the markers stand now. An authoring aid.
    void GrabPositionCache();

    /// The mode's selected area, or its highest available one while none is selected.
    int SelectedOrHighest() const;

    /// For checking the authored map: markers, and the rest places kept for them.
    int AreaCount() const { return static_cast<int>(_areaPos.size()); }
    const std::vector<Engine::Vec3>& RestPositions() const { return _areaPosCache; }
    Engine::Vec3 MarkerPosition(int index) const { return _areaPos.at(index)->Position(); }

protected:
    template <class T>
    static void DescribeFields(Engine::TypeBuilder<T>& type)
    {
        type.Field("_anchor", &AreaMap::_anchor);
        type.Field("_areaPos", &AreaMap::_areaPos);
        type.Field("_lockedArea", &AreaMap::_lockedArea);
        type.Field("_areaPosCache", &AreaMap::_areaPosCache);
        type.Method("GrabPositionCache", &AreaMap::GrabPositionCache);
    }

    void OnCreated() override;
    void OnEnabled() override;

private:
    Engine::Vec3 AwayPos(int index) const;
    /// Areas beyond the markers, which only test content adds, have no place on the map.
    void PlaceAtRest(int index);
    void MoveMarker(Engine::Tween& tween, Engine::SceneObject& marker, Engine::Vec3 to);
    /// Shows the locked marker above the highest available area, moved in or away.
    void PlaceLockedMarker(int highest, bool isIn);

    Engine::Handle<Engine::SceneObject> _anchor;
    std::vector<Engine::Handle<Engine::SceneObject>> _areaPos;
    Engine::Handle<Engine::SceneObject> _lockedArea;
    std::vector<Engine::Vec3> _areaPosCache;

    std::vector<Engine::Tween> _areaTween;
    Engine::Tween _lockedAreaTween;
};

/// A map whose chosen area also shows its stages: a stage anchor that pops up over the area with
/// one marker per stage, each in the area's own mesh once the stage is open.
class StageMap : public AreaMap {
public:
    Engine::Vec3 GetStagePos(int index) const;
    int StageCount() const { return static_cast<int>(_stagePos.size()); }

    void EnableStage();
    void DisableStage();

protected:
    template <class T>
    static void DescribeFields(Engine::TypeBuilder<T>& type)
    {
        AreaMap::DescribeFields(type);
        type.Field("_stagePos", &StageMap::_stagePos);
        type.Field("_aStageAnchor", &StageMap::_aStageAnchor);
        type.Field("_stageDeactiveMesh", &StageMap::_stageDeactiveMesh);
    }

    /// The mesh of the opened stages of an area of this map's mode.
    virtual Engine::Mesh* StagePlaceMesh(Area& area) const = 0;

private:
    std::vector<Engine::Handle<Engine::SceneObject>> _stagePos;
    Engine::Handle<Engine::SceneObject> _aStageAnchor;
    Engine::Handle<Engine::Mesh> _stageDeactiveMesh;
};

class SpeedStageObj final : public Singleton<SpeedStageObj, StageMap> {
public:
    static void Describe(Engine::TypeBuilder<SpeedStageObj>& type);
    GameType MapMode() const override { return GameType::Speed; }

private:
    Engine::Mesh* StagePlaceMesh(Area& area) const override;
};

class MatchStageObj final : public Singleton<MatchStageObj, StageMap> {
public:
    static void Describe(Engine::TypeBuilder<MatchStageObj>& type);
    GameType MapMode() const override { return GameType::Match; }

private:
    Engine::Mesh* StagePlaceMesh(Area& area) const override;
};

class InfinityStageObj final : public Singleton<InfinityStageObj, AreaMap> {
public:
    static void Describe(Engine::TypeBuilder<InfinityStageObj>& type);
    GameType MapMode() const override { return GameType::Infinity; }
};

/// The songs' map: a marker for each song of the rhythm category that the lobby shows, with the
/// song's cover, in a row that the menu camera follows. A locked song's marker shows its locked
/// page; the markers neither drop nor fly away.
///
/// The markers stand in one of the places of the climbs, `_scenery`. The lobby holds no place of
/// its own, so the map reads it when first shown, as the climbs do theirs: the lobby lets it go
/// again on coming back from the next climb.
class RhythmStageObj final : public Singleton<RhythmStageObj>, public ISelectionMap {
public:
    static void Describe(Engine::TypeBuilder<RhythmStageObj>& type);

    static constexpr int UnlockedPage = 0;
    static constexpr int LockedPage = 1;

    GameType MapMode() const override { return GameType::Rhythm; }
    Engine::Vec3 GetAreaPos(int index) const override;
    Engine::Vec3 CamStartPos() const override { return _areaPosCache.front(); }
    Engine::Vec3 CamEndPos() const override { return _areaPosCache.back(); }

    void EnableArea();
    void DisableArea() { _anchor->SetActive(false); }
    void ActiveAvailableArea();
    void SelectMarkAppear(int selectIndex);
    void LeftSelectedAreaAndRemoveOthers() {}
    /// After the category changes: its markers, their covers and the selection.
    void Refresh();
    void ActiveOnlyCategoryArea();
    void InitCoverSprite();

private:
    void OnEnabled() override;
    void ShowScenery();

    Engine::Handle<Engine::SceneObject> _anchor;
    std::vector<Engine::Handle<Engine::SceneObject>> _areaPos;
    std::vector<Engine::Handle<Engine::SpriteRenderer>> _spriteCover;
    std::vector<Engine::Vec3> _areaPosCache;
    /// The template of the place, and where a copy of it stands.
    std::string _scenery;
    Engine::Handle<Engine::SceneObject> _sceneryAnchor;
};

} // namespace OrbPackage::Climbing
