#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "framework/core/UpdatableMonobehaviour.h"
#include "framework/core/data/ObjectDictionary.h"
#include "tests/support/ModelTest.h"
#include "tools/script/ScriptRunner.h"

namespace Testing {

/// ModelTest with a bare lobby, in which the services' screens can be read and tapped.
class ServicesTest : public ModelTest {
protected:
    void SetUp() override
    {
        WriteContent("Scenes/main.yaml", R"(
children:
  Interface: {base: Templates/Kit/Interface}
  Flow: {StateMachine: {states: {Lobby: {on: {EXIT_LOAD: Out}}, Out: {}}}})");
        ModelTest::SetUp();
        OrbPackage::UpdatableManager::OnLoad();
        OrbPackage::ObjectDictionary::Init();
        Engine::Scene::Load("main");
    }

    /// Waits for transitions first.
    static void Tap(const std::string& path)
    {
        RunFor(0.6f);
        const Engine::Vec2 point = DevTool::Gestures::FindTouchPoint(path);
        using Finger = Engine::Input::FingerEvent;
        for (const Finger::Kind kind : {Finger::Kind::Down, Finger::Kind::Up}) {
            Engine::Input::Queue(Finger{.kind = kind, .position = point});
            RunFrames(2);
        }
    }

    /// Whether a label with this text appears within a few seconds.
    static bool Shows(const std::string& text)
    {
        return RunUntil([&] {
            return std::ranges::count(Engine::FindComponents<Engine::Label>(), text,
                                      &Engine::Label::Text) > 0;
        });
    }
};

} // namespace Testing
