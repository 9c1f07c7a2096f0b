#pragma once

#include "framework/core/util/InitSceneFromPM.h"

namespace OrbPackage::Climbing {

/// Loads a place's scene behind the climb, when the state machine has loaded the climb's own.
class BgLoader : public InitSceneFromPM {
public:
    void InitScene(std::function<void()> callback) override;
    /// Reads the place's scene and what it uses, its models above all.
    void ReadAhead() override;
    /// Calls back.
    void InitEnd() const;

private:
    virtual std::string SceneName() const = 0;

    std::function<void()> _callback;
};

/// The scene of the current area.
class AreaBgLoader final : public BgLoader {
    std::string SceneName() const override;
};

/// The scene that was chosen for one of the player's own songs.
class MyMusicBGLoader final : public BgLoader {
    std::string SceneName() const override;
};

} // namespace OrbPackage::Climbing
