/*
 * Looks sounds up by name in a table that Init gathers from the providers, and plays them as
 * effects or as music. Effects first pass a mute check and a repeat check per group, then sound on
 * a given source, the shared one or a pooled copy that goes back once silent. Music alternates
 * between two slots, so that one piece can fade out while the next fades in. Init must choose the
 * setting before anything can play, since the mixer levels and source templates come from it.
 */
#include "framework/services/audio/Audio.h"

#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/content/TypeBuilder.h"
#include "engine/scene/Pool.h"
#include "engine/services/Preferences.h"
#include "engine/tween/Tweens.h"
#include "framework/services/resources/AssetBundleManager.h"

namespace OrbPackage {
namespace {

using Engine::AudioClip;
using Engine::AudioSource;

constexpr std::string_view NamelessMusic = "NoTitle";
constexpr float UnmuteFadeSeconds = 1;

/// Apart from the rules' generator, so that muting the effects does not change a seeded climb.
Engine::Random repeatRandom(0);

AudioClip* ClipOf(const AudioData& data)
{
    if (!data.useAssetBundle)
        return data.clip;
    const AssetBundle* bundle = AssetBundleManager::GetAssetBundleFromFile(data.bundleName);
    return bundle ? bundle->LoadAsset<AudioClip>(data.assetName) : nullptr;
}

// Sources made here outlive their scene, so a music source stays until RemoveBgm destroys it.
AudioSource* CreateLasting(const AudioSource* original)
{
    AudioSource* source = Engine::Instantiate(original, Engine::Vec3(), Engine::Quat());
    source->Owner().KeepAcrossScenes();
    return source;
}

Engine::Tween Fade(AudioSource* source, float volume, float seconds)
{
    return Engine::Tweens::Property(source, &AudioSource::Volume, &AudioSource::SetVolume, volume,
                                    seconds);
}

// Spawn starts this before its caller has called Play. The wait for a frame lets the sound begin
// before silence is tested; otherwise the source could go back to the pool unheard.
Engine::Sequence DespawnWhenSilent(AudioSource* source)
{
    co_await Engine::NextFrame();
    co_await Engine::Until([source] { return !source->IsPlaying(); });
    Engine::Pool::DespawnFromAny(source->Owner());
}

} // namespace

void Audio::Describe(Engine::TypeBuilder<Audio>& type)
{
    type.Static("_lastBgmCache", &_lastBgmCache);
    type.Static("_volumeBgm", &_volumeBgm);
    type.Static("_volumeEff", &_volumeEff);
}

void Audio::Init()
{
    const auto settings = Engine::Content::LoadFolder<AudioSetting>("Audio");
    if (settings.empty()) {
        Engine::Content::ReportMissing("audio setting", "Audio");
        return;
    }
    // Among settings of equal priority, the first one in the loaded list wins.
    _audioSetting = *std::ranges::max_element(settings, {}, &AudioSetting::priority);
    _audioLastPlayTime.clear();
    _bgmArray = {};
    _bgmBundleName = {};
    _currentBgmIndex = 0;
    _preparedDict.clear();
    // When two entries share a name, the one read later replaces the earlier.
    for (const AudioProvider* provider : Engine::Content::LoadFolder<AudioProvider>("Audio"))
        for (const AudioData& data : provider->audioList)
            _preparedDict[data.name] = data;

    // The setters need the setting for the mixer, and a rise from 0 can start music, which needs
    // the table. Both are therefore in place by now.
    SetVolumeBgm(Engine::Preferences::Float("volumeBGM", _audioSetting->defaultBGMVol));
    SetVolumeEff(Engine::Preferences::Float("volumeEffect", _audioSetting->defaultEffVol));

    _defaultAudioSource = CreateLasting(_audioSetting->defaultAudioSource);
    _defaultAudioSource->Owner().SetName("[Default Audio Source]");
    // The event serves later scenes. The scene that is already loaded needs the direct call below.
    Engine::Scene::OnLoaded.Add(&CreateAudioPool);
    CreateAudioPool(nullptr, Engine::SceneLoadMode::Single);
}

void Audio::CreateAudioPool(Engine::Scene*, Engine::SceneLoadMode)
{
    Engine::Pool::FindOrCreate(_poolName);
}

void Audio::SetVolumeBgm(float volume)
{
    // The new volume is stored before PlayBgm is called below, because PlayBgm starts nothing
    // while the stored volume is 0.
    const bool isUnmuted = std::exchange(_volumeBgm, volume) == 0 && volume > 0;
    if (!_audioSetting)
        return;
    // The volume is interpolated in decibels, not in amplitude: with levels of -80 and 0, a volume
    // of 0.5 gives -40.
    _audioSetting->audioMixer->SetDecibels(
        "volumeBgm", std::lerp(_audioSetting->audioBgmMinDb, _audioSetting->audioBgmMaxDb, volume));
    // The name is copied because PlayBgm takes a view and assigns to _lastBgmCache itself.
    if (isUnmuted && !_bgmArray[_currentBgmIndex] && !_lastBgmCache.empty())
        PlayBgm(std::string(_lastBgmCache), UnmuteFadeSeconds);
}

void Audio::SetVolumeEff(float volume)
{
    _volumeEff = volume;
    if (!_audioSetting)
        return;
    _audioSetting->audioMixer->SetDecibels(
        "volumeEff", std::lerp(_audioSetting->audioEffMinDb, _audioSetting->audioEffMaxDb, volume));
}

AudioData Audio::GetAudioData(std::string_view name)
{
    const auto entry = _preparedDict.find(name);
    return entry == _preparedDict.end() ? AudioData::Null() : entry->second;
}

// Reads the providers rather than the prepared table, so names that PlayBgm adds for loose clips
// do not count.
bool Audio::IsAuthored(const std::string& name)
{
    return std::ranges::any_of(
        Engine::Content::LoadFolder<AudioProvider>("Audio"), [&](const AudioProvider* provider) {
            return std::ranges::count(provider->audioList, name, &AudioData::name) > 0;
        });
}

bool Audio::IsRepeatAvailable(std::string_view groupName)
{
    if (groupName.empty() || !_audioSetting)
        return true;
    const float now = Engine::Clock::RealTime();
    // With a window of 0.3 and a disabled part of 0.1, luck lies between 0 and 0.2. After 0.05
    // seconds the sum is at most 0.25, so the sound is refused; after 0.2 it passes if luck is at
    // least 0.1; from 0.3 on it passes with any luck.
    if (const auto last = _audioLastPlayTime.find(groupName); last != _audioLastPlayTime.end()) {
        const float window = _audioSetting->repeatTimeWindow;
        const float luck =
            repeatRandom.Range(0.0f, window - _audioSetting->repeatDisableTimeWindow);
        if (now - last->second + luck < window)
            return false;
    }
    // A refusal leaves the old time in place, so a steady stream of requests cannot hold its group
    // back for ever.
    _audioLastPlayTime[std::string(groupName)] = now;
    return true;
}

void Audio::PlayAudioDataWithSource(const AudioData& data, AudioSource* source, bool loop)
{
    source->SetClip(ClipOf(data));
    source->SetVolume(data.volume);
    source->SetPitch(data.pitch);
    source->SetLooping(loop);
    source->Play();
}

AudioSource* Audio::PlayOneShot(std::string_view name, float volume, AudioSource* source)
{
    const AudioData data = RequestEffect(name);
    if (!source)
        source = _defaultAudioSource;
    if (data.IsNull() || !source)
        return nullptr;
    source->PlayOneShot(ClipOf(data), volume == 0 ? data.volume : volume);
    return source;
}

AudioSource* Audio::PlayOneShotSpawning(std::string_view name, Engine::Vec3 position,
                                        const AudioSource* original)
{
    const AudioData data = RequestEffect(name);
    if (data.IsNull())
        return nullptr;
    // The setting exists here, since Request gives only the null record without one.
    AudioSource* source =
        Spawn(original ? *original : *_audioSetting->spawningAudioSource, position);
    PlayAudioDataWithSource(data, source, false);
    return source;
}

// Plays the clip directly, without the table, so neither the mute check nor the repeat check of
// RequestEffect applies.
AudioSource* Audio::PlayOneShotSpawning(AudioClip* clip, float volume, Engine::Vec3 position)
{
    if (!_audioSetting)
        return nullptr;
    const AudioSource& original = *_audioSetting->spawningAudioSource;
    AudioSource* source = Spawn(original, position);
    // A pooled source still has the volume and pitch of the sound that it played last.
    source->SetVolume(original.Volume());
    source->SetPitch(original.Pitch());
    source->PlayOneShot(clip, volume);
    return source;
}

// With music in slot 0, a new name fades slot 0 out, makes slot 1 current, clears what an earlier
// fade left there and starts the new music in it. When the fades complete, slot 0 is removed. If
// no slot is current, the index stays and the new music starts where it points.
AudioSource* Audio::PlayBgm(std::string_view name, float crossFade)
{
    if (!_audioSetting)
        return nullptr;
    ENGINE_ASSERT(_currentBgmIndex >= 0 && _currentBgmIndex < static_cast<int>(_bgmArray.size()));
    AudioSource* current = _bgmArray[_currentBgmIndex];
    // Different clips can share the nameless title, so an equal name does not prove that the same
    // music is playing.
    if (current && name == _lastBgmCache && name != NamelessMusic)
        return current;
    const AudioData data = Request(name);
    // Remembered even if nothing starts below, which lets SetVolumeBgm start this music once the
    // volume rises.
    _lastBgmCache = name;

    // Without music to fade out, the other slot may still be fading from a request for silence.
    AudioSource* outgoing = current ? current : _bgmArray[1 - _currentBgmIndex].Get();
    // The old group has to go first, or its fades would compete with the new ones for the same
    // sources.
    _crossFadeSeq.Kill();
    // The index is read when the fades complete, after the swap below, so this removes the
    // outgoing slot and not the new one.
    _crossFadeSeq = Engine::Tween::Group().OnComplete([] { RemoveBgm(1 - _currentBgmIndex); });
    if (outgoing)
        _crossFadeSeq.Append(Fade(outgoing, 0, crossFade));
    if (current)
        _currentBgmIndex = 1 - _currentBgmIndex;
    // StartBgm overwrites the slot, so a source left from an interrupted fade must be destroyed
    // first. The bundle name is cleared afterwards because RemoveBgm reads it to decide on
    // unloading.
    RemoveBgm(_currentBgmIndex);
    _bgmBundleName[_currentBgmIndex].clear();
    // A request for silence ends here, with the outgoing music still fading.
    if (data.IsNull() || _volumeBgm <= 0)
        return nullptr;

    AudioSource* source = StartBgm(data);
    // Joined, so it runs beside the fade-out instead of after it.
    _crossFadeSeq.Join(Fade(source, data.volume, crossFade));
    return source;
}

AudioSource* Audio::PlayBgm(AudioClip* clip, float crossFade)
{
    if (!clip)
        return nullptr;
    if (clip->Name().empty())
        clip->SetName(std::string(NamelessMusic));
    // A new entry has no clip and is filled in here. An entry that already holds this clip keeps
    // its authored volume and pitch.
    if (AudioData& entry = _preparedDict[clip->Name()]; entry.clip != clip)
        entry = {.name = clip->Name(), .clip = clip};
    return PlayBgm(clip->Name(), crossFade);
}

void Audio::RemoveBgm(int index)
{
    AudioSource* source = std::exchange(_bgmArray.at(index), nullptr);
    if (!source)
        return;
    source->Owner().Destroy();
    const std::string& bundle = _bgmBundleName[index];
    // During a cross-fade both slots can play from one bundle. It stays loaded until the second of
    // them is removed.
    const bool isStillHeard = _bgmArray[1 - index] && _bgmBundleName[1 - index] == bundle;
    if (!bundle.empty() && _audioSetting->unloadUnuseBGM && !isStillHeard)
        AssetBundleManager::UnloadAssetBundle(bundle, true);
}

// Unlike GetAudioData, reports an unknown name; an empty one is silence and passes without a
// report.
AudioData Audio::Request(std::string_view name)
{
    if (!_audioSetting || name.empty())
        return AudioData::Null();
    AudioData data = GetAudioData(name);
    if (data.IsNull())
        Engine::Content::ReportMissing("sound", name);
    return data;
}

AudioData Audio::RequestEffect(std::string_view name)
{
    AudioData data = Request(name);
    // The mute check comes first, so a muted effect neither draws a random number nor marks its
    // group as played.
    return _volumeEff != 0 && IsRepeatAvailable(data.groupName) ? data : AudioData::Null();
}

AudioSource* Audio::Spawn(const AudioSource& original, Engine::Vec3 position)
{
    Engine::Pool& pool = Engine::Pool::FindOrCreate(_poolName);
    auto* source = pool.Spawn(original.Owner(), position, Engine::Quat())->Get<AudioSource>();
    source->StartSequence(DespawnWhenSilent(source));
    return source;
}

AudioSource* Audio::StartBgm(const AudioData& data)
{
    AudioSource* source = CreateLasting(_audioSetting->bgmAudioSource);
    _bgmArray[_currentBgmIndex] = source;
    if (data.useAssetBundle)
        _bgmBundleName[_currentBgmIndex] = data.bundleName;
    // Playing takes the volume from the record, so a copy with volume 0 starts the music unheard.
    // PlayBgm then fades it up to the volume of the original record.
    AudioData silent = data;
    silent.volume = 0;
    PlayAudioDataWithSource(silent, source, true);
    return source;
}

void AudioData::Describe(Engine::TypeBuilder<AudioData>& type)
{
    type.Field("name", &AudioData::name);
    type.Field("clip", &AudioData::clip);
    type.Field("clipResourcePath", &AudioData::clipResourcePath);
    type.Field("useAssetBundle", &AudioData::useAssetBundle);
    type.Field("bundleName", &AudioData::bundleName);
    type.Field("assetName", &AudioData::assetName);
    type.Field("pitch", &AudioData::pitch);
    type.Field("volume", &AudioData::volume);
    type.Field("groupName", &AudioData::groupName);
    // In `click: Sounds/click` the key field takes the part before the colon and the shorthand
    // field the bare value after it.
    type.Key("name");
    type.Shorthand("clip");
}

void AudioProvider::Describe(Engine::TypeBuilder<AudioProvider>& type)
{
    type.Field("audioList", &AudioProvider::audioList);
}

void AudioSetting::Describe(Engine::TypeBuilder<AudioSetting>& type)
{
    type.Field("priority", &AudioSetting::priority);
    type.Field("repeatTimeWindow", &AudioSetting::repeatTimeWindow);
    type.Field("repeatDisableTimeWindow", &AudioSetting::repeatDisableTimeWindow);
    type.Field("spawningAudioSource", &AudioSetting::spawningAudioSource);
    type.Field("defaultAudioSource", &AudioSetting::defaultAudioSource);
    type.Field("bgmAudioSource", &AudioSetting::bgmAudioSource);
    type.Field("unloadUnuseBGM", &AudioSetting::unloadUnuseBGM);
    type.Field("defaultBGMVol", &AudioSetting::defaultBGMVol);
    type.Field("defaultEffVol", &AudioSetting::defaultEffVol);
    type.Field("audioMixer", &AudioSetting::audioMixer);
    type.Field("audioBgmMinDb", &AudioSetting::audioBgmMinDb);
    type.Field("audioBgmMaxDb", &AudioSetting::audioBgmMaxDb);
    type.Field("audioEffMinDb", &AudioSetting::audioEffMinDb);
    type.Field("audioEffMaxDb", &AudioSetting::audioEffMaxDb);
}

// An empty result means no problem. Audio uses these four references without checking them again.
std::string AudioSetting::FindContentProblem() const
{
    if (!spawningAudioSource || !defaultAudioSource || !bgmAudioSource || !audioMixer)
        return "an audio setting needs its three source templates and its mixer";
    return {};
}

} // namespace OrbPackage
