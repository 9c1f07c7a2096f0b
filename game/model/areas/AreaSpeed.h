#pragma once

#include "engine/render/Mesh.h"
#include "game/model/areas/Area.h"
#include "game/model/areas/AreaMatch.h"
#include "game/model/wall/SnippetState.h"

namespace OrbPackage::Climbing {

/// One climb against the clock. Heights are in steps.
struct SpeedStage {
    /// Indices of `_goalTime`.
    enum Medal { Gold, Silver, Bronze, MedalCount };

    static void Describe(Engine::TypeBuilder<SpeedStage>& type);

    /// Content writes `holds:` as readable stage text, which makes the stage pre-designed.
    void SetHolds(const std::string& text);
    std::string FindContentProblem() const;

    bool _isPreDesignedMode = false;
    int _goalHeight = 0;
    /// The shortest and the longest run of straight steps.
    int _straightMinHeight = 0;
    int _straightMaxHeight = 0;
    /// Seconds for each medal. Bronze is also the time limit.
    std::vector<float> _goalTime;
    /// Percent at each step.
    int _rockFallRatio = 0;
    /// Compressed stage text.
    std::string _preDesignedHolder;
    Engine::Handle<RenderSettingGrab> _renderSettingGrab;
    SnippetVar _snippetVar;
};

class AreaSpeed final : public Area {
public:
    /// The recipe from which SimulateAndAdjust fills the stages: curves over the stage index.
    struct MakeProp {
        static void Describe(Engine::TypeBuilder<MakeProp>& type);

        int _goalAdd = 0;
        Engine::Curve _goalHeigh;
        /// Percent.
        Engine::Curve _switchRatio;
        Engine::Curve _strainghMinHolder;
        Engine::Curve _strainghMaxHolder;
        Engine::Curve _rockFallRatio;
        /// The climbers whose times earn the medals, fastest first.
        std::vector<AIPlayerInfo> _aiPlayer;
    };

    static void Describe(Engine::TypeBuilder<AreaSpeed>& type);

    std::string FindContentProblem() const override;

    // Authoring aids.
    void AttachSnippetVar();
    void AttachRenderSetting();
    /// Fills every stage that is not pre-designed from the recipe.
    void SimulateAndAdjust();
    /// The seconds that a reference climber takes for one random wall of a stage.
    float TestTime(int stageNum, int aiIndex) const;
    void CalcHeightAndReward() {}

    Engine::Handle<Engine::Mesh> _stagePlaceMesh;
    /// A fraction: 0.1 adds a tenth to a climb's coins.
    float _bonusCoinPercent = 0;
    MakeProp _makeProp;
    SnippetVar _makeSnippetVar;
    std::vector<Engine::Handle<RenderSettingGrab>> _rsGrabs;
    std::vector<SpeedStage> _stage;
};

} // namespace OrbPackage::Climbing
