/*
 * Steps the engine through time and checks the static Audio service and an AudioPlayer by what
 * they expose: sources, volumes, play times and callbacks. The fixture plays the game's own
 * content and adds a table that lists one clip twice, once with a group. Sources end or return to
 * a pool as time runs, so some are held by Handle, which turns false when its source is gone.
 */
#include "framework/services/audio/Audio.h"

#include "engine/audio/analysis/RhythmFeed.h"
#include "engine/content/Content.h"
#include "framework/RegisterFramework.h"
#include "framework/services/audio/AudioPlayer.h"
#include "tests/support/EngineTest.h"

namespace OrbPackage {
namespace {

using Engine::AudioClip;
using Engine::AudioSource;
using Engine::Handle;

class AudioTest : public Testing::EngineTest {
protected:
    AudioTest() { UseGameContent(); }

    void SetUp() override
    {
        EngineTest::SetUp();
        RegisterFramework();
        WriteContent("Audio/Tests.yaml", R"(
asset: AudioProvider
audioList:
  ok: {clip: Sounds/ok, volume: 0.25, pitch: 2}
  burst: {clip: Sounds/ok, groupName: burst}
)");
        Audio::Init();
    }
};

TEST_F(AudioTest, MusicCrossFadesOnAtMostTwoSources)
{
    const Handle<AudioSource> first = Audio::PlayBgm("bgm_lobby");
    RunFor(1);
    EXPECT_EQ(Audio::PlayBgm("bgm_lobby"), first.Get());
    EXPECT_EQ(first->Volume(), 1);

    const Handle<AudioSource> second = Audio::PlayBgm("bgm_forest");
    RunFor(0.2f);
    // A fifth of a second into the fade the volumes still add up to 1, so one rises by as much as
    // the other falls.
    EXPECT_NEAR(first->Volume() + second->Volume(), 1, 0.01f);
    EXPECT_LT(second->Volume(), 1);

    // A third song in mid-fade ends the first source at once and leaves the second to fade out,
    // which keeps the count at two.
    const Handle<AudioSource> third = Audio::PlayBgm("bgm_race");
    RunFrames();
    EXPECT_FALSE(first);
    RunFor(1);
    EXPECT_FALSE(second);
    EXPECT_TRUE(third->IsPlaying());

    // Music asked for during a fade into silence must not leave the old one hanging.
    EXPECT_EQ(Audio::PlayBgm(""), nullptr);
    RunFor(0.1f);
    Audio::PlayBgm("bgm_lobby");
    RunFor(1);
    EXPECT_FALSE(third);
}

TEST_F(AudioTest, MutedMusicStartsWhenTheVolumeRises)
{
    Audio::SetVolumeBgm(0);
    EXPECT_EQ(Engine::Content::Load<Engine::AudioMixer>("Audio/Mixer")->Gain("volumeBgm"), 0);
    EXPECT_EQ(Audio::PlayBgm("bgm_lobby"), nullptr);
    RunFor(1);
    Audio::SetVolumeBgm(1);
    RunFor(2);
    // The time is 2 and not 3: the song began when the volume rose, and the second spent muted
    // does not count.
    EXPECT_NEAR(Audio::PlayBgm("bgm_lobby")->Time(), 2, 0.05f);
}

TEST_F(AudioTest, ASongWithoutANameAlwaysStartsAnew)
{
    AudioClip* song = AudioClip::Create("song.mp3", 60);
    const Handle<AudioSource> first = Audio::PlayBgm(song);
    EXPECT_NE(Audio::PlayBgm(song), first.Get());
    // The clip is destroyed while its sources may still be fading, and the next request has to
    // work regardless.
    song->Destroy();
    RunFor(1);
    EXPECT_EQ(Audio::PlayBgm(AudioClip::Create("next.mp3", 40))->Clip()->Length(), 40);
}

TEST_F(AudioTest, AGroupHoldsBackRepeatsWithoutExtendingItsWindow)
{
    int played = 0;
    for (int frame = 0; frame < 600; ++frame) {
        // The group is asked every frame. If a refused request restarted the window, the count
        // would stay at 1.
        played += Audio::PlayOneShot("burst") != nullptr;
        EXPECT_NE(Audio::PlayOneShot("ok"), nullptr);
        RunFrames();
    }
    // Between 0.04 and 0.09 s apart, which is three to six frames.
    EXPECT_GT(played, 100);
    // 600 frames allow 200 plays at three frames apart and 100 at six.
    EXPECT_LT(played, 200);
}

TEST_F(AudioTest, SpawnedSourcesGoBackToThePoolWhenSilent)
{
    AudioSource* source = Audio::PlayOneShotSpawning("ok", {1, 2, 3});
    EXPECT_EQ(source->Volume(), 0.25f);
    EXPECT_TRUE(RunUntil([&] { return !source->Owner().IsActive(); }));

    EXPECT_EQ(Audio::PlayOneShotSpawning(Audio::GetAudioData("ok").clip, 1, {}), source);
    // The pooled source must lose the volume of 0.25 and the pitch of 2 from its last use.
    EXPECT_EQ(source->Volume(), 1);
    EXPECT_EQ(source->Pitch(), 1);
}

TEST_F(AudioTest, UnknownNamesAreReportedEvenWhenMuted)
{
    const Engine::Object listener;
    std::vector<std::string> missing;
    Engine::Content::OnMissing.Add(&listener,
                                   [&](const std::string& what) { missing.push_back(what); });
    Audio::SetVolumeEff(0);
    // Muting must not skip the lookup: each call yields null, yet the unknown name is still
    // reported.
    for (const char* name : {"ok", "", "nonesuch"})
        EXPECT_EQ(Audio::PlayOneShot(name), nullptr);
    EXPECT_THAT(missing, testing::ElementsAre(testing::HasSubstr("nonesuch")));
}

TEST_F(AudioTest, EverySoundFileIsInTheTable)
{
    for (const AudioClip* clip : Engine::Content::LoadFolder<AudioClip>("Sounds"))
        EXPECT_EQ(Audio::GetAudioData(clip->Name()).clip.Get(), clip) << clip->Name();
}

TEST_F(AudioTest, PlayerHandsFeaturesToItsTargetsOnceEach)
{
    auto* player = Spawn("{AudioSource: {}, AudioPlayer: {audioSource: $.}}")->Get<AudioPlayer>();
    Engine::RhythmFeed feed;
    std::string heard;
    feed.OnBeat.Add(player, [&](Engine::Beat) { heard += 'b'; });
    feed.OnOnset.Add(player, [&](Engine::Onset) { heard += 'o'; });
    player->SongEnded.Add(player, [&] { heard += heard.ends_with('.') ? "" : "."; });
    player->targets = {&feed};
    player->rhythmData = std::make_shared<Engine::SongAnalysis>(
        Engine::SongAnalysis{.beats{{0.5f}, {1.5f}}, .onsets{{1.0f}, {1.7f}}});
    player->SetAudioClip(AudioClip::Create("song.mp3", 2));

    // Looking 2 s ahead covers the whole clip, so loading alone hands over all four features,
    // beats before onsets.
    feed.lookAhead = 2;
    player->LoadRhythmData();
    RunFrames(5);
    EXPECT_EQ(std::exchange(heard, ""), "bboo");

    // Without look-ahead each feature waits for its time: beat at 0.5, onset at 1.0, beat at 1.5,
    // onset at 1.7, then the end at 2 s.
    feed.lookAhead = 0;
    player->Play();
    RunFor(3);
    EXPECT_EQ(heard, "bobo.");
}

} // namespace
} // namespace OrbPackage
