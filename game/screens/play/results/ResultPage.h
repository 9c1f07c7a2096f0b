#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/ui/tabs/TabSelect.h"

namespace OrbPackage::Climbing {

class GameState;

/// What the result pages share. The climb has been paid by the time that they open: they only wind
/// the header's counters back, to let the player watch the gains arrive.
class ResultPage : public Engine::Component {
public:
    using DescribedRoot = ResultPage;
    static void Describe(Engine::TypeBuilder<ResultPage>& type);

    /// Shows the grade of the song that has just been cleared.
    static void ShowGrade(Engine::Image& image, int grade);

    /// `offset` is how far below the header's counter the flight ends.
    static void PopCoinAnim(Engine::Vec3 startPos, float offset);
    static void PopTrophyAnim(Engine::Vec3 startPos, float offset);

protected:
    static constexpr const char* HeaderName = "menuTop(end)";
    /// How far above its place the header is when it has just been opened, in canvas units.
    static constexpr float HeaderDrop = 167;
    static constexpr float SecondsBeforeCount = 0.2f;
    static constexpr float CountSeconds = 0.5f;

    /// Each opens the header.
    static void CountCoinsUp(Engine::Vec3 from, int gainedCoins);
    static void CountTrophiesUp(Engine::Vec3 from, int gainedTrophies);

    void ShowJudgements();
    /// Fills `newUnlockList`, and pays its gifts at once: the player may leave before their
    /// notices.
    void TakeUnlocks();

    Engine::Handle<Engine::Label> _tTitle;
    Engine::Handle<Engine::Label> _tTrophy;
    /// The items that this climb's trophies unlocked.
    std::vector<std::string> newUnlockList;

private:
    Engine::Handle<Engine::Label> _tCombo;
    Engine::Handle<Engine::Label> _tPerfect;
    Engine::Handle<Engine::Label> _tGood;
    Engine::Handle<Engine::Label> _tMiss;
};

/// Rolls the first whole number in its label up from 0, once, when the label first shows. It gives
/// way as soon as anything else writes the label.
class RollUpNumber final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<RollUpNumber>& type);

    std::string FindContentProblem() const override;

private:
    void OnStarted() override;

    float _delay = 0.2f;
    float _seconds = 0.6f;
    std::string _shown;
};

/// The result page of a song from the player's device, which pays only trophies.
class UIGameResultMyMusic final : public ResultPage {
public:
    static void Describe(Engine::TypeBuilder<UIGameResultMyMusic>& type);

    void UpdateUI(const GameState& game);
    static void CheckAndDisplayUnlockArea();
    // The buttons that act are those of UIGameResultNext.
    void OnButtonRetry() {}
    void OnButtonExit() {}

private:
    void OnEnabled() override;

    Engine::Sequence CountUp();

    Engine::Handle<Engine::Image> _iFavorite;
    Engine::Handle<Engine::Image> _iPassGrade;
    /// Cleared, failed.
    TabSelectValue _stateTab;
    /// Trophies, none.
    TabSelectValue _rewardState;
};

} // namespace OrbPackage::Climbing
