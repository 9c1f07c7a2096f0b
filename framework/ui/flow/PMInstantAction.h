#pragma once

#include "engine/machine/MachineAction.h"

namespace OrbPackage {

/// An action that takes no time. It acts as its state is entered, or, with `actInExitState`, left.
class PMInstantAction : public Engine::MachineAction {
public:
    using DescribedRoot = PMInstantAction;
    static void Describe(Engine::TypeBuilder<PMInstantAction>& type);

protected:
    virtual void Act() = 0;
    /// The present value as text; empty for none.
    std::string TextOf(const Engine::MachineValue& value) const;
    std::vector<std::string> TextsOf(const std::vector<Engine::MachineValue>& values) const;
    void OnEnter() override;
    void OnExit() override;

private:
    bool _actInExitState = false;
};

} // namespace OrbPackage
