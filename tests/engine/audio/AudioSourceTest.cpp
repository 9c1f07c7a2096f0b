/*
 * Compares the position that a source reports with the sound that reaches the mix. The clips are
 * files written from samples made here, so the tests know what should be heard and when. An
 * `AudioCapture` collects the mix while frames run on a virtual clock, sixty to the second unless
 * a test changes the step. The last tests let real time pass instead.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioCapture.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/content/Content.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SoundFiles.h"

#include <thread>

namespace Engine {
namespace {

constexpr int Rate = 44'100;

class AudioSourceTest : public Testing::EngineTest {
protected:
    AudioClip* MakeClip(std::span<const float> samples)
    {
        const auto file = folder / fmt::format("clip{}.wav", ++_clipCount);
        Testing::WriteSound(file, samples, Rate);
        return AudioClip::Create(file, static_cast<double>(samples.size()) / Rate);
    }

    static AudioSource* MakeSource(AudioClip* clip)
    {
        auto* source = SceneObject::Create("Source")->Add<AudioSource>();
        source->SetClip(clip);
        return source;
    }

    /// The loudest sample of the next tenth of a second, once changes of volume have settled.
    static float Peak(AudioCapture& capture)
    {
        RunFrames(3);
        // Drops what was mixed while the volume was still moving, so that it cannot count as the
        // peak.
        capture.TakeSamples();
        RunFrames(6);
        return std::ranges::max(capture.TakeSamples());
    }

private:
    int _clipCount = 0;
};

TEST_F(AudioSourceTest, PositionStaysOnTheMixedSamplesForTenMinutes)
{
    // A looping song with a click in the middle of each second.
    constexpr int SongSeconds = 100;
    std::vector<float> clicks(SongSeconds * Rate);
    // The click of second 3 starts at sample 3 * 44,100 + 22,050, which is 3.5 seconds into the
    // song.
    for (int second = 0; second < SongSeconds; ++second)
        std::fill_n(&clicks[second * Rate + Rate / 2], 4, 0.9f);
    AudioCapture capture;
    AudioSource* source = MakeSource(MakeClip(clicks));
    source->SetLooping(true);
    source->Play();

    // The fixed seed repeats the same pauses and frame lengths in every run.
    Random random(7);
    int clicksHeard = 0;
    while (Clock::RealTime() < 660) {
        // The odds make a pause rare and short: about one frame in 500 starts one, and one in 20
        // ends it.
        if (random.Range(0, source->IsPlaying() ? 500 : 20) == 0)
            source->IsPlaying() ? source->Pause() : source->Resume();
        const float before = source->Time();
        // Frames last 3 to 40 milliseconds, with a hitch of 0.3 seconds now and then.
        Clock::MakeVirtual(random.Range(0, 100) == 0 ? 0.3f : random.Range(0.003f, 0.04f));
        RunFrames();

        // Folds the jump at the loop: from 99.99 to 0.01 the difference is -99.98, which becomes
        // 0.02.
        const float step = std::remainder(source->Time() - before, float{SongSeconds});
        ASSERT_GE(step, 0);
        ASSERT_NEAR(step, source->IsPlaying() ? Clock::RealDeltaTime() : 0, 0.0002f);
        const std::vector<float> mix = capture.TakeSamples();
        const auto click = std::ranges::find_if(mix, [](float sample) { return sample > 0.5f; });
        if (click != mix.end()) {
            // The mix ends now, so a click's distance from its end tells how long ago it sounded.
            // At 12.52, a click 0.02 seconds ago belongs to 12.5.
            const float ago =
                static_cast<float>(mix.end() - click) / AudioCapture::SamplesPerSecond;
            // The added song length keeps the number positive when the click came just before the
            // loop.
            ASSERT_NEAR(std::fmod(source->Time() - ago + SongSeconds, 1.0f), 0.5f, 0.001f);
            ++clicksHeard;
        }
    }
    // The check above runs only when a click is found, so silence would pass without this count.
    EXPECT_GT(clicksHeard, 600);
}

TEST_F(AudioSourceTest, VolumeGroupLevelAndOneShotsShapeTheMix)
{
    WriteContent("Mixer.yaml", "{asset: AudioMixer, levels: {music: 0}}");
    AudioCapture capture;
    auto* source = Spawn("AudioSource: {mixer: Mixer, group: music}")->Get<AudioSource>();
    // A constant level makes the peak equal to the volume, and three seconds outlast the peaks
    // taken below.
    AudioClip* level = MakeClip(std::vector<float>(3 * Rate, 0.2f));

    source->PlayOneShot(level);
    EXPECT_NEAR(Peak(capture), 0.2f, 0.002f);
    source->PlayOneShot(level, 0.5f);
    // One-shots overlap, so the two add up: 0.2 + 0.2 * 0.5.
    EXPECT_NEAR(Peak(capture), 0.3f, 0.002f);
    source->SetVolume(0.5f);
    Content::Load<AudioMixer>("Mixer")->SetDecibels("music", -20);
    // -20 decibels is a tenth, and 0.3 * 0.5 * 0.1 is 0.015.
    EXPECT_NEAR(Peak(capture), 0.015f, 0.001f);

    level->Destroy();
    EXPECT_NEAR(Peak(capture), 0, 0.0001f);
    EXPECT_FALSE(source->IsPlaying());
}

/// The parameter says whether sound is really mixed, which must make no difference.
class TransportTest : public AudioSourceTest, public testing::WithParamInterface<bool> {};

TEST_P(TransportTest, PlaysPausesSeeksAndEndsInRealTime)
{
    std::optional<AudioCapture> capture;
    if (GetParam())
        capture.emplace();
    // The source must keep playing although scaled time stands still.
    Clock::SetTimeScale(0);
    AudioSource* source = MakeSource(MakeClip(Testing::Tone(5, Rate)));
    const auto expectAfter = [&](int frames, float time, bool isPlaying) {
        RunFrames(frames);
        EXPECT_NEAR(source->Time(), time, 0.001f);
        EXPECT_EQ(source->IsPlaying(), isPlaying) << "at " << time;
    };

    // Nothing has been played yet, so there is nothing to resume.
    source->Resume();
    expectAfter(30, 0, false);
    source->Play();
    expectAfter(60, 1, true);
    source->Pause();
    expectAfter(60, 1, false);
    source->SetTime(2);
    source->SetPitch(2);
    source->Resume();
    // At pitch 2 one second covers two of the clip, from 2 to 4. The next check reaches the end at
    // 5 and stays there.
    expectAfter(60, 4, true);
    expectAfter(60, 5, false);
    EXPECT_TRUE(source->HasEnded());

    source->Pause();
    source->Resume();
    expectAfter(1, 5, false);
    // Unlike `Resume`, this starts over from zero, both after the end and in the middle of
    // playing.
    source->Play();
    expectAfter(30, 1, true);
    source->Play();
    expectAfter(15, 0.5f, true);
    source->Stop();
    expectAfter(15, 0, false);
    source->Play();
    // Disabling also rewinds, so the time is 0 and not where it stopped.
    source->SetEnabled(false);
    expectAfter(15, 0, false);
}

INSTANTIATE_TEST_SUITE_P(Mixed, TransportTest, testing::Bool());

/// The parameter is the mixer's driver: "null" plays in real time, and "none" is no sound card.
class RealClockTest : public AudioSourceTest, public testing::WithParamInterface<const char*> {};

TEST_P(RealClockTest, ALongSongRunsForwardsToItsEnd)
{
    // OpenAL Soft reads this variable when it starts, so it is set before any sound is made.
    setenv("ALSOFT_DRIVERS", GetParam(), 1);
    Clock::MakeVirtual(0);
    AudioSource* source = MakeSource(MakeClip(Testing::Tone(30, Rate)));
    source->SetTime(29.5f);
    const double start = Clock::ExactRealTime();
    source->Play();

    for (float before = 29.5f; source->IsPlaying(); RunFrames()) {
        const float now = source->Time();
        // `exchange` hands back the last reading while storing the new one, so time may stand
        // still but not go back.
        ASSERT_GE(now, std::exchange(before, now));
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(source->HasEnded());
    // Half a second was left to play; a much shorter run would mean that the song had jumped to
    // its end.
    EXPECT_GT(Clock::ExactRealTime() - start, 0.4);
}

INSTANTIATE_TEST_SUITE_P(Drivers, RealClockTest, testing::Values("null", "none"));

} // namespace
} // namespace Engine
