#pragma once

#include "engine/base/Text.h"
#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

#include <algorithm>
#include <map>
#include <vector>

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

private:
    Model() = default;
    friend T;
};

/// Describes `id`; a subclass's Describe need not mention this base.
class ModelListBase : public Engine::Asset {
public:
    using DescribedRoot = ModelListBase;
    static void Describe(Engine::TypeBuilder<ModelListBase>& type);

    /// Start-up hook: fills every list from content. A repeated id throws Engine::ContentError.
    static void OnLoad();
    static void PreloadModel() { OnLoad(); }

    /// Works on the class-wide list, not on this asset: it runs on a blank instance of each
    /// registered class, so more than once for a list whose entries are of several classes.
    virtual void Init() = 0;
    /// Adds this asset to its list.
    virtual void Assign() = 0;

    void ObjectNameToID() { id = Name(); }

    std::string id;

protected:
    [[noreturn]] void RefuseRepeatedId() const;

private:
    virtual void EmptyList() = 0;
};

/// An entry of a catalogue that is sorted and indexed by id; T is the catalogue's class.
template <class T>
class ModelList : public ModelListBase {
public:
    /// Null for an unknown id.
    static T* Find(std::string_view wantedId)
    {
        const auto found = dict.find(wantedId);
        return found == dict.end() ? nullptr : found->second.Get();
    }

    /// Overrides call this first, and then rebuild what they derive from the sorted list.
    void Init() override
    {
        std::ranges::stable_sort(list, Engine::Text::CollatesBefore,
                                 [](const T* entry) -> std::string_view { return entry->id; });
    }

    void Assign() override
    {
        if (!dict.emplace(id, static_cast<T*>(this)).second)
            RefuseRepeatedId();
        list.emplace_back(static_cast<T*>(this));
    }

    static inline std::vector<Engine::Handle<T>> list;
    static inline std::map<std::string, Engine::Handle<T>, std::less<>> dict;

private:
    void EmptyList() final
    {
        list.clear();
        dict.clear();
    }

private:
    ModelList() = default;
    friend T;
};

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

private:
    ModelOnScene() = default;
    friend T;
};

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

private:
    ModelStable() = default;
    friend T;
};

} // namespace OrbPackage
