#pragma once

#include "engine/content/Variant.h"

#include <string>
#include <string_view>

namespace Engine {

class StateMachine;

/// A value in an action: written out (`Ready`, `3`, `$Lamp`), or a variable (`{var: screen}`).
struct MachineValue {
    static void Describe(TypeBuilder<MachineValue>& type);

    Variant value;
    std::string variable;

    const Variant& Get(StateMachine& machine) const;
    /// Does nothing unless this names a variable.
    void Set(StateMachine& machine, Variant newValue) const;
};

/// Something that a state does. It is entered with its state, updated each frame until it
/// finishes, and exited with its state. It may destroy its own machine.
class MachineAction : public Object {
public:
    using DescribedRoot = MachineAction;
    static void Describe(TypeBuilder<MachineAction>&) {}

    bool IsFinished() const { return _isFinished; }

protected:
    virtual void OnEnter() {}
    virtual void OnUpdate() {}
    virtual void OnExit() {}

    /// May be called later, from a callback; it does nothing once the state has been left.
    void Finish();
    /// An empty event is not sent.
    void SendEvent(std::string_view event);
    /// Not available in a template.
    StateMachine& Machine() const { return *_machine; }

private:
    friend class StateMachine;

    StateMachine* _machine = nullptr;
    bool _isEntered = false;
    bool _isFinished = false;
};

} // namespace Engine
