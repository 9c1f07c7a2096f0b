#pragma once

#include "engine/base/Object.h"

#include <optional>
#include <string>
#include <vector>

namespace OrbPackage::Climbing {

/// The player's results on one stage. The default is closed and never played.
struct StageRecord {
    static void Describe(Engine::TypeBuilder<StageRecord>& type);

    StageRecord() = default;
    explicit StageRecord(bool isOpened) : _isOpened(isOpened) {}

    /// Of a rhythm stage; 0 until it is cleared.
    int Grade() const { return _contents.value_or(0); }
    /// Of a Match stage.
    int Wins() const { return _contents.value_or(0); }

    bool operator==(const StageRecord&) const = default;

    bool _isOpened = false;
    int _bestScore = 0;
    /// Seconds: the fastest clear, or in Infinity the longest climb. 0 for none.
    float _bestTime = 0;
    /// Metres.
    float _bestHeigh = 0;
    /// The best grade of a rhythm stage, or the wins of a Match stage.
    std::optional<int> _contents;
    bool _isClear = false;
};

/// The player's results in one area.
struct AreaRecord {
    static void Describe(Engine::TypeBuilder<AreaRecord>& type);

    AreaRecord() = default;
    /// A song's record starts on its first stage that has music.
    explicit AreaRecord(std::string areaId);

    bool operator==(const AreaRecord&) const = default;

    std::string _areaId;
    /// By stage index.
    std::vector<StageRecord> _records;
    /// The sum of every Speed climb's score, or of every Match win's.
    std::int64_t _totalScore = 0;
    int _recentSelectedStage = 0;
};

} // namespace OrbPackage::Climbing
