#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/ui/tabs/TabSelect.h"
#include "game/model/GameType.h"

namespace OrbPackage::Climbing {

/// The picture of how a climb went, in one mode. It draws itself when it is enabled in that mode.
class GraphPanel : public Engine::Component {
public:
    virtual void UpdateUI() = 0;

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
    void UpdateUI() override;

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
    void UpdateUI() override;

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
    void UpdateUI() override;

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
    void UpdateUI() override;

private:
    Engine::Handle<Engine::Image> _iGrade;
    /// Cleared, failed.
    TabSelectValue _stageTab;
};

} // namespace OrbPackage::Climbing
