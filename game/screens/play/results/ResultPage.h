#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace OrbPackage::Climbing {

/// What the result pages share. The climb has been paid by the time that they open: they only wind
/// the header's counters back, to let the player watch the gains arrive.
class ResultPage : public Engine::Component {
public:
    using DescribedRoot = ResultPage;
    static void Describe(Engine::TypeBuilder<ResultPage>& type);

    /// Shows the grade of the song that has just been cleared.
    static void ShowGrade(Engine::Image& image);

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
    static void CountCoinsUp(Engine::Vec3 from);
    static void CountTrophiesUp(Engine::Vec3 from);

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

} // namespace OrbPackage::Climbing
