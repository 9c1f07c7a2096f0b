#pragma once

#include <cstdint>
#include <string>

namespace OrbPackage {

/// One row of a leaderboard.
struct RankData {
    std::string _name;
    std::int64_t _score = 0;
    /// From 1.
    int _rank = 0;
    bool _isPlayer = false;
    /// The engine time after which the rank is asked for again.
    float _updateTime = 0;
};

} // namespace OrbPackage
