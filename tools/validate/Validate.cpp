#include "tools/Subcommands.h"

#include "app/Game.h"
#include "engine/base/Log.h"
#include "engine/content/Content.h"
#include "engine/content/ContentError.h"
#include "engine/render/Sprite.h"
#include "framework/samples/SampleScreens.h"
#include "game/editor/UIStageMaker.h"
#include "tools/TemporaryFolder.h"
#include "tools/validate/RuleBook.h"

#include <set>

#include <fmt/format.h>

namespace DevTool {
namespace {

/// A set, because a broken file fails every file that is built on it with the same message.
using Problems = std::set<std::string>;

void CheckPicture(const Engine::Sprite& sprite, Problems& problems)
{
    try {
        sprite.CheckPicture();
    } catch (const std::runtime_error& error) {
        problems.insert(
            Engine::ContentError(Engine::Content::LocationOf(sprite), error.what()).what());
    }
}

void LoadEveryFile(Problems& problems)
{
    for (const std::string& path : Engine::Content::List("")) {
        try {
            const Engine::Object* object = Engine::Content::Find<Engine::Object>(path);
            // The game draws a picture only when it first shows it.
            if (const auto* sprite = dynamic_cast<const Engine::Sprite*>(object))
                CheckPicture(*sprite, problems);
        } catch (const Engine::ContentError& error) {
            problems.insert(error.what());
        }
    }
}

/// A new record takes its starters from the catalogues. When one is missing, the rules say which.
bool Start(App::Game& game, Problems& problems)
{
    try {
        game.Start();
        return true;
    } catch (const std::out_of_range&) {
        problems.insert("the catalogues lack something that a new player starts with");
        return false;
    }
}

void CheckNames(Problems& problems)
{
    for (const std::string& problem : Engine::Content::FindUnknownNames())
        problems.insert(problem);
}

} // namespace

void Validate(Engine::ApplicationOptions options, bool samples)
{
    const TemporaryFolder data;
    options.dataFolder = data.Path();
    App::Game game(options);
    OrbPackage::Climbing::RegisterEditor();
    if (samples) {
        OrbPackage::Sample::RegisterSamples();
        Engine::Content::AddRoot(OrbPackage::Sample::ContentFolder());
    }

    Problems problems;
    LoadEveryFile(problems);
    // The later checks ask the game's own services, which need content that loads.
    if (problems.empty()) {
        if (Start(game, problems))
            CheckNames(problems);
        std::ranges::copy(FindCatalogueProblems(), std::inserter(problems, problems.end()));
    }

    for (const std::string& problem : problems)
        Engine::Log::Error(problem);
    if (!problems.empty())
        throw std::runtime_error(fmt::format("problems in the content: {}", problems.size()));
    fmt::print("All {} files of content are sound.\n", Engine::Content::List("").size());
}

} // namespace DevTool
