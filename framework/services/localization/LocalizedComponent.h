#pragma once

#include "engine/scene/Component.h"

namespace OrbPackage {

/// Base of the components that depend on the language. They apply it whenever they are enabled,
/// and whenever it changes while they are.
class LocalizedComponent : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<LocalizedComponent>& type);

    virtual void OnLocalize() = 0;

protected:
    enum class FirstApplied { WhenEnabled, WhenStarted };

    /// Waiting for the start lets the code that made the object fill in the fields first.
    explicit LocalizedComponent(FirstApplied first = FirstApplied::WhenStarted)
        : _awaitsStart(first == FirstApplied::WhenStarted)
    {}

    /// Writes into every label of the object.
    void ShowText(const std::string& text) const;
    /// Gives an empty key the text that the object's label has.
    void TakeKeyFromLabel(std::string& key) const;

private:
    void OnEnabled() final;
    void OnStarted() final;
    void OnDisabled() final;

    bool _awaitsStart;
};

} // namespace OrbPackage
