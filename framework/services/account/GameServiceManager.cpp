/*
 * Links the game to the platform's game service for sign-in, achievements and profile pictures. A
 * successful sign-in drops the cached achievements and scores, asks for fresh data and raises
 * OnLogin. The outcome is kept in a preference, and OnFrame compares that with the live state to
 * find a lost sign-in. Answers from the service arrive in callbacks that update the caches, which
 * later requests read first.
 */
#include "framework/services/account/GameServiceManager.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/content/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/services/Device.h"
#include "engine/services/Preferences.h"

namespace OrbPackage {
namespace {

using Engine::GameServices;

constexpr std::string_view LoginKey = "Login";
constexpr std::string_view LobbyScene = "main";
constexpr const char* UnknownName = "-";
constexpr float WatchGraceSeconds = 1;
constexpr float ProfileDelaySeconds = 1;
/// A picture this small, in pixels, is a placeholder.
constexpr float PlaceholderSize = 10;

void StoreLogin(LoginState state)
{
    // Stored as a number, so the values of LoginState must not change, or preferences already on a
    // device would be misread.
    Engine::Preferences::SetInt(LoginKey, static_cast<int>(state));
}

} // namespace

void GameServiceManager::Describe(Engine::TypeBuilder<GameServiceManager>& type)
{
    type.Method("IsAuthenticated", &GameServiceManager::IsAuthenticated);
    type.Method("SignOut", &GameServiceManager::SignOut);
    type.Method("ShowAchievementsUI", &GameServiceManager::ShowAchievementsUI);
    type.Method("ShowLeaderboardUI", &GameServiceManager::ShowLeaderboardUI);
    type.Method("CloudSave", &GameServiceManager::CloudSave);
    type.Method("CloudLoad", &GameServiceManager::CloudLoad);
}

void GameServiceManager::OnCreated()
{
    ModelOnScene::OnCreated();
    if (const GameServiceSettings* settings = GameServiceSettings::Instance()) {
        _totalScoreBoardId = settings->totalScoreBoardId;
        cpuIcon = settings->cpuIcon;
    }
}

void GameServiceManager::OnFrame()
{
    if (StoredLogin() != LoginState::SignedIn)
        return;
    timer += Engine::Clock::DeltaTime();
    // Outside the lobby a loss changes nothing yet. The timer keeps its value, so the loss is
    // acted on in the first frame that finds the lobby active.
    const bool isLost = timer > WatchGraceSeconds && !IsAuthenticated();
    if (!isLost || Engine::Scene::Active().Name() != LobbyScene)
        return;

    timer = 0;
    // Stored before the event, so listeners already read SignedOut, and the next frame stops at
    // the first check instead of raising OnLogout again.
    StoreLogin(LoginState::SignedOut);
    OnLogout.Raise();
}

LoginState GameServiceManager::StoredLogin()
{
    return static_cast<LoginState>(Engine::Preferences::Int(LoginKey));
}

bool GameServiceManager::IsAuthenticated() const
{
    return GameServices::Current().IsSignedIn();
}

void GameServiceManager::SignIn(const Done& callback)
{
    // False here means that no new sign-in took place, not that the player is signed out.
    if (IsAuthenticated()) {
        if (callback)
            callback(false);
        return;
    }
    // OnSignedIn raises OnLogin before the state is stored, so its listeners still read the
    // earlier one; callback comes last and reads the new one.
    GameServices::Current().SignIn(Engine::Guarded(this, [this, callback](bool success) {
        if (success)
            OnSignedIn();
        StoreLogin(success ? LoginState::SignedIn : LoginState::SignedOut);
        if (callback)
            callback(success);
    }));
}

void GameServiceManager::OnSignedIn()
{
    CallAfter(ProfileDelaySeconds, [this] { LoadMyProfile(); });
    LoadAchievement();
    // Scores are held against the best one reported since signing in. A 500 left from the last
    // account would keep a new player's 300 from being reported.
    leaderboardCache.clear();
    _acceptedScores.clear();
    RefillRankCache();
    OnLogin.Raise();
}

void GameServiceManager::SignOut()
{
    // The stored login is left alone here; OnFrame finds the difference, records it and raises
    // OnLogout.
    if (IsAuthenticated())
        GameServices::Current().SignOut();
}

std::string GameServiceManager::GetUserName(const std::string& playerId) const
{
    for (const Engine::PlayerProfile& known : GameServices::Current().Friends())
        if (known.id == playerId)
            return known.name;
    return UnknownName;
}

std::string GameServiceManager::GetPlayerName() const
{
    return IsAuthenticated() ? GameServices::Current().Player().name : UnknownName;
}

std::string GameServiceManager::GetPlayerID() const
{
    return IsAuthenticated() ? GameServices::Current().Player().id : "";
}

void GameServiceManager::UnlockAchievement(const std::string& id, const Done& callback)
{
    if (!IsAuthenticated())
        return;
    const auto finish = [this, id, callback](bool isUnlocked) {
        achievementCache[id] = isUnlocked;
        if (callback)
            callback(isUnlocked);
    };
    // An id that is not in the cache is entered as false here and so goes to the service. A true
    // entry answers at once, while a failed unlock stays false and can be tried again.
    if (achievementCache[id])
        finish(true);
    else
        GameServices::Current().CompleteAchievement(id, Engine::Guarded(this, finish));
}

void GameServiceManager::IncrementAchievement(const std::string& id, int steps, Done callback)
{
    GameServices::Current().AdvanceAchievement(id, steps, std::move(callback));
}

void GameServiceManager::LoadAchievement()
{
    achievementCache.clear();
    GameServices::Current().LoadAchievements(Engine::Guarded(this, [this](const auto& all) {
        // An answer without a value counts as an empty list, and UnlockAchievement then asks the
        // service for each id.
        for (const auto& [id, isComplete] : all.value_or(GameServices::Achievements()))
            achievementCache[id] = isComplete;
    }));
}

void GameServiceManager::ShowAchievementsUI()
{
    if (IsAuthenticated())
        GameServices::Current().ShowAchievements();
}

Engine::Sprite* GameServiceManager::GetProfileIcon(const std::string& address) const
{
    const auto found = profileIconCache.find(address);
    // The cache owns the sprite, so the caller must not delete it.
    return found == profileIconCache.end() ? cpuIcon.Get() : found->second.get();
}

void GameServiceManager::LoadProfileIcon(const std::string& address)
{
    Engine::Device& device = Engine::Device::Current();
    if (address.empty() || profileIconCache.contains(address))
        return;
    // Offline, the address stays marked as loading, so it is not asked for again in this run.
    if (!profileIconIsLoading.insert(address).second || !device.IsOnline())
        return;
    device.Fetch(address, Engine::Guarded(this, [this, address](const auto& bytes) {
                     // Cleared whether or not bytes came, so an address whose fetch failed can be
                     // asked for again.
                     profileIconIsLoading.erase(address);
                     if (bytes)
                         CacheProfileIcon(address, *bytes);
                 }));
}

void GameServiceManager::CacheProfileIcon(const std::string& address, Engine::ByteView png)
{
    try {
        auto icon = std::make_unique<Engine::Sprite>();
        icon->LoadPng(png);
        // The shorter side decides, and 10 itself is too small: 96 by 10 is dropped, 96 by 96 is
        // kept. For a dropped picture GetProfileIcon goes on giving cpuIcon.
        if (std::min(icon->NativeSize().x, icon->NativeSize().y) > PlaceholderSize)
            profileIconCache[address] = std::move(icon);
    } catch (const std::runtime_error& error) {
        Engine::Log::Error(fmt::format("{} is no picture: {}", address, error.what()));
    }
}

void GameServiceManager::LoadMyProfile()
{
    if (IsAuthenticated())
        LoadProfileIcon(GameServices::Current().Player().pictureAddress);
}

void GameServiceSettings::Describe(Engine::TypeBuilder<GameServiceSettings>& type)
{
    type.Field("totalScoreBoardId", &GameServiceSettings::totalScoreBoardId);
    type.Field("cpuIcon", &GameServiceSettings::cpuIcon);
}

} // namespace OrbPackage
