/*
 * Drives the lobby's map markers from the player's progress and the current selection. Creating an
 * area map lifts its markers above their rest places, and enabling it kills running tweens, drops
 * the markers in and then plays the selection states. Choosing a stage reverses this for the
 * unselected markers, while the stage anchor is moved over the chosen area and its markers get
 * their meshes. Tween handles are kept for each marker, so a new move can stop the last one. The
 * song map shares the line arithmetic and the animator states but has no tweens.
 */
#include "game/screens/lobby/maps/StageMaps.h"

#include "engine/anim/Animator.h"
#include "engine/content/Content.h"
#include "engine/content/TypeBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/core/util/TransformExtension.h"
#include "framework/ui/tabs/TabSelect.h"
#include "game/model/areas/AreaMatch.h"
#include "game/model/areas/AreaRhythm.h"
#include "game/model/areas/AreaSpeed.h"
#include "game/model/climb/GameState.h"
#include "game/model/player/UserData.h"
#include "game/screens/lobby/Choosing.h"

namespace OrbPackage::Climbing {

using Engine::Vec3;

namespace {

/// The point at `index` of `count` markers spread evenly from the first rest place to the last.
Vec3 PointOnLine(const std::vector<Vec3>& rest, int index, int count)
{
    // At least 1, so that a single marker divides 0 by 1 and not by 0. With five markers, index 2
    // gives 2 / 4, the middle of the line. `rest` must not be empty.
    const float last = static_cast<float>(std::max(count - 1, 1));
    return Engine::Lerp(rest.front(), rest.back(), static_cast<float>(index) / last);
}

/// Plays `state` unless the marker is in it already.
void PlayOnce(Engine::SceneObject& marker, std::string_view state)
{
    if (auto* animator = marker.Get<Engine::Animator>(); animator && !animator->IsIn(state))
        animator->Play(state);
}

} // namespace

AreaMap* AreaMap::OfMode(GameType mode)
{
    // Inactive maps are searched too, so a map is found even while its object is switched off.
    for (AreaMap* map : Engine::FindComponents<AreaMap>(Engine::Inactive::Include))
        if (map->MapMode() == mode)
            return map;
    return nullptr;
}

void AreaMap::OnCreated()
{
    Component::OnCreated();
    if (!GameState::Instance())
        return;
    // One handle for each marker, since the later moves index this list with at(). Without a
    // GameState it stays empty, which is why OnEnabled makes the same check before it starts any
    // move.
    _areaTween.assign(_areaPos.size(), {});
    for (int i = 0; i < AreaCount(); ++i)
        _areaPos[i]->SetPosition(AwayPos(i));
    const int highest = UserData::Instance()->GetAvailableAreaMaxIndex(MapMode());
    // With five markers and highest 2, the locked marker waits over place 3; with highest 4 there
    // is no next place and it is hidden.
    const bool showsLocked = highest < AreaCount() - 1;
    _lockedArea->SetActive(showsLocked);
    if (showsLocked)
        _lockedArea->SetPosition(AwayPos(highest + 1));
}

void AreaMap::OnEnabled()
{
    Component::OnEnabled();
    if (GameState::Instance())
        ActiveAvailableArea();
}

Vec3 AreaMap::GetAreaPos(int index) const
{
    // Computed from the two ends, not read from the marker's own entry, so it matches the marker
    // only while the rest places are evenly spaced.
    return PointOnLine(_areaPosCache, index, AreaCount());
}

Vec3 AreaMap::AwayPos(int index) const
{
    return _areaPosCache.at(index) + Engine::Axis::Up * AwayHeight;
}

int AreaMap::SelectedOrHighest() const
{
    // A negative index means that nothing is selected. The result can lie beyond the markers,
    // which PlaceAtRest ignores.
    const int selected = Choosing::SelectedAreaIndex(MapMode()).Value();
    return selected >= 0 ? selected : UserData::Instance()->GetAvailableAreaMaxIndex(MapMode());
}

void AreaMap::MoveMarker(Engine::Tween& tween, Engine::SceneObject& marker, Vec3 to)
{
    tween = Engine::Tweens::Move(&marker, to, MoveSeconds).Eased(Engine::Ease::InOutSine);
}

void AreaMap::PlaceAtRest(int index)
{
    if (index >= 0 && index < AreaCount())
        _areaPos[index]->SetPosition(_areaPosCache.at(index));
}

void AreaMap::PlaceLockedMarker(int highest, bool isIn)
{
    const bool showsLocked = highest < AreaCount() - 1;
    _lockedArea->SetActive(showsLocked);
    if (showsLocked)
        MoveMarker(_lockedAreaTween, *_lockedArea,
                   isIn ? _areaPosCache.at(highest + 1) : AwayPos(highest + 1));
}

void AreaMap::ActiveAvailableArea()
{
    // The old moves must stop first, or they would go on pulling the markers towards their former
    // targets.
    KillAllAreaTween();
    const int highest = UserData::Instance()->GetAvailableAreaMaxIndex(MapMode());
    const int selected = SelectedOrHighest();
    // The selected marker is put in place at once, so its own move below starts and ends at the
    // same point while the others drop in.
    PlaceAtRest(selected);
    PlaceLockedMarker(highest, true);
    for (int i = 0; i < AreaCount(); ++i) {
        _areaPos[i]->SetActive(i <= highest);
        MoveMarker(_areaTween.at(i), *_areaPos[i], _areaPosCache.at(i));
    }
    // Comes after the loop because SelectMarkAppear skips markers that are still inactive.
    SelectMarkAppear(selected);
}

void AreaMap::DeactiveUnselectedArea()
{
    KillAllAreaTween();
    const int highest = UserData::Instance()->GetAvailableAreaMaxIndex(MapMode());
    const int selected = SelectedOrHighest();
    PlaceAtRest(selected);
    PlaceLockedMarker(highest, false);
    // Stops at the last marker when more areas are available than the map has: highest 7 with five
    // markers ends at 4. Markers above the highest are inactive and need no move.
    for (int i = 0; i <= std::min(highest, AreaCount() - 1); ++i)
        if (i != selected)
            MoveMarker(_areaTween.at(i), *_areaPos[i], AwayPos(i));
}

void AreaMap::SelectMarkAppear(int selectIndex)
{
    for (int i = 0; i < AreaCount(); ++i) {
        Engine::SceneObject& marker = *_areaPos[i];
        const auto* animator = marker.Get<Engine::Animator>();
        if (!marker.IsActiveSelf() || !animator)
            continue;
        if (i == selectIndex)
            PlayOnce(marker, "active");
        else if (!animator->IsIn("fix"))
            PlayOnce(marker, "deactive");
    }
}

void AreaMap::KillAllAreaTween()
{
    for (const Engine::Tween& tween : _areaTween)
        tween.Kill();
    _lockedAreaTween.Kill();
}

void AreaMap::GrabPositionCache()
{
    // Run this while the markers stand at rest. After OnCreated they hang 10 units higher, and
    // that height would be stored as the rest place.
    _areaPosCache.clear();
    for (const auto& marker : _areaPos)
        _areaPosCache.push_back(marker->Position());
}

Vec3 StageMap::GetStagePos(int index) const
{
    return _stagePos.at(index)->Position();
}

void StageMap::EnableStage()
{
    // An area must be selected by now: there is no fallback to the highest one as in
    // SelectedOrHighest, and a negative index has no entry in the mode's list.
    const int selected = Choosing::SelectedAreaIndex(MapMode()).Value();
    _aStageAnchor->SetPosition(GetAreaPos(selected));
    _aStageAnchor->Get<Engine::Animator>()->Play("pop");

    Area& area = *Area::ListOfMode(MapMode()).at(selected);
    const UserData& record = *UserData::Instance();
    for (int j = 0; j < StageCount(); ++j) {
        // Records are looked up by the area's id and the stage's position, so the stage markers
        // must be listed in stage order.
        const bool isOpened = record.GetStageRecord(area.id, j)._isOpened;
        _stagePos[j]->Get<Engine::MeshRenderer>()->SetMesh(isOpened ? StagePlaceMesh(area)
                                                                    : _stageDeactiveMesh.Get());
    }
}

void StageMap::DisableStage()
{
    auto& animator = *_aStageAnchor->Get<Engine::Animator>();
    if (!animator.IsIn("fix"))
        animator.Play("out");
}

Engine::Mesh* SpeedStageObj::StagePlaceMesh(Area& area) const
{
    // The cast result is used unchecked. It holds because EnableStage takes the area from the list
    // of this map's own mode.
    return area.As<AreaSpeed>()->_stagePlaceMesh.Get();
}

Engine::Mesh* MatchStageObj::StagePlaceMesh(Area& area) const
{
    return area.As<AreaMatch>()->_stagePlaceMesh.Get();
}

void SpeedStageObj::Describe(Engine::TypeBuilder<SpeedStageObj>& type)
{
    DescribeFields(type);
}

void MatchStageObj::Describe(Engine::TypeBuilder<MatchStageObj>& type)
{
    DescribeFields(type);
}

void InfinityStageObj::Describe(Engine::TypeBuilder<InfinityStageObj>& type)
{
    DescribeFields(type);
}

void RhythmStageObj::Describe(Engine::TypeBuilder<RhythmStageObj>& type)
{
    type.Field("_anchor", &RhythmStageObj::_anchor);
    type.Field("_areaPos", &RhythmStageObj::_areaPos);
    type.Field("_spriteCover", &RhythmStageObj::_spriteCover);
    type.Field("_areaPosCache", &RhythmStageObj::_areaPosCache);
    type.Field("_scenery", &RhythmStageObj::_scenery).Names("asset");
    type.Field("_sceneryAnchor", &RhythmStageObj::_sceneryAnchor);
}

void RhythmStageObj::EnableArea()
{
    ShowScenery();
    _anchor->SetActive(true);
}

void RhythmStageObj::ShowScenery()
{
    // A place already standing under the anchor is kept, so showing the map again does not stack a
    // second copy.
    if (_scenery.empty() || !_sceneryAnchor || _sceneryAnchor->ChildCount() > 0)
        return;
    Engine::Content::OpenVisit();
    const auto* place = Engine::Content::Load<Engine::SceneObject>(_scenery);
    Engine::Content::CloseVisit();
    TransformExtension::FillObject(_sceneryAnchor, place, false);
}

void RhythmStageObj::OnEnabled()
{
    Singleton::OnEnabled();
    if (GameState::Instance())
        Refresh();
}

Vec3 RhythmStageObj::GetAreaPos(int index) const
{
    return PointOnLine(_areaPosCache, index, static_cast<int>(_areaPos.size()));
}

void RhythmStageObj::Refresh()
{
    // The order matters: the markers are switched on or off for the category first, since the
    // selection step passes over inactive ones.
    ActiveOnlyCategoryArea();
    ActiveAvailableArea();
    InitCoverSprite();
}

void RhythmStageObj::ActiveOnlyCategoryArea()
{
    const auto songs = static_cast<int>(Area::CurrentCategoryList().size());
    // With eight markers and five songs, 0 to 4 are shown. Songs beyond the last marker have none.
    for (int i = 0; i < std::ssize(_areaPos); ++i)
        _areaPos[i]->SetActive(i < songs);
}

void RhythmStageObj::InitCoverSprite()
{
    const Area::ListOf<AreaRhythm>& songs = Area::CurrentCategoryList();
    for (int i = 0; i < std::ssize(_spriteCover) && i < std::ssize(songs); ++i)
        _spriteCover[i]->SetSprite(songs[i]->_showcaseSpr);
}

void RhythmStageObj::ActiveAvailableArea()
{
    SelectMarkAppear(GameState::Instance()->_selectedRhythmAreaIndex.Value());
}

void RhythmStageObj::SelectMarkAppear(int selectIndex)
{
    const Area::ListOf<AreaRhythm>& songs = Area::CurrentCategoryList();
    const UserData& record = *UserData::Instance();
    for (int i = 0; i < std::ssize(_areaPos) && i < std::ssize(songs); ++i) {
        Engine::SceneObject& marker = *_areaPos[i];
        if (!marker.IsActiveSelf())
            continue;
        auto* page = marker.Get<TabSelect>();
        // A locked song's marker shows its page and is then left alone, so it does not play
        // "active" even when its index is the selected one.
        if (!record.IsAreaUnlocked(songs[i]->id)) {
            if (page)
                page->Select(LockedPage);
            continue;
        }
        // Set back explicitly, because the same marker may have shown a locked song of another
        // category before.
        if (page)
            page->Select(UnlockedPage);
        const auto* animator = marker.Get<Engine::Animator>();
        if (!animator)
            continue;
        if (i == selectIndex)
            PlayOnce(marker, "active");
        else if (!animator->IsIn("fix"))
            PlayOnce(marker, "deactive");
    }
}

} // namespace OrbPackage::Climbing
