#pragma once

#include "engine/ui/Label.h"

namespace OrbPackage::Climbing {

/// The choice of mode, with the player's totals. Only the OnlineMatch button sends an event: the
/// others choose, and their button's next binding moves on. A label that is not set is skipped.
class UISelectGame final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UISelectGame>& type);

    void UpdateUI();
    void OnButtonSpeed();
    void OnButtonMatch();
    void OnButtonInfinity();
    void OnButtonRhythm();
    void OnButtonMyMusic();
    void OnButtonOnlineMatch();

private:
    void OnEnabled() override;
    void OnDisabled() override;

    Engine::Handle<Engine::Label> _tSpeedScore;
    Engine::Handle<Engine::Label> _tInfinityScore;
    Engine::Handle<Engine::Label> _tMatchScore;
    Engine::Handle<Engine::Label> _tOnlineEarnCoin;
};

} // namespace OrbPackage::Climbing
