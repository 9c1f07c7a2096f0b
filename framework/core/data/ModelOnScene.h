#pragma once

#include "engine/scene/Component.h"

namespace OrbPackage {

class ModelOnSceneBase : public Engine::Component {
public:
    using DescribedRoot = ModelOnSceneBase;
    static void Describe(Engine::TypeBuilder<ModelOnSceneBase>& type);

    /// Start-up hook: gives each registered subclass that no scene holds an object "[ClassName]".
    static void OnLoad();
};

/// A component of which exactly one lives for the whole run; T is the subclass.
template <class T>
class ModelOnScene : public ModelOnSceneBase {
public:
    /// Null before start-up.
    static T* Instance() { return _instance; }

protected:
    /// Overrides call this first. A second one destroys its own object.
    void OnCreated() override
    {
        if (_instance) {
            Owner().Destroy();
            return;
        }
        _instance = static_cast<T*>(this);
        Owner().KeepAcrossScenes();
    }

private:
    static inline Engine::Handle<T> _instance;
};

} // namespace OrbPackage
