/*
 * Declares a component that writes the version to its label on being enabled; the label comes from
 * content through Describe.
 */
#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Label;
}

namespace OrbPackage {

/// Shows the game's version.
class AppVersionUI final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<AppVersionUI>& type);

private:
    void OnEnabled() override;

    Engine::Handle<Engine::Label> versionText;
};

} // namespace OrbPackage
