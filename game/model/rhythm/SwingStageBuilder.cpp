/*
 * Lays the wall of a song by walking its notes in order and swinging a path from hold to hold.
 * GenerateStartHolder resets the lists, the count and the path and builds the opening stretch;
 * after that the main climber's steps reach OnNextNode, which builds one note further and hides
 * what is behind. NextHolderProp advances _currentGenCount as it hands out an entry, and the
 * building methods read that count to know which entry is in hand. The three lists grow together,
 * so one step number indexes them all.
 */
#include "game/model/rhythm/SwingStageBuilder.h"

#include "engine/base/Assert.h"
#include "engine/content/TypeBuilder.h"
#include "framework/core/util/NumberExtensions.h"
#include "framework/core/util/TransformExtension.h"
#include "game/model/backgrounds/RhythmBgControl.h"
#include "game/model/climb/GameState.h"
#include "game/model/player/PlayerState.h"
#include "game/model/wall/Holder.h"
#include "game/model/wall/HolderProvider.h"

namespace OrbPackage::Climbing {

SwingPath::SwingPath(const RhythmStage& stage, float handDist)
    : _bpm(stage._bpm),
      _bpmAngleDist(stage._beatAngle),
      _handDist(handDist),
      _lastBeatAngle(stage._startBeatAngle)
{}

// The swing starts from the angle that points back to the previous hold and turns one way, then
// the other. With a start angle of -30, 60 degrees a beat and notes one beat apart, the first
// direction is -30 + 60 = 30 and the stored back angle 30 + 180 = 210; the second is 210 - 60 =
// 150 and the back angle 150 - 180 = -30, so the zigzag repeats.
float SwingPath::SwingTo(const HolderProperty& note, int noteCount)
{
    ENGINE_ASSERT(Reaches(noteCount));
    const float way = _spinDir ? -1.0f : 1.0f;
    const float direction =
        _lastBeatAngle + way * CalcAngle(note.NoteTime() - _lastProp.NoteTime());
    _lastBeatPos += FloatExtension::Deg2Vector2(direction) * _handDist;
    _lastBeatAngle = direction + way * 180;
    _lastBeatIndex = noteCount;
    _lastProp = note;
    _spinDir = !_spinDir;
    return direction;
}

namespace {

const Engine::Vec3 ParkingPlace{0, -1000, 0};
constexpr int LinesKept = 1;
constexpr int HoldsKept = 2;

template <class Part>
void HideAllButNewest(const std::vector<Engine::Handle<Part>>& parts, int newest, int keptCount)
{
    if (newest >= std::ssize(parts))
        return;
    for (int i = newest; i >= 0; --i) {
        // Empty entries use up none of keptCount: with newest 5, two kept and entry 4 a rest, 5
        // and 3 stay and 2 is the first to be hidden.
        if (!parts[i] || keptCount-- > 0)
            continue;
        // Earlier calls have hidden what is older, so the first hidden part ends the walk.
        if (!parts[i]->Owner().IsActiveSelf())
            return;
        parts[i]->Owner().SetActive(false);
    }
}

} // namespace

void SwingStageBuilder::Describe(Engine::TypeBuilder<SwingStageBuilder>& type)
{
    type.Field("_holderTarget", &SwingStageBuilder::_holderTarget);
    type.Field("_handDist", &SwingStageBuilder::_handDist);
    type.Field("_initHeight", &SwingStageBuilder::_initHeight);
    type.Field("_aHolder", &SwingStageBuilder::_aHolder);
    type.State("_currentIndex", &SwingStageBuilder::_currentIndex);
}

void RhythmStageBuilder::Describe(Engine::TypeBuilder<RhythmStageBuilder>& type)
{
    type.Base<SwingStageBuilder>();
    type.State("_halfNote", &RhythmStageBuilder::_halfNote);
}

void SwingStageBuilder::OnCreated()
{
    _climb = GameState::Instance();
    if (_climb) {
        _goalHeight = static_cast<int>(_climb->_notes.size());
        _climb->_stageBuilder = this;
    }
}

void SwingStageBuilder::OnEnabled()
{
    if (!_climb)
        return;
    _startMarkInstanced = false;
    ApplyRenderSnapshot();
    PlayerState::Main->_playerUpStep.Add(this, &SwingStageBuilder::OnNextNode);
    MarkTarget(nullptr);
}

void SwingStageBuilder::OnDisabled()
{
    if (!_climb)
        return;
    _climb->_stageBuilder = nullptr;
    PlayerState::Main->_playerUpStep.Remove(this, &SwingStageBuilder::OnNextNode);
}

Holder* SwingStageBuilder::GetHolder(int index) const
{
    return index >= 0 && index < std::ssize(_holderList) ? _holderList[index].Get() : nullptr;
}

float SwingStageBuilder::GetFirstHolderHeight() const
{
    return GetFirstHolder() ? GetFirstHolder()->Pos().y : 0;
}

void SwingStageBuilder::GenerateStartHolder()
{
    _holderList.clear();
    _holderLineList.clear();
    _holder2List.clear();
    TransformExtension::Clear(_aHolder);
    _currentGenCount = 0;
    _path = SwingPath(Climb().CurrentSong(), _handDist);
    GenerateToHeight(_initHeight);
}

void SwingStageBuilder::GenerateToHeight(int height)
{
    while (_currentGenCount < std::min(height, _goalHeight))
        BuildNextHolder(NextHolderProp());
}

void SwingStageBuilder::NextGenerateHolder()
{
    while (_currentGenCount < _goalHeight) {
        const HolderProperty prop = NextHolderProp();
        BuildNextHolder(prop);
        if (prop.IsNote())
            return;
    }
}

HolderProperty SwingStageBuilder::NextHolderProp()
{
    const std::vector<HolderProperty>& notes = Climb()._notes;
    ENGINE_ASSERT(_currentGenCount >= 0 && _currentGenCount < std::ssize(notes));
    // After the increment the count is one-based for the entry returned: the first entry is built
    // with a count of 1.
    return notes[_currentGenCount++];
}

void SwingStageBuilder::OnNextNode(int num)
{
    if (num <= 0 || !Climb()._isPlaying.Value())
        return;
    _currentIndex = num;
    // The target is looked up before the next hold is built, so it relies on holds laid ahead of
    // the climber; a rest or an unbuilt entry parks it.
    MarkTarget(GetHolder(num + 1));
    NextGenerateHolder();
    HideHolderLine(num);
    HideHolder(num);
}

void SwingStageBuilder::HideHolderLine(int num) const
{
    HideAllButNewest(_holderLineList, num, LinesKept);
}

void SwingStageBuilder::HideHolder(int num) const
{
    HideAllButNewest(_holder2List, num, HoldsKept);
}

void SwingStageBuilder::MarkTarget(const Holder* hold) const
{
    _holderTarget->SetPosition(hold ? hold->Pos() : ParkingPlace);
}

void SwingStageBuilder::BuildNextHolder(HolderProperty prop)
{
    if (!prop.IsNote())
        return BuildRest(prop);
    if (!_path.Reaches(_currentGenCount))
        return;

    // Must come before Init, which receives the item; prop is a copy, so the notes keep theirs.
    ChooseItem(prop);
    Holder* hold = Engine::Instantiate(HolderProvider::Instance()->_holder);
    hold->Init(prop, _aHolder);
    // Saved first because SwingTo moves the position on, and the line has to start at the previous
    // hold.
    const Engine::Vec2 pivot = _path.Position();
    BuildLine(pivot, _path.SwingTo(prop, _currentGenCount));
    hold->Owner().SetLocalPosition({_path.Position(), 0});
    _holderList.push_back(hold);
    _holder2List.push_back(hold);
    BuildMark(*hold);
}

void SwingStageBuilder::BuildRest(const HolderProperty& prop)
{
    // Only a rest that precedes every list entry sets the time base; later rests lengthen the next
    // swing, which is timed from the last hold's note.
    if (_holderList.empty())
        _path.StartAt(prop);
    _holderList.emplace_back();
    _holderLineList.emplace_back();
    _holder2List.emplace_back();
}

void SwingStageBuilder::BuildLine(Engine::Vec2 from, float degrees)
{
    HolderLine* line = Engine::Instantiate(HolderProvider::Instance()->_holderLine, _aHolder);
    line->SetColor(RhythmBgControl::holderLineColor);
    line->Owner().SetLocalPosition({from, 0});
    line->Owner().SetLocalEuler({0, 0, degrees});
    _holderLineList.push_back(line);
}

void SwingStageBuilder::BuildMark(const Holder& hold)
{
    const HolderProvider& provider = *HolderProvider::Instance();
    const bool isFirst = !std::exchange(_startMarkInstanced, true);
    // A hold that is both first and last gets the start mark.
    if (isFirst || _currentGenCount >= _goalHeight)
        Engine::Instantiate(isFirst ? provider._holderStartMark : provider._holderEndMark, _aHolder)
            ->SetLocalPosition(hold.LocalPos());
}

namespace {

/// Of the notes, before the power item may come.
constexpr float ShareBeforePower = 0.3f;

} // namespace

const RenderSettingGrab* RhythmStageBuilder::RenderSnapshot() const
{
    return Climb().CurrentSong()._renderSettingGrab;
}

void RhythmStageBuilder::OnCreated()
{
    // Comes first because _goalHeight is set in SwingStageBuilder::OnCreated, and _halfNote is
    // derived from it.
    Singleton::OnCreated();
    _onePower = false;
    _halfNote = static_cast<int>(static_cast<float>(_goalHeight) * ShareBeforePower);
}

void RhythmStageBuilder::ChooseItem(HolderProperty& prop)
{
    if (prop._itemType != FieldItemType::None && prop._itemType != FieldItemType::Power)
        return;
    // For 50 entries _halfNote is 15, so the 16th is the earliest that can carry power; once
    // _onePower is set, further power items from the chart are cleared.
    const bool isDue = !_onePower && _currentGenCount > _halfNote;
    prop._itemType = isDue ? FieldItemType::Power : FieldItemType::None;
    _onePower = _onePower || isDue;
}

} // namespace OrbPackage::Climbing
