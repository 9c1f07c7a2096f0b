#pragma once

#include "engine/platform/Application.h"
#include "engine/scene/SceneObject.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Testing {

/// Runs the real engine on a virtual clock at 60 frames a second, with a data folder and a content
/// folder of its own. A fixture's constructor may change `options` first.
class EngineTest : public ::testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;
    void SetUp() override;

    /// For a constructor: makes the game's content visible beneath the test's own.
    void UseGameContent();

    /// `path` has its extension: "Templates/Lamp.yaml".
    void WriteContent(const std::filesystem::path& path, std::string_view text);
    /// Loads the YAML as a template and copies it into the scene.
    Engine::SceneObject* Spawn(std::string_view yaml, Engine::SceneObject* parent = nullptr);

    static void RunFrames(int count = 1);
    static void RunFor(float realSeconds);
    /// False when the condition did not hold in time.
    static bool RunUntil(const std::function<bool()>& condition, float realSeconds = 10);

    virtual bool IsEngineRunning() const { return application.has_value(); }

    const std::filesystem::path folder;
    Engine::ApplicationOptions options;
    std::optional<Engine::Application> application;

private:
    int _spawnCount = 0;
};

} // namespace Testing
