#pragma once

// The areas of the races: a Match area's stages and rivals, the duel wall of OnlineMatch, and
// how each computer climber plays.

#include "engine/base/Curve.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"
#include "game/model/areas/Area.h"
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

/// One race against rivals. Heights are in steps.
struct MatchStage {
    static void Describe(Engine::TypeBuilder<MatchStage>& type);

    std::string FindContentProblem() const;

    bool _isPreDesignedMode = false;
    std::vector<AIPlayerInfo> _aiPlayers;
    int _goalHeight = 0;
    int _straightMinHeight = 0;
    int _straightMaxHeight = 0;
    /// Percent at each step, shared among the climbers.
    int _rockThrowRatio = 0;
    Engine::Handle<RenderSettingGrab> _renderSettingGrab;
};

class AreaMatch final : public Area {
public:
    std::string FindContentProblem() const override;

    /// The rivals' seconds for a step, over the stage index.
    struct AIInfo {
        static void Describe(Engine::TypeBuilder<AIInfo>& type);

        Engine::Curve _straightSpdCurve;
        Engine::Curve _switchCurve;
    };

    static void Describe(Engine::TypeBuilder<AreaMatch>& type);

    // Authoring aids.
    /// Gives every stage its goal, and rivals in random outfits.
    void AttachStageInfo();
    void AttachRenderSettingGrab();
    void CalcHeightAndReward() {}

    /// Over the stage index.
    Engine::Curve _goalStepCurve;
    /// What each stage's rivals start as.
    std::vector<AIPlayerInfo> defaultPlayerInfo;
    AIInfo _aicurve;
    /// How many characters, gloves and accessories a rival's outfit is drawn from.
    int _maxChaId = 1;
    int _maxGloveId = 1;
    int _maxAccId = 1;
    /// The number of rivals in each stage.
    std::vector<int> _aiNum;
    Engine::Handle<Engine::Mesh> _stagePlaceMesh;
    /// A fraction: 0.1 adds a tenth to a win's trophies.
    float _bonusTrophyPercent = 0;
    std::vector<Engine::Handle<RenderSettingGrab>> _renderGrabAll;
    std::vector<MatchStage> _stage;

private:
    std::vector<AIPlayerInfo> MakeRivals(int stageNum) const;
};

/// The wall of a duel for an entry fee. Heights are in steps.
class AreaOnlineMatch final : public Area {
public:
    static void Describe(Engine::TypeBuilder<AreaOnlineMatch>& type);

    bool _isPreDesignedMode = false;
    /// At the lowest fee.
    int _goalHeight = 0;
    int _straightMinHeight = 0;
    int _straightMaxHeight = 0;
    /// Percent at each step.
    int _rockThrowRatio = 0;
    Engine::Handle<Engine::SceneObject> _showcasePrefab;
    Engine::Handle<RenderSettingGrab> _renderSettingGrab;
};

} // namespace OrbPackage::Climbing
