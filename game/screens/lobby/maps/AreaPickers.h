#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerHandlers.h"
#include "framework/core/UpdatableMonobehaviour.h"
#include "game/model/GameType.h"
#include "game/screens/lobby/DragPan.h"

#include <vector>

namespace OrbPackage::Climbing {

class AreaMap;
class AreaPicker;

/// Places an interface rectangle over a point of the world as the menu camera sees it, plus an
/// offset in canvas units. Its parent must cover the canvas.
void PlaceOverWorldPoint(Engine::SceneObject& slot, Engine::Vec3 point, Engine::Vec2 offset);

/// The card that floats over an area's marker on the map: its name, and what the player has
/// done there. Tapping it chooses the area. A locked area's card hides its content.
class AreaSlot : public Engine::Component {
public:
    int AreaIndex() const { return _areaIndex; }
    virtual void UpdateUI(const AreaPicker& picker) = 0;
    void OnButtonSelect();

protected:
    /// The name's field is "tName" on the Speed and Match cards and "_tName" on the Infinity one.
    template <class T>
    static void DescribeFields(Engine::TypeBuilder<T>& type, const char* nameField = "tName")
    {
        type.Field("_areaIndex", &AreaSlot::_areaIndex);
        type.Field(nameField, &AreaSlot::tName);
        type.Field("_anchor", &AreaSlot::_anchor);
        type.Field("_selectedMark", &AreaSlot::_selectedMark);
        type.Method("OnButtonSelect", &AreaSlot::OnButtonSelect);
    }

    /// The name, and the content shown only when the area is open. False for a locked area.
    bool ShowOpenState(const AreaPicker& picker);

    int _areaIndex = 0;
    Engine::Handle<Engine::Label> tName;
    Engine::Handle<Engine::SceneObject> _anchor;
    Engine::Handle<Engine::SceneObject> _selectedMark;
};

/// A Speed or Match card: how many of the ten stages are open, and the area's bonus.
class ProgressAreaSlot : public AreaSlot {
public:
    static constexpr int StagesShown = 10;

    void UpdateUI(const AreaPicker& picker) override;

protected:
    template <class T>
    static void DescribeFields(Engine::TypeBuilder<T>& type)
    {
        AreaSlot::DescribeFields(type);
        type.Field("_progressGauge", &ProgressAreaSlot::_progressGauge);
        type.Field("_tProgress", &ProgressAreaSlot::_tProgress);
        type.Field("_aBonus", &ProgressAreaSlot::_aBonus);
        type.Field("_tBonus", &ProgressAreaSlot::_tBonus);
    }

    /// A fraction: 0.1 for ten percent more.
    virtual float BonusPercent(int areaIndex) const = 0;

private:
    Engine::Handle<Engine::SceneObject> _progressGauge;
    Engine::Handle<Engine::Label> _tProgress;
    Engine::Handle<Engine::SceneObject> _aBonus;
    Engine::Handle<Engine::Label> _tBonus;
};

class SpeedAreaSlot final : public ProgressAreaSlot {
public:
    static void Describe(Engine::TypeBuilder<SpeedAreaSlot>& type);

private:
    float BonusPercent(int areaIndex) const override;
};

class MatchAreaSlot final : public ProgressAreaSlot {
public:
    static void Describe(Engine::TypeBuilder<MatchAreaSlot>& type);

private:
    float BonusPercent(int areaIndex) const override;
};

/// An Infinity card: the best height and score.
class InfinityAreaSlot final : public AreaSlot {
public:
    static void Describe(Engine::TypeBuilder<InfinityAreaSlot>& type);
    void UpdateUI(const AreaPicker& picker) override;

private:
    Engine::Handle<Engine::Label> _tbestScore;
};

/// The choice of an area on a mode's map. A finger dragged down the screen moves the choice to
/// later areas, and the menu camera pans with it; the cards follow their markers every frame.
/// The path reaches the next locked area, but only an open one is chosen, or remembered as the
/// recent area.
class AreaPicker : public UpdatableMonobehaviour, public Engine::DragHandler {
public:
    virtual GameType Mode() const = 0;
    int MaxAreaNum() const { return _maxAreaNum; }
    int SlotCount() const { return static_cast<int>(_slots.size()); }

    void OnAreaSelect(int index);
    /// Chooses the selected area and sends "SELECT", or says that it is locked.
    void OnButtonNext();

    void OnUpdate(float deltaTime, float, float, float) override;
    void OnLateUpdate(float, float, float, float) override;
    void OnBeginDrag(const Engine::PointerEvent& pointer) override
    {
        _pan.Begin(pointer.position.y);
    }
    void OnDrag(const Engine::PointerEvent& pointer) override { _pan.Drag(pointer.position.y); }
    void OnEndDrag(const Engine::PointerEvent&) override { _pan.End(); }

protected:
    template <class T>
    static void DescribeFields(Engine::TypeBuilder<T>& type)
    {
        type.Field("_slots", &AreaPicker::_slots);
        type.Field("_unlockDescSlots", &AreaPicker::_unlockDescSlots);
        type.Field("_uiOffset", &AreaPicker::_uiOffset);
        type.Field("_panSpeed", &AreaPicker::_panSpeed);
        type.Field("_lerpSpeed", &AreaPicker::_lerpSpeed);
        type.Method("OnButtonNext", &AreaPicker::OnButtonNext);
        type.Method("OnAreaSelect", &AreaPicker::OnAreaSelect);
        type.State("_lerpPoint", &AreaPicker::_lerpPoint);
    }

    AreaPicker() { onLateUpdate = true; }

    void OnCreated() override;
    void DoOnEnable() override;
    void DoOnDisable() override;
    virtual void RefreshSlot();

    bool ShowsUnlockHint() const;

    Engine::Handle<Engine::SceneObject> _unlockDescSlots;

private:
    void OnSelectIndexChange(int index);
    /// How far the path reaches: up to the next locked area.
    void UpdateReach();
    float LerpOf(int index) const;
    /// The area nearest to the path's present point.
    int NearestIndex() const;
    AreaMap* Map();

    std::vector<Engine::Handle<AreaSlot>> _slots;
    Engine::Vec2 _uiOffset{0};
    /// Path fractions for each pixel a frame.
    float _panSpeed = 0.0005f;
    float _lerpSpeed = 12;

    DragPan _pan;
    /// 0 at the first marker and 1 at the last.
    float _lerpPoint = 0;
    int _maxAreaNum = 0;
    float _maxLerp = 0;
    Engine::Handle<AreaMap> _map;
};

class UISpeedAreaSelect final : public AreaPicker {
public:
    static void Describe(Engine::TypeBuilder<UISpeedAreaSelect>& type);
    GameType Mode() const override { return GameType::Speed; }
};

class UIMatchAreaSelect final : public AreaPicker {
public:
    static void Describe(Engine::TypeBuilder<UIMatchAreaSelect>& type);
    GameType Mode() const override { return GameType::Match; }
};

/// Its hint over the next area also says how many trophies open it.
class UIInfinityAreaSelect final : public AreaPicker {
public:
    static void Describe(Engine::TypeBuilder<UIInfinityAreaSelect>& type);
    GameType Mode() const override { return GameType::Infinity; }

private:
    void RefreshSlot() override;

    Engine::Handle<Engine::Label> _tAreaUnlockCost;
};

} // namespace OrbPackage::Climbing
