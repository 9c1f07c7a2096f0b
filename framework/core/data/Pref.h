#pragma once

#include "engine/content/Asset.h"

namespace OrbPackage {

class PrefBase : public Engine::Asset {
public:
    /// Start-up hook, before the first scene: loads and initialises the folder "Pref".
    static void OnLoad();
    static void Preload() { OnLoad(); }

    /// The text tables' name for the device's language; "english" when they can have none.
    static std::string GetDefaultLanguage();

    virtual void Init() = 0;
    /// Every set has been initialised.
    virtual void OnInitEnd() {}
};

/// An authored set of settings; T is the subclass. One that keeps values in Engine::Preferences
/// overrides the last three functions.
template <class T>
class Pref : public PrefBase {
public:
    /// Null before start-up, or when content has none.
    static T* Instance() { return _instance; }

    void Init() override
    {
        _instance = static_cast<T*>(this);
        LoadPref();
    }

    virtual void LoadPref() {}
    virtual void SavePref() {}
    virtual void ResetPref() {}

protected:
    static inline Engine::Handle<T> _instance;
};

} // namespace OrbPackage
