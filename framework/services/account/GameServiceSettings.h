#pragma once

#include "framework/core/data/Pref.h"

namespace Engine {
class Sprite;
}

namespace OrbPackage {

/// What GameServiceManager is authored with.
class GameServiceSettings final : public Pref<GameServiceSettings> {
public:
    static void Describe(Engine::TypeBuilder<GameServiceSettings>& type);

    /// The one board whose rows are cached.
    std::string totalScoreBoardId;
    /// Shown for a player whose picture is not known.
    Engine::Handle<Engine::Sprite> cpuIcon;
};

} // namespace OrbPackage
