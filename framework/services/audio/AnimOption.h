#pragma once

#include "engine/ui/Label.h"

namespace OrbPackage {

/// What animation events call to play a sound or to change a caption.
class AnimOption final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<AnimOption>& type);

    void AudioPlay(const std::string& name);
    void SetText(const std::string& txt);

    Engine::Handle<Engine::Label> targetText;
};

} // namespace OrbPackage
