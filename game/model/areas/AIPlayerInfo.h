#pragma once

#include "game/model/items/EffectOption.h"

#include <vector>

namespace OrbPackage::Climbing {

/// How a computer climber plays. A "speed" is the seconds that a step takes, and its spread the
/// most that chance adds to them.
struct AIVar {
    static void Describe(Engine::TypeBuilder<AIVar>& type);

    bool _dontRetire = false;
    float _straightSpeed = 0;
    float _straightSpeedSpread = 0;
    float _switchSpeed = 0;
    float _switchSpeedSpread = 0;
    // Chances, from 0 to 1.
    float _switchMissRatio = 0;
    float _avoidRockRatio = 0;
    float _guessRockTimeMissRatio = 0;
};

/// A rival: who it is, what it wears and how it plays.
struct AIPlayerInfo {
    static void Describe(Engine::TypeBuilder<AIPlayerInfo>& type);

    std::string _nameCode;
    std::string _icon;
    std::string _charId;
    std::string _gloveID;
    std::vector<std::string> _accessory;
    std::vector<EffectOption> _boost;
    int _gradeNum = 0;
    AIVar _aiVar;
};

} // namespace OrbPackage::Climbing
