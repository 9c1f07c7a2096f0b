#include "tools/Subcommands.h"

#include "app/Game.h"
#include "engine/content/Content.h"
#include "framework/services/save/FileManager.h"
#include "game/model/player/GameCoreState.h"
#include "tools/TemporaryFolder.h"

#include <fmt/format.h>

namespace DevTool {

void WriteDefaultRecord(const std::filesystem::path& builtContent,
                        Engine::ApplicationOptions options)
{
    using OrbPackage::FileManager;
    using OrbPackage::Climbing::GameCoreState;

    const TemporaryFolder data;
    options.dataFolder = data.Path();
    const App::Game game(options);

    // Nothing is started, since that would put this day's timers into every player's record.
    auto* settings = Engine::Content::Find<OrbPackage::SaveSettings>("Pref/SaveSettings");
    const auto* authored = Engine::Content::Find<GameCoreState>("Model/GameCoreState");
    if (!settings || !authored)
        throw std::runtime_error("the content needs Pref/SaveSettings and Model/GameCoreState");
    settings->Init();

    const std::filesystem::path file =
        builtContent / fmt::format("{}{}{}", FileManager::resourceFileDataPath,
                                   GameCoreState::SavePath, FileManager::fileExtString);
    std::filesystem::create_directories(file.parent_path());
    authored->SaveToResourcesStorage(file);
    // Saves are the player's own, but this file is the game's, for every user who plays it.
    using std::filesystem::perms;
    std::filesystem::permissions(file, perms::owner_read | perms::owner_write | perms::group_read |
                                           perms::others_read);
}

} // namespace DevTool
