#pragma once

#include "engine/services/Advertisements.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/ui/dialogs/PausingMenu.h"
#include "framework/ui/menu/MenuWithTween.h"

namespace OrbPackage {

/// What this device shows in place of an advertisement: a card that counts down over the paused
/// game and then closes. Closed any sooner, it has not been watched.
class AdCard final : public PausingMenu<MenuWithTween<AdCard>> {
public:
    using OnGone = std::function<void(bool wasWatched)>;

    static void Describe(Engine::TypeBuilder<AdCard>& type);

    /// For Engine::LocalAdvertisements. Calls back however the card ends, or fails to open.
    static void Show(Engine::AdKind kind, OnGone onGone);

    void Closing() override;

private:
    void OnDisabled() override;
    Engine::Sequence CountDown();

    float _seconds = 3;
    Engine::Handle<Engine::Label> _tCount;
    Engine::Handle<Engine::Image> _iRemaining;
    /// Shown only where there is a reward to lose.
    Engine::Handle<Engine::SceneObject> _oForfeitNote;
    OnGone _onGone;
    bool _wasWatched = false;
};

} // namespace OrbPackage
