#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace OrbPackage::Climbing {

/// Starts the music of the climb's place when its scene begins.
class AreaMusic final : public Engine::Component {
public:
    struct Track {
        static void Describe(Engine::TypeBuilder<Track>& type);

        std::string areaId;
        std::string bgmName;
    };

    static void Describe(Engine::TypeBuilder<AreaMusic>& type);

private:
    void OnStarted() override;

    std::vector<Track> _tracks;
};

} // namespace OrbPackage::Climbing
