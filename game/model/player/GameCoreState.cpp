/*
 * Keeps the player record and the file cache's envelope pointing at one object, so that a save
 * writes what the record holds at that moment. Init, a cloud load and the authoring load all
 * replace the record through InstallUserData. Saves go through mSaveUserData, which copies in the
 * timers and carried boosts, writes, and leaves the record marked if the write failed.
 */
#include "game/model/player/GameCoreState.h"

#include "engine/content/TypeBuilder.h"
#include "framework/core/Timer.h"
#include "framework/services/account/GameServiceManager.h"
#include "framework/services/save/FileManager.h"
#include "game/model/climb/GameState.h"
#include "game/model/economy/ToolsEconomy.h"
#include "game/model/economy/ToolsRewardLadder.h"
#include "game/model/player/PlayerState.h"

namespace OrbPackage::Climbing {

void GameCoreState::Describe(Engine::TypeBuilder<GameCoreState>& type)
{
    type.Field("userData", &GameCoreState::userData);
    type.State("_isUserDataChanged", &GameCoreState::_isUserDataChanged);
}

void GameCoreState::SaveUserData()
{
    Instance()->mSaveUserData(false);
}

void GameCoreState::Init()
{
    ModelStable::Init();
    GameServiceManager::recordOwner = this;
    // Every save that reads back keeps the backup, so reading makes none: a record read from an
    // older game carries no seal and might be damaged unseen.
    constexpr bool MakeBackup = false;
    const auto saved = FileManager::ReadFileBodyFromInternalPath<UserData>(SavePath, MakeBackup);
    // The notice is only queued here, and waits for a later ShowWaiting.
    if (const auto held = FileManager::HeldFile(SavePath))
        _saveNotices.TellHeld(*held);
    InstallUserData(saved ? saved : userData);
}

void GameCoreState::InstallUserData(std::shared_ptr<UserData> record)
{
    userData = std::move(record);
    FileManager::Envelope& envelope = FileManager::fileCache[SavePath];
    // An envelope that is already cached is reused, and only its body is replaced. Without that,
    // SaveCache would go on writing the record before this one.
    if (!envelope)
        envelope = std::make_shared<FileData>();
    envelope->fileBody = userData;
    userData->Init();
}

void GameCoreState::mSaveUserData(bool ignoreDataChangeFlag)
{
    if (!ignoreDataChangeFlag && !_isUserDataChanged)
        return;
    TakeWorkingState();
    OnUserDataSaveEnter.Raise();
    // The flag is set after the write, so a change made by a listener of OnUserDataSaveEnter still
    // goes into this save, and one marked in OnUserDataSaveExit waits for the next.
    _isUserDataChanged = !WriteRecord();
    OnUserDataSaveExit.Raise();
}

void GameCoreState::TakeWorkingState()
{
    userData->timerEntities = Timer::timerEntities;
    // With no main climber, the record keeps the boosts that it already lists.
    if (PlayerState::Main)
        userData->_carriedBoosts = PlayerState::Main->CarriedIds();
}

bool GameCoreState::WriteRecord()
{
    try {
        FileManager::SaveCache(SavePath);
        return true;
    } catch (const Engine::StorageError& error) {
        if (const auto held = FileManager::HeldFile(SavePath))
            _saveNotices.TellHeld(*held);
        else
            _saveNotices.TellFailure(error);
        _saveNotices.ShowWaiting();
        return false;
    }
}

void GameCoreState::OnDayPass(int passDay)
{
    ToolsEconomy::DayPassOfDailyMission(passDay);
}

const Serializable& GameCoreState::RecordForCloud()
{
    SaveUserData();
    // The save above returns early when nothing is marked, so the timers and boosts are copied
    // again for the cloud to get current ones.
    TakeWorkingState();
    return *userData;
}

void GameCoreState::AdoptRecord(const std::shared_ptr<Serializable>& record)
{
    auto adopted = std::dynamic_pointer_cast<UserData>(record);
    // A null record or one of another type is refused before anything is replaced, so the player's
    // present record stays.
    if (!adopted)
        throw Engine::DataError("it holds no player record");
    InstallUserData(std::move(adopted));
    // Installing does not mark the record, and without the mark the save below would skip it.
    MarkChanged();
    SaveUserData();
}

void GameCoreState::OnCloudLoaded()
{
    GameState::Instance()->_useQuickStageSelect = true;
}

void GameCoreState::SaveToResourcesStorage(const std::string& path) const
{
    if (path.empty())
        return;
    FileData envelope(userData);
    FileManager::WriteFileDataToPath(path, envelope);
}

void GameCoreState::LoadFromResourcesStorage(const std::string& path)
{
    if (path.empty())
        return;
    if (auto record = FileManager::ReadFileBodyFromPath<UserData>(path))
        InstallUserData(std::move(record));
}

void GameCoreState::OnEnabled()
{
    DayPass::OnDayPass.Add(&ToolsEconomy::DayPassOfDailyMission);
    DayPass::OnDayPass.Add(&ToolsRewardLadder::DayPassOfVideoRewardAds);
    Timer::OnCompleteTimer.Add(&ToolsEconomy::OnCompleteTimer);
}

void GameCoreState::OnDisabled()
{
    // Even this last save writes only a marked record.
    mSaveUserData(false);
    DayPass::OnDayPass.Remove(&ToolsEconomy::DayPassOfDailyMission);
    DayPass::OnDayPass.Remove(&ToolsRewardLadder::DayPassOfVideoRewardAds);
    Timer::OnCompleteTimer.Remove(&ToolsEconomy::OnCompleteTimer);
}

} // namespace OrbPackage::Climbing
