#pragma once

#include "engine/render/RenderSettings.h"
#include "engine/services/GameServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/core/meta/Flag.h"

// Small aids that developers drop into a sample scene: a free-look camera, a sky switcher, an
// overlay with a label and a button that it lays out every frame, a flag writer, and empty
// placeholders that scenes name.

/// Turns its object by a held finger's drag (the mouse's button is a finger), and jumps high above
/// the scene while U is held. A rigid body beside it keeps its turn.
class LookCamera final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<LookCamera>& type);

    static constexpr float PitchLimitDegrees = 89.5f;
    static constexpr float LookoutHeight = 3500;

    float speedNormal = 10;
    float speedFast = 50;
    /// Degrees a pixel of drag.
    float mouseSensitivityX = 5;
    float mouseSensitivityY = 5;
    float rotY = 0;

private:
    void OnStarted() override;
    void OnFrame() override;
};

/// Sets the scene's sky to one of its authored skies.
class SkyboxChanger final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SkyboxChanger>& type);

    /// A choice outside the list changes nothing.
    void ChangeSkybox(int choice);

    std::vector<Engine::Sky> Skyboxes;

private:
    int _dropdown = 0;
};

namespace OrbPackage {

/// A label and a button over the screen, placed every frame from the screen's size: the label at
/// (20, height / 10) and the button "Mosic on" 10 px below it, which opens the file browser.
class GUITestButton final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<GUITestButton>& type);

    static constexpr int LabelFontSize = 30;
    static constexpr int ButtonFontSize = 35;
    static constexpr float LabelLeft = 20;
    static constexpr float Gap = 10;

    static constexpr int BoardRows = 25;

    void OnButtonMosic();
    void TestM(const std::string& s) { str = "Test :" + s; }
    void OnNationalCode(const std::string& s) { str = "OnNationalCode :" + s; }
    /// Asks the game services for the board's score holders; the answer is shown nowhere.
    void LoadUsersAndDisplay(const std::string& leaderboard);
    /// The first profile with the id, or null.
    static const Engine::PlayerProfile* FindUser(const std::vector<Engine::PlayerProfile>& profiles,
                                                 std::string_view id);

    std::string str;
    Engine::Handle<Engine::Label> label;
    Engine::Handle<Engine::Button> button;
    Engine::Handle<Engine::Label> buttonText;

private:
    void OnFrame() override;
};

/// Writes a flag into its own list every two seconds, beginning a second after its start.
class FlagTest final : public Engine::Component, public IFlag {
public:
    static void Describe(Engine::TypeBuilder<FlagTest>& type);

    static constexpr float FirstSeconds = 1;
    static constexpr float EverySeconds = 2;

    /// Sets "a" + key to key and counts key up; the first call, at 0, removes "a0".
    void EnterFlag();
    std::vector<FlagEntity>& FlagArray() override { return flag; }

    std::vector<FlagEntity> flag;
    int key = 0;

private:
    void OnStarted() override;
    Engine::Sequence EnterFlags();

    Flag flagClass;
};

/// Kept across scenes; switches the engine's log on when it goes.
class DebugRecovery final : public Engine::Component {
private:
    void OnCreated() override { Owner().KeepAcrossScenes(); }
    void OnDestroyed() override;
};

// Placeholders that sample scenes name; they do nothing.
class DisableDebug final : public Engine::Component {};
class bTest final : public Engine::Component {};

} // namespace OrbPackage

class JumpTo0Scene final : public Engine::Component {};
class SafeArea final : public Engine::Component {};
