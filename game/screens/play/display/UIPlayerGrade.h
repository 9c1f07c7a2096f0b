#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace OrbPackage::Climbing {

/// Shows the player's grade as a picture, a number or both.
class UIPlayerGrade final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UIPlayerGrade>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void UpdateGrade(int val);

    Engine::Handle<Engine::Image> _iGrade;
    Engine::Handle<Engine::Label> _tGrade;
    /// Followed by the grade in two digits, it names the picture in the game's atlas.
    std::string _spritePrefix;
};

} // namespace OrbPackage::Climbing
