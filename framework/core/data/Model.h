#pragma once

#include "engine/content/Asset.h"

namespace OrbPackage {

/// The content folder of every Model, ModelList and ModelStable asset.
inline constexpr std::string_view ModelFolder = "Model";

class ModelBase : public Engine::Asset {
public:
    /// Start-up hook: loads and initialises every Model.
    static void OnLoad();

    virtual void Init() = 0;
};

/// Configuration of which content holds one asset; T is the subclass.
template <class T>
class Model : public ModelBase {
public:
    /// Null before start-up, or when content has none.
    static T* Instance() { return _instance; }

    void Init() override { _instance = static_cast<T*>(this); }

private:
    static inline Engine::Handle<T> _instance;
};

} // namespace OrbPackage
