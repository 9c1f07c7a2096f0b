/*
 * Builds the note list of a device song from its beats and onsets. Beats are only collected and
 * vote on the tempo; the first usable onset settles the tempo and writes the opening, and later
 * onsets add notes or are dropped for coming too soon. Notes and strengths grow in step, so the
 * final pass can pair them by index.
 */
#include "game/model/rhythm/NoteWriter.h"

#include "engine/base/Math.h"

namespace OrbPackage::Climbing {
namespace {

constexpr int StartMark = 0;
constexpr int FirstButton = 1;
constexpr int SecondButton = 2;

/// Beats and onsets before this are ignored.
constexpr float StartTime = 1;
/// A song whose first onset comes later than this gets a lead-in.
constexpr float LatestStart = 5;
constexpr float LeadInStart = 3;
constexpr float LeadInGap = 0.5f;
/// A beat this near to an onset is the same attack, and must not become a second note.
constexpr float SameAttackGap = 0.1f;

constexpr float ShortestGap = 0.2f;
constexpr float LongestGapInBeats = 2.5f;
/// With fewer notes than this in the top band of strength, the band below joins them.
constexpr int FewestAccents = 5;

} // namespace

void NoteWriter::OnBeat(const Engine::Beat& beat)
{
    if (beat.time < StartTime)
        return;
    _beatList.push_back(beat.time);
    // Rounding to a tenth lets nearly equal tempos share a vote, so 120.04 counts as 120, and
    // makes the exact comparison below work.
    const float key = static_cast<float>(Engine::RoundToInt(beat.bpm * 10)) / 10;
    if (const auto vote = std::ranges::find(_bpmDic, key, &TempoVote::bpm); vote != _bpmDic.end()) {
        ++vote->count;
    } else {
        _bpmDic.push_back({key, 1});
        _bpm = key;
    }
}

void NoteWriter::OnOnset(const Engine::Onset& onset)
{
    if (onset.time < StartTime || _beatList.empty())
        return;
    if (_beatCount == 0)
        return Begin(onset);
    if (onset.time < _currentTimestamp)
        return;

    if (onset.time - _backTimestamp > _maxAngle)
        FillGapBefore(onset.time);
    AddBaseNote(FirstButton, onset.time, onset.strength);
    // AddBaseNote has already set a wait of a whole beat. It is shortened unless the wall leans
    // too far: the next note swings back, and a longer gap gives it more to right.
    if (!IsDriftingThisWay())
        _currentTimestamp = onset.time + _minBeatTime;
}

void NoteWriter::ChooseTempo()
{
    // On a tie the tempo that was voted for first wins. At 120 a beat lasts 0.5 s, the shortest
    // gap is 0.25 s and the longest 1.25 s; at 200 the shortest would be 0.15 s and is raised to
    // 0.2 s.
    _bpm = std::ranges::max_element(_bpmDic, {}, &TempoVote::count)->bpm;
    _beatTime = 60 / _bpm;
    _minBeatTime = std::max(30 / _bpm, ShortestGap);
    _maxAngle = LongestGapInBeats * _beatTime;
}

void NoteWriter::Begin(const Engine::Onset& onset)
{
    ChooseTempo();
    if (onset.time <= LatestStart)
        return MarkStart(onset.time, onset.strength);

    if (_beatList.front() > LatestStart) {
        MarkStart(LeadInStart, 0);
        // For an onset at 7.3, notes fall every half second from 3.5 to 6.5, and the onset's own
        // note follows.
        for (float time = LeadInStart + LeadInGap; time < std::floor(onset.time); time += LeadInGap)
            AddBaseNote(FirstButton, time, 0);
    } else {
        MarkStart(_beatList.front(), 0);
        for (float beat : std::span(_beatList).subspan(1))
            if (beat < onset.time - SameAttackGap)
                AddBaseNote(FirstButton, beat, 0);
    }
    AddBaseNote(FirstButton, onset.time, onset.strength);
}

void NoteWriter::MarkStart(float time, float strength)
{
    _startWait = time;
    AddBaseNote(StartMark, time, strength);
}

void NoteWriter::FillGapBefore(float time)
{
    // Copied because each added note moves `_backTimestamp`. With beats of 0.5 s and a gap from 10
    // to 12, only beats after 10.5 and up to 11.5 are used, which leaves room at both ends.
    const float gapStart = _backTimestamp;
    for (float beat : _beatList)
        if (beat > gapStart + _beatTime && beat <= time - _beatTime)
            AddBaseNote(FirstButton, beat, 0);
}

/// Whether the wall leans too far towards the side to which the last note swung.
bool NoteWriter::IsDriftingThisWay() const
{
    // The count has already moved past the last note, so odd here matches the even case in
    // CalcInclination.
    const bool didLastNoteAdd = _beatCount % 2 == 1;
    return didLastNoteAdd ? _inclination > _baseInclination : _inclination < -_baseInclination;
}

void NoteWriter::CalcInclination(float time)
{
    // The first note after the start mark subtracts its gap and the next adds its own: gaps of 0.5
    // and 1 give -0.5 and then 0.5.
    _inclination += _beatCount % 2 == 0 ? time - _backTimestamp : _backTimestamp - time;
}

void NoteWriter::AddBaseNote(int kind, float time, float strength)
{
    // The start mark has no note before it to measure a gap from, so it leaves the drift alone.
    if (kind > StartMark)
        CalcInclination(time);
    AddNote(kind, time, strength);
    _currentTimestamp = time + _beatTime;
    _backTimestamp = time;
    ++_beatCount;
}

void NoteWriter::AddNote(int kind, float time, float strength)
{
    _notes.push_back({._xIndex = kind, ._event = {{HolderEventType::TimeStamp, time, 0}}});
    _strengthList.push_back(strength);
    _maxStrength = std::max(_maxStrength, static_cast<int>(strength));
}

int NoteWriter::GetMaxStrengthCount() const
{
    return static_cast<int>(std::ranges::count_if(_strengthList, [this](float strength) {
        return strength > static_cast<float>(_maxStrength);
    }));
}

void NoteWriter::SetMaxStrength()
{
    // With a highest strength of 7.6, five strengths above 7 keep the limit at 7; with four it
    // drops to 6, and a 6.2 joins them.
    const int band = GetMaxStrengthCount() >= FewestAccents ? _maxStrength : _maxStrength - 1;
    _baseStrength = static_cast<float>(band);
    // Starts at 1 so that the start mark keeps its kind, though its strength does count towards
    // the band.
    for (std::size_t i = 1; i < _notes.size(); ++i)
        if (_strengthList[i] > _baseStrength)
            _notes[i]._xIndex = SecondButton;
}

} // namespace OrbPackage::Climbing
