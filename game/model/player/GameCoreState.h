#pragma once

#include "framework/core/data/Model.h"
#include "framework/services/account/GameServiceManager.h"
#include "game/model/player/SaveNotices.h"
#include "game/model/player/UserData.h"

namespace OrbPackage::Climbing {

/// Owns the player record: loads it at start-up, and writes it when asked to and when the game
/// quits. A save that fails is told to the player and tried again at the next. Also connects the
/// change of day and finished timers to the economy.
class GameCoreState final : public ModelStable<GameCoreState>, public ICloudRecordOwner {
public:
    /// The record's name among the save files.
    static constexpr const char* SavePath = "userData";

    static void Describe(Engine::TypeBuilder<GameCoreState>& type);

    /// Whoever changes the record calls this, or the next save skips it.
    static void MarkChanged() { Instance()->_isUserDataChanged = true; }
    /// Writes the record when it has changed.
    static void SaveUserData();

    void Init() override;
    /// After GameState, whose rhythm category the record sets.
    int InitOrder() const override { return 1; }
    /// After a failed write the record stays marked, so that the next save tries again.
    void mSaveUserData(bool ignoreDataChangeFlag);
    /// Makes another record the player's, as after a cloud load.
    void InstallUserData(std::shared_ptr<UserData> record);
    /// Resets the daily missions.
    void OnDayPass(int passDay);
    /// Shows what start-up found wrong with the saves, once a screen lasts long enough to be read.
    void TellSaveProblems() { _saveNotices.ShowWaiting(); }

    IWallet& Balances() override { return *userData; }
    const Serializable& RecordForCloud() override;
    void AdoptRecord(const std::shared_ptr<Serializable>& record) override;
    void OnCloudLoaded() override;

    /// Authoring aids: the record to and from a save file anywhere. An empty path does nothing.
    void SaveToResourcesStorage(const std::string& path = {}) const;
    void LoadFromResourcesStorage(const std::string& path = {});

    static inline OrbAction<> OnUserDataSaveEnter;
    static inline OrbAction<> OnUserDataSaveExit;

    /// As authored, a new player's record: the build makes the shipped default from it.
    std::shared_ptr<UserData> userData = std::make_shared<UserData>();
    bool _isUserDataChanged = false;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    /// Copies into the record what the game keeps elsewhere while it runs: the timers and the
    /// boosts carried.
    void TakeWorkingState();
    bool WriteRecord();

    SaveNotices _saveNotices;
};

} // namespace OrbPackage::Climbing
