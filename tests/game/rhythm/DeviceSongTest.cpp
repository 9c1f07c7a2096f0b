/*
 * Reads and previews music files from disk, some written by the tests and some shipped with the
 * game. A request answers through a callback in a later frame, so the tests must run frames until
 * it comes, and a song that is ready is left in the shared State()._myMusicStage. The tests cover
 * how unusable files are told apart, and what becomes of a request when another request, a scene
 * load or a restart overtakes it.
 */
#include "engine/scene/Scene.h"
#include "framework/services/audio/AudioPlayer.h"
#include "game/model/rhythm/ToolsDeviceSongs.h"
#include "tests/support/ModelTest.h"
#include "tests/support/SoundFiles.h"

#include <fstream>

namespace OrbPackage::Climbing {
namespace {

constexpr int Rate = 16000;

class DeviceSongTest : public Testing::ModelTest {
protected:
    std::string Write(const std::string& name, const std::vector<float>& samples) const
    {
        Testing::WriteSound(folder / name, samples, Rate);
        return folder / name;
    }

    static std::shared_ptr<MyMusicEntity> SongAt(const std::string& path)
    {
        auto song = std::make_shared<MyMusicEntity>();
        song->_filePath = path;
        return song;
    }

    // Takes either request by its pointer, so both must keep the same signature. The -1 stands for
    // no answer yet, which works only while every result is zero or more.
    static int Answer(decltype(&ToolsDeviceSongs::ReadMyMusic) ask, const std::string& path)
    {
        RunFrames();
        int answer = -1;
        ask(SongAt(path), [&](int result) { answer = result; });
        EXPECT_EQ(answer, -1) << "the answer comes in a later frame";
        RunUntil([&] { return answer >= 0; });
        return answer;
    }
};

TEST_F(DeviceSongTest, WhatCannotBePlayedIsAnsweredForWhatItIs)
{
    // The temporary stream creates the file and closes it at the end of the statement.
    std::ofstream(folder / "empty.mp3");
    std::ofstream(folder / "garbage.mp3") << std::string(50'000, 'x');
    const std::string truncated = Write("truncated.mp3", Testing::Noise(40, Rate));
    // About 20 of the 40 seconds remain, so the file still decodes but is as unfit as the 29
    // second one.
    std::filesystem::resize_file(truncated, std::filesystem::file_size(truncated) / 2);

    // A path that yields no sound at all counts as missing. Sound that decodes but cannot serve as
    // a song is refused: the silence is long enough at 35 s, so only its lack of sound can rule it
    // out.
    const std::pair<std::string, int> cases[] = {
        {"", ToolsDeviceSongs::SongMissing},
        {"https://example.com/song.mp3", ToolsDeviceSongs::SongMissing},
        {folder, ToolsDeviceSongs::SongMissing},
        {folder / "empty.mp3", ToolsDeviceSongs::SongMissing},
        {folder / "garbage.mp3", ToolsDeviceSongs::SongMissing},
        {Write("silence.mp3", std::vector<float>(35 * Rate)), ToolsDeviceSongs::SongRefused},
        {Write("short.mp3", Testing::Noise(29, Rate)), ToolsDeviceSongs::SongRefused},
        {truncated, ToolsDeviceSongs::SongRefused},
    };
    for (const auto& [path, expected] : cases) {
        EXPECT_EQ(Answer(&ToolsDeviceSongs::ReadMyMusic, path), expected) << path;
        // The state is shared by all the cases, so a stage left behind by one would also show up
        // in the next.
        EXPECT_FALSE(State()._myMusicStage) << path;
    }
    // Noise promises no usable beat, so both ready and refused are accepted.
    EXPECT_NE(Answer(&ToolsDeviceSongs::ReadMyMusic, Write("noise.mp3", Testing::Noise(35, Rate))),
              ToolsDeviceSongs::SongMissing);
}

TEST_F(DeviceSongTest, ANewRequestSilencesTheOneUnderwayAndFreesTheLastClip)
{
    const std::string song = Engine::Application::ProjectFolder() / "content/Music/song01.ogg";
    ASSERT_EQ(Answer(&ToolsDeviceSongs::PreviewListening, song), ToolsDeviceSongs::SongReady);
    const Engine::Handle<Engine::AudioClip> preview = State()._myMusicStage->_musicClip;

    // Left unfinished on purpose: Answer runs frames before it asks again, so this read is
    // underway when the next one replaces it.
    ToolsDeviceSongs::ReadMyMusic(SongAt(song),
                                  [](int) { ADD_FAILURE() << "an abandoned read answered"; });
    ASSERT_EQ(Answer(&ToolsDeviceSongs::ReadMyMusic, song), ToolsDeviceSongs::SongReady);
    // The handle does not keep the clip alive and tests false once the clip is gone.
    EXPECT_FALSE(preview);
    EXPECT_NEAR(State()._myMusicStage->_bpm, 104, 0.2f);

    const std::vector<HolderProperty> notes = State()._myMusicStage->ParseNoteString();
    const auto accents = std::ranges::count(notes, 2, &HolderProperty::_xIndex);
    EXPECT_FALSE(notes.front().IsNote());
    // Accents must make up more than a twelfth and less than a third of the entries: 11 to 39 of
    // 120. Multiplying avoids the rounding of an integer division.
    EXPECT_GT(accents * 12, std::ssize(notes));
    EXPECT_LT(accents * 3, std::ssize(notes));
}

TEST_F(DeviceSongTest, AnAnalysisCanBeLeftForAnotherSongASceneOrAQuit)
{
    const std::filesystem::path music = Engine::Application::ProjectFolder() / "content/Music";
    // Returns once the clip has reached the player, so that whatever follows interrupts the
    // analysis and not the loading before it.
    const auto beginAnalysis = [&] {
        RunFrames();
        ToolsDeviceSongs::ReadMyMusic(SongAt(music / "song04.ogg"),
                                      [](int) { ADD_FAILURE() << "an abandoned read answered"; });
        // The player is given the clip in the frame in which its analysis starts.
        ASSERT_TRUE(
            RunUntil([] { return Engine::FindComponent<AudioPlayer>()->audioSource->Clip(); }));
    };

    beginAnalysis();
    Restart();
    beginAnalysis();
    // No frame is run between this load and the new request, which must still be answered with its
    // own song's tempo.
    Engine::Scene::Load("nowhere");
    int answer = -1;
    ToolsDeviceSongs::ReadMyMusic(SongAt(music / "song01.ogg"),
                                  [&](int result) { answer = result; });
    RunUntil([&] { return answer >= 0; });
    ASSERT_EQ(answer, ToolsDeviceSongs::SongReady);
    EXPECT_NEAR(State()._myMusicStage->_bpm, 104, 0.2f);
}

} // namespace
} // namespace OrbPackage::Climbing
