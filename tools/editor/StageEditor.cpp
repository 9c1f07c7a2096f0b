/*
 * Opens the level editor inside the running game, on a stage or on one content snippet. OpenEditor
 * starts the game on a bare scene, fills the StageMakerState model from the options, and only then
 * loads the editor scene and initialises its parts by hand. RunEditor wraps that in a windowed
 * game and runs it.
 */
#include "tools/Subcommands.h"

#include "app/Game.h"

#include "engine/content/Content.h"
#include "engine/scene/Scene.h"
#include "framework/ui/flow/SceneActions.h"
#include "game/editor/StageFile.h"
#include "game/editor/StageMakerState.h"
#include "game/editor/UIStageMaker.h"
#include "tools/TemporaryFolder.h"

#include <fmt/format.h>

namespace DevTool {
namespace {

namespace Game = OrbPackage::Climbing;

constexpr std::string_view ModelPath = "Editor/StageMakerState";
constexpr std::string_view StageScene = "stageMaker";
constexpr std::string_view SnippetScene = "snippetMaker";
/// The editor's bare background, which the game starts on while it loads its models.
constexpr std::string_view BackgroundScene = "makerBG";

Game::StageMakerState& LoadModel()
{
    auto* state = Engine::Content::Load<Game::StageMakerState>(ModelPath);
    if (!state)
        throw std::runtime_error(fmt::format("the content has no {}", ModelPath));
    state->Init();
    return *state;
}

// A path with no file yet is no error: the model then stays as Init left it.
void ReadStage(Game::StageMakerState& state, const std::filesystem::path& file)
{
    if (std::filesystem::exists(file))
        state.SetHolds(Game::StageFile::ReadStage(file));
}

// The id has to exist in the content even when a file is given. Steps from an existing file are
// used if there is one; otherwise the holds are built from the snippet itself.
void ReadSnippet(Game::StageMakerState& state, const std::string& id,
                 const std::filesystem::path& file)
{
    state._snippet = Game::HolderEventSnippet::Find(id);
    if (!state._snippet)
        throw std::runtime_error(fmt::format("the content has no snippet '{}'", id));
    if (!file.empty() && std::filesystem::exists(file))
        state.SetSnippetSteps(Game::StageFile::ReadSnippet(file, id));
    else
        state.BuildHolderListFromSnippet();
}

/// As the state machine would, once the scene is there.
void InitScene()
{
    for (auto* part : Engine::FindComponents<OrbPackage::InitSceneFromPM>())
        part->InitScene({});
}

} // namespace

void OpenEditor(App::Game& game, const EditorOptions& editor)
{
    Game::RegisterEditor();
    game.Start(std::string(BackgroundScene));
    Game::StageMakerState& state = LoadModel();
    state._file = editor.file;
    const bool isSnippet = !editor.snippet.empty();
    // A snippet id decides how the file is read: with both given, the file holds snippet steps,
    // not a stage.
    if (isSnippet)
        ReadSnippet(state, editor.snippet, editor.file);
    else if (!editor.file.empty())
        ReadStage(state, editor.file);
    state._editMode = isSnippet ? Game::StageMakerState::Snippet : Game::StageMakerState::Stage;
    state.SaveToState();

    if (!Engine::Scene::Load(isSnippet ? SnippetScene : StageScene))
        throw std::runtime_error("the content has no stage editor");
    InitScene();
}

void RunEditor(const EditorOptions& editor, Engine::ApplicationOptions options)
{
    // Declared before the game, so it is destroyed after it. Its path serves only when the options
    // name no data folder.
    const TemporaryFolder data;
    if (options.dataFolder.empty())
        options.dataFolder = data.Path();
    options.display = Engine::DisplayMode::Window;
    App::Game game(options);
    OpenEditor(game, editor);
    game.Run();
}

} // namespace DevTool
