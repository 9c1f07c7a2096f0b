#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/scene/Sequence.h"

#include <functional>
#include <string_view>

namespace Engine {

/// Behaviour or data on a scene object. The engine calls the On... functions; a subclass overrides
/// those that it needs. A template's components are never called, and a copy takes over only the
/// registered fields.
class Component : public Object {
public:
    using DescribedRoot = Component;
    static void Describe(TypeBuilder<Component>& type);

    Component() = default;
    Component(const Component&) = delete;

    /// Not available inside the constructor.
    SceneObject& Owner() const { return *_owner; }

    /// The component's own switch.
    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool enabled);
    /// Between OnEnabled and OnDisabled: switched on, on an object that is active.
    bool IsRunning() const { return _isRunning; }

    /// Disables the component now and removes it from its object at the end of the frame.
    void Destroy();

    /// Runs the sequence up to its first wait. It ends when the object is deactivated or the
    /// component destroyed, and does not start on an inactive object.
    SequenceId StartSequence(Sequence sequence, std::string_view name = {});
    /// A sequence that stops itself runs on to its next wait.
    void StopSequence(SequenceId id);
    void StopSequences(std::string_view name);
    void StopAllSequences();
    bool IsSequenceRunning(SequenceId id) const;

    /// Calls back after engine time, also when the component has been disabled meanwhile.
    void CallAfter(float seconds, std::function<void()> call, std::string_view name = {});
    void CancelCalls(std::string_view name);
    void CancelAllCalls();

protected:
    /// Once, when the object is first active, whether or not the component is switched on.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    /// Once, before the first OnFrame.
    virtual void OnStarted() {}
    virtual void OnDisabled() {}
    /// Once, after OnDisabled, on a component that was created.
    virtual void OnDestroyed() {}

    /// The object went inactive. Unlike OnDisabled, this also reaches a component that is off.
    virtual void OnDeactivated() {}
    /// The application lost or regained the user's attention.
    virtual void OnFocusChanged(bool /*hasFocus*/) {}
    /// The object or one of its ancestors got another parent.
    virtual void OnParentChanged() {}
    /// A child was added, removed, reordered, activated or deactivated.
    virtual void OnChildrenChanged() {}

private:
    friend class LifeCycle;
    friend class SceneObject;
    friend class Sequences;

    enum Tick : std::uint8_t { Start = 1, Frame = 2, FixedStep = 4, LateFrame = 8 };

    // Called while the component is running. The defaults take it off the list for good.
    virtual void OnFrame() { _wantedTicks &= ~Frame; }
    virtual void OnFixedStep() { _wantedTicks &= ~FixedStep; }
    virtual void OnLateFrame() { _wantedTicks &= ~LateFrame; }

    SceneObject* _owner = nullptr;
    bool _isEnabled = true;
    bool _isCreated = false;
    bool _isRunning = false;
    bool _isDying = false;
    bool _hasHadSequences = false;
    std::uint8_t _wantedTicks = Start | Frame | FixedStep | LateFrame;
    std::uint8_t _listedTicks = 0;
};

} // namespace Engine
