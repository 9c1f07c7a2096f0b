#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/ui/menu/MenuWithTween.h"

namespace OrbPackage::Climbing {

/// Says that a rival has dropped out of the race.
class MenuRetireMessage final : public MenuWithAnimator<MenuRetireMessage> {
public:
    static void Describe(Engine::TypeBuilder<MenuRetireMessage>& type);

    /// Opens the scene's message, or rewrites it while it still shows.
    static void Announce(const std::string& name);

    /// Either may be left out, which keeps what the screen has.
    void Init(Engine::Sprite* spr, const std::string& name);

private:
    Engine::Handle<Engine::Image> _iProfile;
    Engine::Handle<Engine::Label> _tMsg;
};

} // namespace OrbPackage::Climbing
