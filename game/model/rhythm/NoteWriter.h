#pragma once

#include "engine/audio/analysis/SongAnalysis.h"
#include "game/model/wall/HolderProperty.h"

#include <vector>

namespace OrbPackage::Climbing {

/// Turns the rhythm of a device song into notes. Give it all beats, then all onsets, then call
/// SetMaxStrength. Onsets become notes as long as they leave time to tap; beats fill long gaps.
///
/// Holds swing one way and then the other by the time between their notes, so an uneven rhythm
/// tilts the wall. The writer keeps count of that drift and waits longer where that rights it.
/// Times are seconds in the song.
class NoteWriter {
public:
    void OnBeat(const Engine::Beat& beat);
    /// Without any beat there is no tempo, and onsets give no notes.
    void OnOnset(const Engine::Onset& onset);
    /// Moves the strongest notes to the second button.
    void SetMaxStrength();
    /// How many strengths lie above the whole part of the highest.
    int GetMaxStrengthCount() const;

    /// The first is the start mark, which has no hold.
    const std::vector<HolderProperty>& Notes() const { return _notes; }
    float Bpm() const { return _bpm; }
    float StartWait() const { return _startWait; }

private:
    struct TempoVote {
        float bpm = 0;
        int count = 0;
    };

    void ChooseTempo();
    void Begin(const Engine::Onset& onset);
    void MarkStart(float time, float strength);
    void FillGapBefore(float time);
    bool IsDriftingThisWay() const;

    void AddNote(int kind, float time, float strength);
    /// Also keeps the drift, the count and the times; the next note must wait a whole beat.
    void AddBaseNote(int kind, float time, float strength);
    void CalcInclination(float time);

    std::vector<float> _beatList;
    /// In the order of each tempo's first vote.
    std::vector<TempoVote> _bpmDic;
    std::vector<HolderProperty> _notes;
    /// One for each note.
    std::vector<float> _strengthList;
    int _maxStrength = 0;
    /// A note stronger than this goes to the second button; SetMaxStrength sets it.
    float _baseStrength = 0;

    float _bpm = 0;
    float _beatTime = 0;
    /// The shortest gap between notes, and the longest that is left unfilled.
    float _minBeatTime = 0;
    float _maxAngle = 0;
    float _startWait = 0;

    int _beatCount = 0;
    /// The sum of the gaps between notes, each signed by the way that it swings.
    float _inclination = 0;
    /// Seconds of drift that the wall may take before a note waits a whole beat to right it.
    float _baseInclination = 0.4f;
    /// The time of the last note, and the earliest of the next.
    float _backTimestamp = 0;
    float _currentTimestamp = 0;
};

} // namespace OrbPackage::Climbing
