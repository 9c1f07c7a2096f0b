/*
 * Inserts timers, moves the clocks and compares the events raised with an expected text such as
 * "new1 end1". Listeners installed in SetUp write to one string, and EventsWithin runs the engine
 * for a while and hands that string over.
 */
#include "framework/core/Timer.h"

#include "engine/base/Clock.h"
#include "framework/core/UpdatableMonobehaviour.h"
#include "tests/support/EngineTest.h"

namespace OrbPackage {
namespace {

class Timers : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        UpdatableManager::isQuit = false;
        // Timers are kept in static storage, so those of an earlier test must go before the
        // service is installed.
        Timer::timerEntities.clear();
        Timer::InstallTimer();
        Note(Timer::OnNewStartTimer, "new");
        Note(Timer::OnInterCompleteTimer, "round");
        Note(Timer::OnCompleteTimer, "end");
    }

    void Note(OrbAction<TimerEntity>& event, const std::string& word)
    {
        event.Add(Timer::Instance(), [this, word](const TimerEntity& timer) {
            // While its event is raised, a timer must still be found under its id and be valid,
            // even when it is ending.
            EXPECT_TRUE(Timer::GetTimerEntity(timer.id).isValidate);
            _events += fmt::format("{}{} ", word, timer.id);
        });
    }

    static void Insert(int id, float seconds, bool stackUp = false)
    {
        Timer::InsertTimer({.isValidate = true, .id = id, .duration = seconds}, stackUp);
    }

    std::string EventsWithin(float seconds)
    {
        RunFor(seconds);
        // Taking the text also empties it, so each call reports only what is new.
        return std::exchange(_events, {});
    }

private:
    std::string _events;
};

TEST_F(Timers, CompleteOnRealTimeWhateverTheDateAndTimeScale)
{
    Insert(1, 2);
    Insert(2, 2);
    // The id is already running and this call does not stack, so it is ignored: timer 1 ends after
    // 2 seconds, not 100.
    Insert(1, 100);
    Engine::Clock::SetTimeScale(0);
    Engine::Clock::SetWallSeconds(Engine::Clock::WallSeconds() + 1000);
    EXPECT_EQ(EventsWithin(1.9f), "new1 new2 ");
    EXPECT_EQ(EventsWithin(0.2f), "end2 end1 ");
    EXPECT_FALSE(Timer::GetTimerEntity(1).isValidate);
}

TEST_F(Timers, RunOnWhileTheGameIsClosed)
{
    Insert(1, 500);
    Insert(2, 1002);
    EventsWithin(0);
    Engine::Clock::SetWallSeconds(Engine::Clock::WallSeconds() + 1000);
    Timer::ReplayTimerEntity();
    // Of the 1000 seconds away, timer 1 needed 500 and ends at once; timer 2 has 2 of its 1002
    // left and is announced again.
    EXPECT_EQ(EventsWithin(1), "new2 end1 ");
    EXPECT_EQ(EventsWithin(1.1f), "end2 ");
}

TEST_F(Timers, AStackedTimerRunsOneRoundAfterAnother)
{
    Insert(1, 2);
    Insert(1, 2, true);
    EXPECT_EQ(EventsWithin(3), "new1 round1 ");
    // Skipping ends the second round at about 3 seconds instead of 4.
    Timer::SkipTimer(1);
    EXPECT_EQ(EventsWithin(0.1f), "end1 ");
}

} // namespace
} // namespace OrbPackage
