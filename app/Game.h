#pragma once

#include "engine/platform/Application.h"

#include <string>

namespace CLI {
class App;
}

namespace App {

/// The engine with the game's classes registered and this device's services chosen. `crimp`,
/// `crimp-dev` and the game's tests all run through it.
class Game {
public:
    explicit Game(Engine::ApplicationOptions options);

    /// Starts as a player's run does: preferences and texts, the first scene, then the services.
    void Start(const std::string& firstScene = "start");
    /// Loads one scene with nothing but preferences and texts behind it, to look at it.
    void Stage(const std::string& scene);
    void Run() { _application.Run(); }

private:
    Engine::Application _application;
};

/// Reads "WxH" into the options; false when the text is no such size.
bool ParseSize(const std::string& text, Engine::ApplicationOptions& options);
/// The sizes that ParseSize takes, in words.
std::string SizeRule();
/// "--size WxH", which names the sizes that it takes when it refuses one.
void AddSizeOption(CLI::App& commandLine, Engine::ApplicationOptions& options,
                   const char* description);

} // namespace App
