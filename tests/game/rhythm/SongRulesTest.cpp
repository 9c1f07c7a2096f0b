// The wall, the judging and the score of a song, in the whole game.

#include "engine/audio/AudioCapture.h"
#include "engine/base/Clock.h"
#include "engine/render/ContactShadow.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "game/model/player/PrefStandard.h"
#include "game/model/wall/Holder.h"
#include "game/play/rhythm/GameControlRhythm.h"
#include "tests/game/rules/RulesTest.h"
#include "tests/support/Near.h"

#include <complex>
#include <numbers>

namespace OrbPackage::Climbing {
namespace {

using Engine::Vec3;
using testing::ElementsAre;
using Testing::Near;

constexpr float Frame = 1.0f / 60;

HolderProperty Note(float time, int lane = 1, FieldItemType item = FieldItemType::None)
{
    return {._xIndex = lane, ._itemType = item, ._event = {{HolderEventType::TimeStamp, time, 0}}};
}

/// A rest at 1.5 s, then a note every half second.
std::vector<HolderProperty> SteadyChart(int entries)
{
    std::vector<HolderProperty> chart;
    for (int i = 0; i < entries; ++i)
        chart.push_back(Note(1.5f + 0.5f * static_cast<float>(i), i == 0 ? 0 : 1));
    return chart;
}

class SongRules : public RulesTest {
protected:
    void SetUp() override
    {
        RulesTest::SetUp();
        for (const char* tip : {"tipRhythm1", "tipRhythm2"})
            Flag::Instance()->SetFlag(tip, 1);
        Choose(GameType::Rhythm);
    }

    /// The swing starts at this angle, to the right by default, and makes a quarter turn in each
    /// half second.
    static void Compose(const std::vector<HolderProperty>& chart, float startAngle = 0)
    {
        RhythmStage& stage = *State()._rhythmStage;
        stage._noteString = HolderProperty::ToStageText(chart);
        stage._startWait = chart.front().NoteTime();
        stage._bpm = 120;
        stage._beatAngle = 90;
        stage._startBeatAngle = startAngle;
    }

    static void Play(const std::vector<HolderProperty>& chart)
    {
        Compose(chart);
        Begin("RELOAD_RHYTHM");
    }

    static float SongTime() { return GameControlRhythm::Instance()->SongTime(); }

    static void RunTo(float songTime)
    {
        ASSERT_TRUE(RunUntil([&] { return SongTime() > songTime - Frame / 2; }, 100));
    }

    static void TapAt(float songTime, int lane = 1)
    {
        RunTo(songTime);
        Player().OnButtonTouched.Raise(lane);
    }

    /// Perfect, Good and Miss.
    static std::array<int, 3> Judgements()
    {
        return {Player()._judgePerfect.Value(), Player()._judgeGood.Value(),
                Player()._judgeMiss.Value()};
    }

    static Holder* Hold(int index) { return State()._stageBuilder->GetHolder(index); }
};

TEST_F(SongRules, HoldsLieWhereTheSwingIsAtTheirNotesAndAreHiddenBehindTheClimber)
{
    Play({Note(2, 0), Note(3), Note(3.5f, 2), Note(3.75f, 0), Note(4), Note(4.25f), Note(5)});
    const Vec3 start = State()._stageBuilder->GetHolderAnchor()->Position();
    const float reach = glm::distance(Hold(1)->Pos(), start);
    EXPECT_THAT(Hold(1)->Pos(), Near(start + reach * Vec3(-1, 0, 0)));
    EXPECT_THAT(Hold(2)->Pos(), Near(start + reach * Vec3(-1, -1, 0)));
    EXPECT_FALSE(Hold(3));
    EXPECT_THAT(Hold(4)->Pos(), Near(start + reach * Vec3(-2, -1, 0)));

    // A sloppy tap must not put the swing out for the note after.
    const Engine::SceneObject* rings[] = {Engine::FindObjectNamed("RightRing"),
                                          Engine::FindObjectNamed("LeftRing")};
    int side = 0;
    for (const int index : {1, 2, 4, 5}) {
        const HolderProperty& note = State()._notes[index];
        RunTo(note.NoteTime());
        EXPECT_LT(glm::distance(rings[side++ % 2]->Position(), Hold(index)->Pos()), 0.04f) << index;
        TapAt(note.NoteTime() + 0.1f, note._xIndex);
    }

    const auto isShown = [](int index) { return Hold(index)->Owner().IsActiveSelf(); };
    EXPECT_FALSE(isShown(1) || isShown(2));
    EXPECT_TRUE(isShown(4) && isShown(5) && isShown(6));
    EXPECT_THAT(Engine::FindObjectNamed("Target")->Position(), Near(Hold(6)->Pos()));
}

TEST_F(SongRules, TheOnePowerItemTakesTheFirstFreeHoldPastThreeTenths)
{
    std::vector<HolderProperty> chart = SteadyChart(40);
    chart[5]._itemType = chart[30]._itemType = FieldItemType::Power;
    chart[12]._itemType = FieldItemType::Coin;
    Play(chart);

    std::vector<int> powerHolds;
    for (int i = 1; i < std::ssize(chart); ++i) {
        if (Hold(i)->_property._itemType == FieldItemType::Power)
            powerHolds.push_back(i);
        TapAt(chart[i].NoteTime());
    }
    EXPECT_THAT(powerHolds, ElementsAre(13));
}

TEST_F(SongRules, TapsScoreByTheirDistanceAndComboAndEvenAMissOnTheLastNoteClears)
{
    Balance().comboScoreBonus = {{2, 1.5f}, {3, 2}};
    Play(SteadyChart(9));
    const struct {
        float time;
        int lane;
        int points;
    } taps[] = {{2, 1, 200}, {2.55f, 1, 300}, {2.95f, 1, 400},  {3.65f, 1, 100},
                {4, 1, 200}, {4.5f, 2, -100}, {4.75f, 1, -100}, {5.5f, 2, -100}};
    for (const auto [time, lane, points] : taps) {
        EXPECT_FALSE(State()._stageIsClear);
        const int scoreBefore = Player()._score.Value();
        TapAt(time, lane);
        EXPECT_EQ(Player()._score.Value() - scoreBefore, points) << time;
    }
    EXPECT_THAT(Judgements(), ElementsAre(4, 1, 3));
    EXPECT_EQ(Player()._maxCombo.Value(), 3);
    EXPECT_FLOAT_EQ(Player()._power.Value(), Player()._finalStat.strength - 3 * Penalty);
    EXPECT_TRUE(State()._stageIsClear);

    // Taps after the last note, even within its window, leave the finished result as it is.
    const int finalScore = Player()._score.Value();
    TapAt(5.55f, 1);
    TapAt(6, 2);
    EXPECT_THAT(Judgements(), ElementsAre(4, 1, 3));
    EXPECT_EQ(Player()._score.Value(), finalScore);
}

TEST_F(SongRules, AMissTakesBackPointsButNeverMoreThanTheSongHasMade)
{
    Play(SteadyChart(9));
    const struct {
        float time;
        int lane;
        int score;
    } taps[] = {{2, 2, 0}, {2.5f, 2, 0}, {3, 1, 200}, {3.5f, 2, 100}, {4, 2, 0}, {4.5f, 2, 0}};
    for (const auto [time, lane, score] : taps) {
        TapAt(time, lane);
        EXPECT_EQ(Player()._score.Value(), score) << time;
    }
}

TEST_F(SongRules, TheClimberWaitsUprightForTheFirstBeatAndShadowsTheWallOnlyOnIt)
{
    Compose(SteadyChart(9), 60);
    FsmEntity::SendEvent("RELOAD_RHYTHM");
    AwaitState("Ready");
    Engine::SceneObject& body = *Player()._playerControl->GetBodyTransform();
    const auto throwsWallShadow = [&] { return body.Get<Engine::ContactShadow>()->IsEnabled(); };
    EXPECT_FALSE(throwsWallShadow()) << "on the landing";

    FsmEntity::SendEvent("START");
    AwaitState("Climb");
    EXPECT_TRUE(throwsWallShadow());
    RunTo(1.4f);
    EXPECT_NEAR(Engine::DeltaAngle(body.Euler().z, 0), 0, 1) << "before the first beat";
    RunTo(2);
    EXPECT_GT(std::abs(Engine::DeltaAngle(body.Euler().z, 0)), 20) << "swinging";
}

TEST_F(SongRules, TheSyncOptionShiftsTheJudgingByItsValue)
{
    constexpr float Sync = 0.1f;
    PrefStandard::Instance()->sync = Sync;
    Play(SteadyChart(9));
    // Taps that lead the notes by the offset are on time; taps on the notes are late by it.
    for (const float note : {2.0f, 2.5f, 3.0f, 3.5f})
        TapAt(note - Sync);
    EXPECT_THAT(Judgements(), ElementsAre(4, 0, 0));
    TapAt(4);
    TapAt(4.5f - 2 * Sync);
    EXPECT_THAT(Judgements(), ElementsAre(4, 2, 0));
    TapAt(5 - Sync);
    EXPECT_THAT(Judgements(), ElementsAre(5, 2, 0));
}

TEST_F(SongRules, OnTimeTapsStayPerfectDuringAndAfterAHitch)
{
    // As on the real clock, engine time takes only a part of the long frame.
    const auto hitch = [] {
        Engine::Clock::MakeVirtual(0.4);
        Engine::Clock::SetTimeScale(0.25f);
        RunFrames();
        Engine::Clock::MakeVirtual(Frame);
        Engine::Clock::SetTimeScale(1);
    };
    Play(SteadyChart(9));
    TapAt(2);
    hitch();
    TapAt(2.5f);

    // The tap on the note at 3 s arrives with the input of the frame that ends the hitch.
    RunTo(2.9f);
    Engine::FrameLoop::Post([] { Player().OnButtonTouched.Raise(1); });
    hitch();
    TapAt(3.5f);
    EXPECT_THAT(Judgements(), ElementsAre(4, 0, 0));
}

class SongSound : public SongRules {
protected:
    void SetUp() override
    {
        Engine::Clock::MakeVirtual(Frame);
        capture.emplace();
        SongRules::SetUp();
        Balance()._missPanaltyPower = 0;
    }

    std::optional<Engine::AudioCapture> capture;
};

/// Within 40 ms of `time`: where the spectrum rises most over its loudest in the moments just
/// before, to half a millisecond. Roots of the magnitudes let a soft part's attack count too.
float AttackNear(std::span<const float> mix, float time)
{
    constexpr int Rate = Engine::AudioCapture::SamplesPerSecond;
    constexpr int Size = 256;
    constexpr int Bins = Size / 2 + 1;
    constexpr int Hop = Rate / 2000;
    constexpr int Reach = 80;
    constexpr int Lag = 5;
    constexpr int Memory = 24;
    constexpr int Count = 2 * Reach + Lag + Memory + 1;
    constexpr float Turn = 2 * std::numbers::pi_v<float>;

    std::vector<float> window(Size);
    std::vector<std::complex<float>> turns(Size);
    for (int n = 0; n < Size; ++n) {
        window[n] = 0.5f - 0.5f * std::cos(Turn * static_cast<float>(n) / (Size - 1));
        turns[n] = std::polar(1.0f, -Turn * static_cast<float>(n) / Size);
    }
    const int firstCentre = Engine::RoundToInt(time * Rate) - Hop * (Reach + Lag + Memory);
    std::vector<std::array<float, Bins>> spectra(Count);
    for (int k = 0; k < Count; ++k) {
        const int start = firstCentre + k * Hop - Size / 2;
        for (int bin = 0; bin < Bins; ++bin) {
            std::complex<float> sum;
            for (int n = 0; n < Size; ++n)
                sum += mix[start + n] * window[n] * turns[bin * n % Size];
            spectra[k][bin] = std::sqrt(std::abs(sum));
        }
    }

    int best = 0;
    float bestRise = -1;
    for (int i = 0; i + Lag + Memory < Count; ++i) {
        float rise = 0;
        for (int bin = 0; bin < Bins; ++bin) {
            float before = 0;
            for (int j = i; j < i + Memory; ++j)
                before = std::max(before, spectra[j][bin]);
            rise += std::max(spectra[i + Lag + Memory][bin] - before, 0.0f);
        }
        if (rise > bestRise) {
            bestRise = rise;
            best = i;
        }
    }
    return time + (static_cast<float>(best - Reach) - Lag / 2.0f) * Hop / Rate;
}

class EverySongSound : public SongSound,
                       public testing::WithParamInterface<std::tuple<int, int>> {};
/// Every chart of each of the twenty songs: the easy, normal and hard ones, and the challenge where
/// the song has one, whose notes are not all those of the hard chart.
INSTANTIATE_TEST_SUITE_P(SongSound, EverySongSound,
                         testing::Combine(testing::Range(0, 20), testing::Range(0, 4)));

TEST_P(EverySongSound, NotesLieOnTheAttacksThatAreHeardAndNoOtherMusicPlays)
{
    const auto [song, chart] = GetParam();
    Choosing::ChooseArea(GameType::Rhythm, song);
    if (chart >= std::ssize(Area::rhythmList.at(song)->_rhythmStage))
        GTEST_SKIP() << "no challenge";
    Choosing::ChooseStage(chart);
    Begin("RELOAD_RHYTHM");
    capture->TakeSamples();
    const float start = SongTime();
    // Nearly to the last note, where a song whose sound runs slow or fast has drifted furthest,
    // but before the miss on that note ends the climb.
    constexpr float Margin = 0.1f;
    const float heard = State()._notes.back().NoteTime() - start - Margin;
    RunFor(heard);
    const std::vector<float> mix = capture->TakeSamples();

    // No tap is made, since a grab has an attack of its own.
    for (const HolderProperty& note : State()._notes)
        if (const float time = note.NoteTime() - start; note.IsNote() && time < heard - Margin)
            EXPECT_NEAR(AttackNear(mix, time), time, 0.01f) << State()._currentArea->id;

    GameControlRhythm::Instance()->StopGame();
    RunFor(0.1f);
    capture->TakeSamples();
    RunFor(1);
    EXPECT_THAT(capture->TakeSamples(), testing::Each(testing::FloatNear(0, 1e-3f)));
}

} // namespace
} // namespace OrbPackage::Climbing
