#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"

namespace OrbPackage::Climbing {

/// Rolls the first whole number in its label up from 0, once, when the label first shows. It gives
/// way as soon as anything else writes the label.
class RollUpNumber final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<RollUpNumber>& type);

    std::string FindContentProblem() const override;

private:
    void OnStarted() override;

    float _delay = 0.2f;
    float _seconds = 0.6f;
    std::string _shown;
};

} // namespace OrbPackage::Climbing
