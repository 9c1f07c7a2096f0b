#pragma once

#include "engine/content/Asset.h"

namespace OrbPackage {

class ModelStableBase : public Engine::Asset {
public:
    /// Start-up hook, after the keyed lists: loads and initialises every ModelStable.
    static void OnLoad();

    virtual void Init() = 0;
    /// A state whose Init reads another state gives a higher number than that one.
    virtual int InitOrder() const { return 0; }
};

/// Run-time state that starts from one authored asset and is changed in place; T is the subclass.
template <class T>
class ModelStable : public ModelStableBase {
public:
    /// Null before start-up, or when content has none.
    static T* Instance() { return _instance; }

    /// Overrides call this.
    void Init() override { _instance = static_cast<T*>(this); }

private:
    static inline Engine::Handle<T> _instance;
};

} // namespace OrbPackage
