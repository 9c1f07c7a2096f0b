#pragma once

#include "engine/ui/Label.h"

namespace OrbPackage::Climbing {

// The counters of what this climb has gained. They draw when enabled: the rules reopen their screen
// at each pick-up.

class UIPlayerCoinState final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UIPlayerCoinState>& type);

    void UpdateUI();

private:
    void OnEnabled() override { UpdateUI(); }

    Engine::Handle<Engine::Label> _tCoin;
};

class UIPlayerTrophyState final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UIPlayerTrophyState>& type);

    void UpdateUI();

private:
    void OnEnabled() override { UpdateUI(); }

    Engine::Handle<Engine::Label> _tTrophy;
};

} // namespace OrbPackage::Climbing
