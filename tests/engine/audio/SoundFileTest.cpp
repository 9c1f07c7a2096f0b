/*
 * Checks how sound files become clips and how bad ones are refused. LoadedLength polls an
 * AudioClipLoad to its end and turns the result into a length, so one number covers both success
 * and refusal. Other tests build a SoundReader directly to see the message it throws, or copy the
 * bytes of a written sound into content and load it by name. The files are made on the spot in the
 * fixture's folder, then cut or replaced where damage is wanted.
 */
#include "engine/audio/AudioClipLoad.h"
#include "engine/audio/SoundReader.h"
#include "engine/content/Content.h"
#include "engine/services/FileSystem.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SoundFiles.h"

#include <sys/stat.h>

namespace Engine {
namespace {

constexpr int Rate = 44'100;

class SoundFileTest : public Testing::EngineTest {
protected:
    /// 0 when the file gives no clip.
    static float LoadedLength(const std::filesystem::path& file)
    {
        // The load must not be done right after construction, even for a path that is refused, so
        // a caller has to poll it before taking the clip.
        AudioClipLoad load(file);
        EXPECT_FALSE(load.IsDone());
        EXPECT_TRUE(RunUntil([&] { return load.IsDone(); }));
        const AudioClip* clip = load.TakeClip();
        return clip ? clip->Length() : 0;
    }

    Bytes Written(const std::filesystem::path& file)
    {
        // A sound that was never written throws here, so a failed setup cannot pass for an empty
        // file later in the test.
        std::optional<Bytes> bytes = files.Read(file);
        if (!bytes)
            throw std::runtime_error(file.string() + " was not written");
        return std::move(*bytes);
    }

    FileSystem files;
};

TEST_F(SoundFileTest, AnMp3IsAsLongAsWhatDecodes)
{
    const auto song = folder / "내 노래 #1 100%.mp3";
    // The samples count frames: resizing to 441,000 at 44,100 a second makes 10 seconds, with
    // zeros after the first second, although the file has two channels.
    std::vector<float> loudThenSilent = Testing::Noise(1, Rate);
    loudThenSilent.resize(10 * Rate);
    Testing::WriteSound(song, loudThenSilent, Rate, 2);
    EXPECT_FLOAT_EQ(LoadedLength(song), 10);

    // Without its first frame, which states the length, the loud start suggests a short song.
    const Bytes bytes = Written(song);
    // Starting at byte 4 passes over a frame header at the very start, so what is kept begins at a
    // later match. With no match, substr throws on npos.
    files.Write(song, bytes.substr(bytes.find("\xFF\xFB", 4)));
    EXPECT_NEAR(LoadedLength(song), 10, 0.1f);

    Testing::WriteSound(song, Testing::Noise(10, Rate), Rate);
    // The first frame survives the cut and still states the whole length, but half the bytes of
    // even noise decode to about 5 of the 10 seconds.
    std::filesystem::resize_file(song, std::filesystem::file_size(song) / 2);
    EXPECT_NEAR(LoadedLength(song), 5, 0.3f);
}

TEST_F(SoundFileTest, WhatIsNotALocalSoundGivesNoClip)
{
    files.Write(folder / "empty.mp3", "");
    files.Write(folder / "text.mp3", std::string(100'000, 'x'));
    files.Write(folder / "broken.ogg", "OggS, but no more than that");
    // Opening a pipe for reading normally blocks until something writes to it, so a load that just
    // opened this one would hang.
    ASSERT_EQ(mkfifo((folder / "pipe.mp3").c_str(), 0600), 0);
    // One second over the limit; the low rate of 4,000 keeps the file small.
    Testing::WriteSound(folder / "endless.wav",
                        std::vector<float>((SoundReader::MaxSeconds + 1) * 4'000), 4'000);

    // The name "." joins to the folder itself, so a directory is tried too.
    for (const char* name :
         {"missing.mp3", "empty.mp3", "text.mp3", "broken.ogg", "pipe.mp3", "endless.wav", "."})
        EXPECT_EQ(LoadedLength(folder / name), 0) << name;
    EXPECT_EQ(LoadedLength("http://localhost/song.mp3"), 0);
    // This device never reaches an end, so reading until one comes would not return.
    EXPECT_EQ(LoadedLength("/dev/zero"), 0);
}

TEST_F(SoundFileTest, WhatIsNoFileIsCalledWhatItIs)
{
    ASSERT_EQ(mkfifo((folder / "pipe.mp3").c_str(), 0600), 0);
    std::filesystem::create_directory(folder / "folder.mp3");
    // The first argument is the target, so this link points at itself. The next one points at a
    // name that is never created.
    std::filesystem::create_symlink(folder / "loop.mp3", folder / "loop.mp3");
    std::filesystem::create_symlink(folder / "gone.mp3", folder / "dangling.mp3");
    const std::pair<std::filesystem::path, const char*> cases[] = {
        {folder / "pipe.mp3", "a pipe"},
        {folder / "folder.mp3", "a folder"},
        {"/dev/zero", "a device"},
        {folder / "loop.mp3", "a loop of links"},
        {folder / "dangling.mp3", "a link to nothing"},
        {folder / "missing.mp3", "no such file"},
    };
    for (const auto& [file, what] : cases)
        EXPECT_THAT([&] { SoundReader reader(file); },
                    testing::ThrowsMessage<SoundError>(testing::HasSubstr(what)))
            << file;
}

TEST_F(SoundFileTest, AFileThatChangesWhileItIsReadIsRefused)
{
    const auto song = folder / "song.wav";
    Testing::WriteSound(song, Testing::Tone(2, Rate), Rate);
    // The reader has to be open before the file is cut, since it compares the file with what it
    // first found.
    SoundReader reader(song);
    std::vector<float> buffer(SoundReader::BlockSamples);
    reader.Read(buffer);
    EXPECT_NO_THROW(reader.RequireUnchanged());
    std::filesystem::resize_file(song, std::filesystem::file_size(song) / 2);
    EXPECT_THAT(
        [&] { reader.RequireUnchanged(); },
        testing::ThrowsMessage<SoundError>(testing::HasSubstr("changed while it was read")));
}

TEST_F(SoundFileTest, ABrokenSoundInContentIsAnErrorThatNamesIt)
{
    Testing::WriteSound(folder / "whole.ogg", Testing::Tone(1.5f, Rate), Rate);
    const Bytes bytes = Written(folder / "whole.ogg");
    WriteContent("Sounds/whole.ogg", bytes);
    WriteContent("Sounds/cut.ogg", bytes.substr(0, 200));

    EXPECT_FLOAT_EQ(Content::Load<AudioClip>("Sounds/whole")->Length(), 1.5f);
    // The error gives the file name with its extension, although the sound was asked for without
    // one.
    EXPECT_THAT([] { Content::Load<AudioClip>("Sounds/cut"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("cut.ogg")));
}

TEST_F(SoundFileTest, ASoundInContentIsAsLongAsItsDecoderSays)
{
    const std::tuple<const char*, float, int, int> sounds[] = {
        {"low", 0.75f, 22'050, 1}, {"wide", 2.25f, 48'000, 2}, {"long", 9.5f, Rate, 2}};
    for (const auto& [name, seconds, rate, channels] : sounds) {
        const std::filesystem::path file = folder / fmt::format("{}.ogg", name);
        Testing::WriteSound(file, Testing::Tone(seconds, rate), rate, channels);
        WriteContent(fmt::format("Sounds/{}.ogg", name), Written(file));
        const SoundReader reader(file);
        // The declared length can differ slightly from the one asked for: 0.75 seconds at 22,050
        // would be 16,537.5 frames, which no file can hold. The clip must therefore match the
        // declared value, and the requested one only to a millisecond.
        const double declared = static_cast<double>(reader.DeclaredFrames()) / rate;
        EXPECT_DOUBLE_EQ(Content::Load<AudioClip>(fmt::format("Sounds/{}", name))->ExactLength(),
                         declared)
            << name;
        EXPECT_NEAR(declared, seconds, 0.001) << name;
    }
}

} // namespace
} // namespace Engine
