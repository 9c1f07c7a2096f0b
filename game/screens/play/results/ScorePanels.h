#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/ui/tabs/TabSelect.h"

namespace OrbPackage::Climbing {

/// The figures of the climb that has ended, filled in when the panel is enabled. A screen gives it
/// only the labels that it has room for.
class ScorePanel : public Engine::Component {
public:
    using DescribedRoot = ScorePanel;
    static void Describe(Engine::TypeBuilder<ScorePanel>& type);

    virtual void UpdateUI();
    /// Does nothing unless the next stage is open.
    void OnButtonNext();
    void OnButtonRetry();
    void OnButtonExit();

protected:
    /// Failed, cleared.
    TabSelectValue _stateTab;
    Engine::Handle<Engine::Label> _tStageNum;
    Engine::Handle<Engine::Label> _tScore;
    Engine::Handle<Engine::Label> _tHeight;
    Engine::Handle<Engine::Label> _tTime;

private:
    void OnEnabled() override { UpdateUI(); }

    Engine::Handle<Engine::Label> _tMaxCombo;
    Engine::Handle<Engine::Label> _tPerfect;
    Engine::Handle<Engine::Label> _tGood;
    Engine::Handle<Engine::Label> _tMiss;
    Engine::Handle<Engine::Label> _tRewardCoin;
    Engine::Handle<Engine::SceneObject> _oNextBtn;
};

/// Speed's panel, with the medal. Its time leaves out the wait for a continue.
class UIGameResult final : public ScorePanel {
public:
    static void Describe(Engine::TypeBuilder<UIGameResult>& type);

    /// A SpeedStage::Medal; MedalCount when the climb's time earns none.
    static int MedalForTime();

    void UpdateUI() override;

private:
    void ShowMedal();

    Engine::Handle<Engine::Image> _iMedal;
    /// Gold, silver, bronze.
    std::vector<Engine::Handle<Engine::Sprite>> _medalSpr;
};

class UIGameResultInfinity final : public ScorePanel {};
class UIGameResultMatch final : public ScorePanel {};
class UIGameResultOnlineMatch final : public ScorePanel {};
class UIGameResultRhythm final : public ScorePanel {};

/// A compact panel for any mode. Its state has a third entry, for Infinity.
class UIGameResultStd final : public ScorePanel {
public:
    static void Describe(Engine::TypeBuilder<UIGameResultStd>& type);

    void UpdateUI() override;

private:
    Engine::Handle<Engine::SceneObject> _oBtnScoreDouble;
};

} // namespace OrbPackage::Climbing
