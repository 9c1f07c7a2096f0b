#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/model/GameType.h"

namespace OrbPackage::Climbing {

class GameState;

/// Starts the recent choice of the recent mode without passing through the pickers. It can also
/// show the recent song, when it is given a label and a badge.
class UIQuickStart final : public Engine::Component {
public:
    /// Covers the lobby while a device song is read.
    static constexpr std::string_view ReadingScreen = "menuReadMusicCover";

    static void Describe(Engine::TypeBuilder<UIQuickStart>& type);

    void UpdateRecentPlay();
    void OnButtonRhythm();
    void OnButtonIndie();
    void OnButtonMyMusic();
    /// Sends "QUICK_START", which asks for the recent mode's picker.
    void ButtonActStart();
    /// Restores the recent area and stage and sends the mode's "RELOAD_" event. With nothing to
    /// restore it acts as ButtonActStart.
    void ButtonActQuickStart();

private:
    void OnEnabled() override;
    void OnDisabled() override;

    void StartRecentStage(GameState& state, GameType mode, const char* event);
    void StartRecentDeviceSong(GameState& state);

    Engine::Handle<Engine::Label> _tLastSelectedMode;
    Engine::Handle<Engine::Image> _iTypeBadge;
};

} // namespace OrbPackage::Climbing
