/*
 * Saves the player record to a cloud slot and loads it back as a chain of callbacks: choose a
 * slot, open it, then commit bytes or read them. Both directions share the first two steps, and
 * isSaving, set before the chooser opens, picks the branch once the slot is open. A load ends by
 * handing the decoded record to recordOwner and sending the flow its event. A step that fails ends
 * the chain with a toast.
 */
#include "engine/base/Log.h"
#include "framework/core/meta/Wallet.h"
#include "framework/services/account/GameServiceManager.h"
#include "framework/services/localization/Localization.h"
#include "framework/services/save/FileManager.h"
#include "framework/ui/dialogs/ToasterMessage.h"
#include "framework/ui/flow/FsmEntity.h"

namespace OrbPackage {
namespace {

using Engine::GameServices;
using Engine::SavedGame;

void Toast(const char* textKey)
{
    ToasterMessage::PopMessage(Localization::Get(textKey));
}

} // namespace

void GameServiceManager::CloudSave()
{
    ChooseSavedGame({.title = "Save game progress", .mayCreate = true, .mayDelete = true}, true);
}

void GameServiceManager::CloudLoad()
{
    ChooseSavedGame({.title = "Select saved game to load"}, false);
}

void GameServiceManager::ChooseSavedGame(const Engine::SavedGameChoice& choice, bool isSave)
{
    if (!IsAuthenticated())
        return Toast("noConnect");
    isSaving = isSave;
    GameServices::Current().ChooseSavedGame(
        choice, Engine::Guarded(this, [this](const auto& game) { OnSavedGameChosen(game); }));
}

std::string GameServiceManager::GetFileName(const SavedGame& game, bool isSave)
{
    // Only a save may go on with an unnamed slot, which gets a name made from the current time. On
    // a load the empty name is passed through and stops the chain in OnSavedGameChosen.
    if (game.name.empty() && isSave)
        return fmt::format("save{}", Engine::DateTime::Now().ToBinary());
    return game.name;
}

void GameServiceManager::OnSavedGameChosen(const std::optional<SavedGame>& game)
{
    // No choice and an unnamed slot on a load both end up as an empty name, so one check covers
    // the two.
    const std::string name = game ? GetFileName(*game, isSaving) : "";
    if (name.empty())
        return Toast("noCloud");
    GameServices::Current().OpenSavedGame(
        name, Engine::Guarded(this, [this](const auto& opened) { OnSavedGameOpened(opened); }));
}

void GameServiceManager::OnSavedGameOpened(const std::optional<SavedGame>& game)
{
    if (!game)
        return Toast("noCloud");
    if (isSaving) {
        // Trophies count as played time: of versions in conflict, the longest played is kept.
        const std::int64_t trophies = recordOwner->Balances().Point2().Value();
        // The 64-bit count selects the overload that turns it into seconds: 1200 trophies are
        // committed as 1200 seconds played.
        SaveGame(*game, FileManager::ToByteArray(recordOwner->RecordForCloud()), trophies);
    } else {
        GameServices::Current().ReadSavedGame(
            *game, Engine::Guarded(this, [this](const auto& bytes) { OnSavedGameRead(bytes); }));
    }
}

void GameServiceManager::SaveGame(SavedGame game, Engine::Bytes bytes,
                                  std::chrono::seconds playedTime)
{
    game.playedTime = playedTime;
    game.description = fmt::format("Gem : {}", recordOwner->Balances().CashPoint().Value());
    GameServices::Current().CommitSavedGame(game, std::move(bytes), [](bool success) {
        Toast(success ? "cloudSaveOK" : "cloudSaveNO");
    });
}

void GameServiceManager::SaveGame(SavedGame game, Engine::Bytes bytes, std::int64_t playedSeconds)
{
    SaveGame(std::move(game), std::move(bytes), std::chrono::seconds(playedSeconds));
}

void GameServiceManager::OnSavedGameRead(const std::optional<Engine::Bytes>& bytes)
{
    if (!bytes)
        return Toast("cloudLoadNO");
    // Decoding and adopting share one handler. AdoptRecord changes nothing when it throws, so
    // after a failure the player still has the present record.
    try {
        NewUserData(FileManager::ByteArrayToObject<Serializable>(*bytes));
    } catch (const Engine::DataError& error) {
        Engine::Log::Error(fmt::format("The saved game was not loaded: {}", error.what()));
        return Toast("cloudLoadNO");
    }
    // Reached only once the record is adopted. The owner is told first, so that it is ready when
    // the flow reacts to the event.
    recordOwner->OnCloudLoaded();
    FsmEntity::SendEvent("EXIT_LOAD");
}

void GameServiceManager::NewUserData(const std::shared_ptr<Serializable>& record)
{
    recordOwner->AdoptRecord(record);
}

} // namespace OrbPackage
