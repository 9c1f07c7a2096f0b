/*
 * Starts play from the lobby, either with a plain "QUICK_START" or straight into what was played
 * last. The mode buttons just record a mode and, for songs, a category; the two start buttons read
 * the recorded mode back from UserData. For modes with areas, a quick start first fills GameState
 * with area and stage and sends the screen machine its event last. A device song takes a longer
 * way: it is read behind a waiting screen, and OnDeviceSongRead then sends the event or reports
 * the failure.
 */
#include "game/screens/lobby/UIQuickStart.h"

#include "engine/content/TypeBuilder.h"
#include "framework/services/localization/Localization.h"
#include "framework/ui/flow/FsmEntity.h"
#include "framework/ui/menu/MenuManager.h"
#include "game/model/areas/AreaRhythm.h"
#include "game/model/climb/GameState.h"
#include "game/model/climb/PrefClimb.h"
#include "game/model/player/UserData.h"
#include "game/model/rhythm/ToolsDeviceSongs.h"
#include "game/screens/lobby/Choosing.h"

namespace OrbPackage::Climbing {

namespace {

constexpr int RhythmSongs = 0;
constexpr int IndieSongs = 1;

std::shared_ptr<MyMusicEntity> RecentDeviceSong()
{
    return MyMusicEntity::GetMusicEntity(UserData::Instance()->_recentMyMusicId.Value());
}

const char* RecentBadge(const UserData& record)
{
    // Every mode but Rhythm gets this badge, just as RecentTitle gives them all the device song's
    // title.
    if (record._recentSelectedGameType != GameType::Rhythm)
        return "uBadge-rhythm-2";
    return record._recnetRhythmCategoryIndex.Value() == RhythmSongs ? "uBadge-rhythm-1"
                                                                    : "uBadge-rhythm-3";
}

std::string RecentTitle(const UserData& record)
{
    if (record._recentSelectedGameType == GameType::Rhythm)
        return Localization::Get(
            Area::CurrentCategoryList().at(record.RecentRhythmAreaIndex())->_nameCode);
    const auto song = RecentDeviceSong();
    return song ? song->GetTitle() : Localization::Get("gtMyMusic");
}

// A plain function that holds no pointer to the button, so it can still run after UIQuickStart has
// gone with its screen. What it needs comes from singletons.
void OnDeviceSongRead(int result)
{
    // The player may have left the lobby while the song was being read.
    MenuManager* menus = MenuManager::Instance();
    if (!menus || !menus->FindMenuFromActived(UIQuickStart::ReadingScreen))
        return;
    menus->CloseMenu(UIQuickStart::ReadingScreen);
    if (result == ToolsDeviceSongs::SongReady)
        return FsmEntity::SendEvent("RELOAD_MY_MUSIC");
    Choosing::Refuse("mmErrorFile",
                     result == ToolsDeviceSongs::SongRefused ? "mmDesc" : "mmErrorFile2");
}

// Both flags are set before the event, so they are in place when the machine reacts to it.
void SendQuickStart(GameState& state, const char* event)
{
    state._useQuickStageSelect = true;
    state._useQuickGameTypeSelect = true;
    FsmEntity::SendEvent(event);
}

} // namespace

void UIQuickStart::Describe(Engine::TypeBuilder<UIQuickStart>& type)
{
    type.Field("_tLastSelectedMode", &UIQuickStart::_tLastSelectedMode);
    type.Field("_iTypeBadge", &UIQuickStart::_iTypeBadge);
    type.Method("OnButtonRhythm", &UIQuickStart::OnButtonRhythm);
    type.Method("OnButtonIndie", &UIQuickStart::OnButtonIndie);
    type.Method("OnButtonMyMusic", &UIQuickStart::OnButtonMyMusic);
    type.Method("ButtonActStart", &UIQuickStart::ButtonActStart);
    type.Method("ButtonActQuickStart", &UIQuickStart::ButtonActQuickStart);
}

void UIQuickStart::OnEnabled()
{
    if (!UserData::Instance())
        return;
    GameState::Instance()->_useQuickGameTypeSelect = false;
    // Subscribing comes after the record check, because UpdateRecentPlay reads UserData without
    // testing it for null.
    Localization::OnLocalize.Add(this, &UIQuickStart::UpdateRecentPlay);
    UpdateRecentPlay();
}

void UIQuickStart::OnDisabled()
{
    Localization::OnLocalize.Remove(this, &UIQuickStart::UpdateRecentPlay);
}

void UIQuickStart::UpdateRecentPlay()
{
    const UserData& record = *UserData::Instance();
    if (_iTypeBadge)
        _iTypeBadge->SetSprite(PrefClimb::Instance()->_atlas->Get(RecentBadge(record)));
    if (_tLastSelectedMode)
        _tLastSelectedMode->SetText(RecentTitle(record));
}

void UIQuickStart::OnButtonRhythm()
{
    Choosing::ChooseMode(GameType::Rhythm);
    // This also brings back the song last chosen in the category, so a quick start has one to
    // play.
    Choosing::ChooseCategory(RhythmSongs);
}

void UIQuickStart::OnButtonIndie()
{
    Choosing::ChooseMode(GameType::Rhythm);
    Choosing::ChooseCategory(IndieSongs);
}

void UIQuickStart::OnButtonMyMusic()
{
    Choosing::ChooseMode(GameType::MyMusic);
}

void UIQuickStart::ButtonActStart()
{
    if (UserData::Instance()->_recentSelectedGameType == GameType::OnlineMatch &&
        !Choosing::CheckOnlineEntry())
        return;
    // Clears the flag that an earlier quick start may have left set.
    GameState::Instance()->_useQuickStageSelect = false;
    FsmEntity::SendEvent("QUICK_START");
}

void UIQuickStart::ButtonActQuickStart()
{
    const GameType mode = UserData::Instance()->_recentSelectedGameType;
    GameState& state = *GameState::Instance();
    state._gameType = mode;
    switch (mode) {
    case GameType::Speed:
        return StartRecentStage(state, mode, "RELOAD_SPEED");
    case GameType::Match:
        return StartRecentStage(state, mode, "RELOAD_MATCH");
    case GameType::Infinity:
        return StartRecentStage(state, mode, "RELOAD_INFINITY");
    case GameType::Rhythm:
        return StartRecentStage(state, mode, "RELOAD_RHYTHM");
    case GameType::MyMusic:
        return StartRecentDeviceSong(state);
    case GameType::OnlineMatch:
        // No area or stage is chosen here for a duel, so the entry check is the one condition.
        if (Choosing::CheckOnlineEntry())
            SendQuickStart(state, "RE_ONLINE_MATCH_GAME");
    }
}

void UIQuickStart::StartRecentStage(GameState& state, GameType mode, const char* event)
{
    const int areaIndex = Choosing::RecentAreaIndex(mode);
    // A locked area, or one without an open stage, is refused in every mode: an area that the
    // list opened out of order can sit below the furthest one. So is one that the mode lacks.
    if (!Choosing::IsPlayable(mode, areaIndex))
        return;
    const Area& area = *Area::ListOfMode(mode).at(areaIndex);
    // ChooseArea must come first, as ChooseStage picks from the area that it sets. An Infinity
    // area without a record hands over -1 below, which ChooseStage turns into 0. Speed and Match
    // cannot, since IsPlayable has already demanded an open stage from the same lookup.
    Choosing::ChooseArea(mode, areaIndex);
    Choosing::ChooseStage(Choosing::RecentStageIndex(area));
    SendQuickStart(state, event);
}

void UIQuickStart::StartRecentDeviceSong(GameState& state)
{
    const auto song = RecentDeviceSong();
    // With no remembered song to read, the button acts like the plain start and sends
    // "QUICK_START".
    if (!song) {
        ButtonActStart();
        return;
    }
    // The screen has to be open before the read begins: OnDeviceSongRead drops its result when it
    // does not find that screen, so a read that reported at once would be lost.
    MenuManager::Instance()->OpenMenu(ReadingScreen);
    state._currentMusicEntity = song;
    ToolsDeviceSongs::SetMyMusicBG(song);
    ToolsDeviceSongs::ReadMyMusic(song, &OnDeviceSongRead);
}

} // namespace OrbPackage::Climbing
