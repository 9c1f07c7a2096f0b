#pragma once

#include "engine/anim/Animator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerHandlers.h"
#include "framework/core/UpdatableMonobehaviour.h"
#include "framework/ui/tabs/TabSelect.h"
#include "game/model/areas/AreaRhythm.h"
#include "game/screens/lobby/DragPan.h"

namespace OrbPackage::Climbing {

class GameState;

class RhythmAreaSlot;
class RhythmStageSlot;

/// The song picker of the rhythm mode: a carousel of the songs of the shown category, with the
/// chosen song's difficulties below it. A drag pans the carousel, and when it slows it snaps to the
/// nearest song, which becomes the selection and plays its preview.
///
/// The carousel's position `_lerpPoint` runs from 0 to 1 across the labels: label i sits at
/// i / (label count - 1). Each label is pinned, `_uiOffset` below, to its song's record on the
/// songs' map, along which the menu camera pans; a label shrinks with its distance from the
/// middle. There are at least two labels; those past the last song hide.
class UIRhythmAreaSelect final : public UpdatableMonobehaviour, public Engine::DragHandler {
public:
    static void Describe(Engine::TypeBuilder<UIRhythmAreaSelect>& type);

    UIRhythmAreaSelect() { onLateUpdate = true; }

    /// "Easy", "Normal", "Hard", or "Challenge" for any other index.
    static std::string GetGradeToDiff(int num);

    void OnUpdate(float deltaTime, float, float, float) override;
    void OnLateUpdate(float, float, float, float) override;
    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& event) override;

    void OnSelectIndexChange(int num);
    void RefreshSlot();
    /// `dist` is 0 on a song and 1 half-way between two.
    void UpdateStageSlotAnimState(float dist);
    void MoveAnimTo(int index);

    /// From a song's label.
    void OnAreaSelect(int index);
    /// From a difficulty slot, for an open stage.
    void OnStageSelect(int index);
    void StartGame();

    void OnButtonStart();
    void OnButtonNext();
    void OnButtonPrev();
    void OnButtonUnlockArea();
    /// Shows the songs of the other category: 0 rhythm, 1 indie.
    void OnButtonCategory(int category);

    AreaRhythm& SelectedSong() const;
    int SlotCount() const { return static_cast<int>(_slots.size()); }

private:
    void OnCreated() override;
    void DoOnEnable() override;
    void DoOnDisable() override;

    void ShowCategory(GameState& state);
    /// The song's marker on the 3D map, which also shows the locked songs' pages.
    void MarkOnMap(int index) const;
    void PlayPreview(const AreaRhythm& song) const;
    void ShowTripleBadge(bool isIn);
    void UnlockArea();
    void MakeRecentSongUnlocked() const;
    int NearestSlot() const;

    std::vector<Engine::Handle<RhythmAreaSlot>> _slots;
    std::vector<Engine::Handle<RhythmStageSlot>> _stageSlots;
    /// 0 the difficulties of an unlocked song, 1 the locked song's offer.
    TabSelectValue _activeState;
    /// The two category buttons' marks.
    TabSelectValue _categoryTab;
    Engine::Handle<Engine::Label> _unlockCost;
    Engine::Vec2 _uiOffset;
    /// The scale of a label one step aside.
    float _sideScale = 0.8f;
    /// The drag's gain, the smoothing rate of the pan, and the speed below which it snaps.
    float _panSpeed = 0.0005f;
    float _lerpSpeed = 8;
    float _snapActiveSpeed = 6;
    Engine::Handle<Engine::Button> _bNext;
    Engine::Handle<Engine::Button> _bPrev;
    Engine::Handle<Engine::AnchoredRect> _oTripleSReward;
    Engine::Handle<Engine::Label> _tTripleSReward;
    Engine::Handle<Engine::Label> _tTripleAReward;
    Engine::Handle<Engine::SceneObject> _oTripleAComplete;
    Engine::Handle<Engine::SceneObject> _oTripleSComplete;

    /// Pixels a frame of the drag, positive while the finger moves left.
    DragPan _pan;
    float _lerpPoint = 0;
    float _lerpEndPoint = 0;
    int _maxAreaNum = 0;
    Engine::Tween _snapTween;
    Engine::Tween _tripleSTween;
    bool _isSnapMode = false;
    bool _isDragging = false;
    bool _isTripleSBadgeIn = false;
    std::vector<Engine::Handle<Engine::Animator>> _stageSelectAnim;
    float _tweenTargetPoint = 0;
};

} // namespace OrbPackage::Climbing
