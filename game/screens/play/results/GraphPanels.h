#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/ui/animators/PlacementAnimators.h"
#include "framework/ui/tabs/TabSelect.h"
#include "game/model/GameType.h"

namespace OrbPackage::Climbing {

class GameState;

/// The picture of how a climb went, in one mode. It draws itself when it is enabled in that mode.
class GraphPanel : public Engine::Component {
public:
    virtual void UpdateUI(const GameState& game) = 0;

protected:
    explicit GraphPanel(GameType mode) : _mode(mode) {}

private:
    void OnEnabled() override;

    GameType _mode;
};

/// This climb's height under the best one before it.
class UIResultInfinity final : public GraphPanel {
public:
    static void Describe(Engine::TypeBuilder<UIResultInfinity>& type);

    UIResultInfinity() : GraphPanel(GameType::Infinity) {}
    void UpdateUI(const GameState& game) override;

private:
    Engine::Handle<Engine::Label> _tBestHeight;
    Engine::Handle<Engine::Label> _tNowHeight;
    Engine::Handle<Engine::AnchoredRect> _aBestHeight;
    Engine::Handle<Engine::AnchoredRect> _aNowHeight;
    /// Shown with the best height's bar, which cannot hold it without squeezing it.
    Engine::Handle<Engine::SceneObject> _oBestCaption;
};

/// A bar for each climber's height, the player's first.
class UIResultMatch final : public GraphPanel {
public:
    static void Describe(Engine::TypeBuilder<UIResultMatch>& type);

    UIResultMatch() : GraphPanel(GameType::Match) {}
    void UpdateUI(const GameState& game) override;

private:
    std::vector<Engine::Handle<Engine::Label>> _tPlayerHeight;
    std::vector<Engine::Handle<Engine::AnchoredRect>> _aPlayerHeight;
    /// Each climber's line, which holds the other two and the face.
    std::vector<Engine::Handle<Engine::SceneObject>> _oLine;
    std::vector<Engine::Handle<Engine::Image>> _iProfile;
    /// Who won and how, or why the player lost.
    Engine::Handle<Engine::Label> _tOutcome;
};

/// The two who duelled, the player first.
class UIResultOnlineMatch final : public GraphPanel {
public:
    static void Describe(Engine::TypeBuilder<UIResultOnlineMatch>& type);

    UIResultOnlineMatch() : GraphPanel(GameType::OnlineMatch) {}
    void UpdateUI(const GameState& game) override;

private:
    std::vector<Engine::Handle<Engine::Image>> _iProfile;
    std::vector<Engine::Handle<Engine::Label>> _tPlayerName;
    /// Won, lost.
    TabSelectValue _winState;
};

/// The song's grade.
class UIResultRhythm final : public GraphPanel {
public:
    static void Describe(Engine::TypeBuilder<UIResultRhythm>& type);

    UIResultRhythm() : GraphPanel(GameType::Rhythm) {}
    void UpdateUI(const GameState& game) override;

private:
    Engine::Handle<Engine::Image> _iGrade;
    /// Cleared, failed.
    TabSelectValue _stageTab;
};

/// A gauge that is the longer the faster the climb was, and reaches the mark of the medal won.
class UIResultSpeed final : public GraphPanel {
public:
    static void Describe(Engine::TypeBuilder<UIResultSpeed>& type);

    UIResultSpeed() : GraphPanel(GameType::Speed) {}
    void UpdateUI(const GameState& game) override;

private:
    void HighlightMedal(int level);
    /// From 0 to 1. A level is 0 for no medal, and 1 to 3 for bronze to gold.
    float GaugeLength(const std::vector<float>& goalTimes, float seconds, int level) const;
    float ShareOfMark(int level) const;

    /// The gauge, or what stands for it after a fall.
    TabSelectValue _stateTab;
    /// Gold first.
    std::vector<Engine::Handle<Engine::Label>> _tMedalTime;
    Engine::Handle<Engine::SceneObject> _timeGauge;
    /// The gauge's start, and its marks from bronze to gold.
    std::vector<Engine::Handle<Engine::SceneObject>> _aPoint;
    /// Bronze first.
    std::vector<Engine::Handle<LocalScaleUpdatable>> _medalAnim;
    Engine::Handle<Engine::SceneObject> _oBonusMark;
    Engine::Handle<Engine::Label> _tBonus;
};

/// Says in a word how the climb ended, and whether it beat the stage's record.
class UIResultVerdict final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UIResultVerdict>& type);

private:
    void OnEnabled() override;

    Engine::Handle<Engine::Label> _tVerdict;
    /// A defeat, an Infinity climb without a new record, a triumph.
    TabSelectValue _moodTab;
    Engine::Handle<Engine::SceneObject> _oNewRecord;
};

} // namespace OrbPackage::Climbing
