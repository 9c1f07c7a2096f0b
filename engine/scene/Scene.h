#pragma once

#include "engine/base/Event.h"
#include "engine/scene/SceneObject.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

enum class SceneLoadMode { Single, Additive };

/// A scene load that ends in a later frame, either done or failed.
struct SceneLoad {
    /// Tops out at 0.9: the rest is the activation.
    float progress = 0;
    /// The scene has loaded.
    bool isDone = false;
    /// There is no such scene: the load has ended without changing anything, and is never done.
    bool failed = false;
    /// While this is false, the load waits at 0.9.
    bool mayActivate = true;
    /// Raised when the load is done, not when it fails.
    Event<> OnDone;
};

/// A loaded scene: a named list of root objects. Scenes are files in and below "Scenes", found by
/// their file name. One of the loaded scenes is the active one, where new objects go.
class Scene final : public Object {
public:
    explicit Scene(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    std::vector<SceneObject*> Roots() const;

    static bool Exists(std::string_view name);
    /// Reads a scene's file, and what it uses, so that loading it later takes less of that frame.
    static void ReadAhead(std::string_view name);
    /// A single load destroys every other scene first; objects kept across scenes stay. An unknown
    /// name is reported as missing content, changes nothing and gives null.
    static Scene* Load(std::string_view name, SceneLoadMode mode = SceneLoadMode::Single);
    static std::shared_ptr<SceneLoad> LoadAsync(std::string_view name,
                                                SceneLoadMode mode = SceneLoadMode::Single);
    void Unload();
    /// Destroys every scene, and then the objects that were kept across scenes.
    static void UnloadAll();

    static Scene& Active();
    static Scene* FindLoaded(std::string_view name);
    /// Holds the objects that are kept across scenes.
    static Scene& Persistent();

    /// Raised by a single load once the scenes before it are gone, with the name of the scene that
    /// comes next, before any of its objects are made.
    static Event<std::string> OnSwitching;
    /// Raised after the scene's objects have been created and enabled.
    static Event<Scene*, SceneLoadMode> OnLoaded;

    /// For the frame loop.
    static void AdvanceLoads();

private:
    friend class SceneObject;

    void DestroyRoots();

    std::string _name;
    SceneObject::Siblings _roots;
};

// Searches of all loaded scenes. They walk every object: keep what they find.

std::vector<SceneObject*> AllRootObjects();
/// The first active object with that name or tag.
SceneObject* FindObjectNamed(std::string_view name);
SceneObject* FindObjectTagged(std::string_view tag);
std::vector<SceneObject*> FindObjectsTagged(std::string_view tag);
/// "Name" or "Ancestor/Name", each at any depth. An active object is preferred to an inactive one.
SceneObject* FindObjectByPath(std::string_view path);

template <class T>
std::vector<T*> FindComponents(Inactive inactive = Inactive::Skip)
{
    std::vector<T*> found;
    for (SceneObject* root : AllRootObjects())
        if (root->IsActive() || inactive == Inactive::Include)
            for (T* component : root->GetAllInChildren<T>(inactive))
                found.push_back(component);
    return found;
}

template <class T>
T* FindComponent(Inactive inactive = Inactive::Skip)
{
    const std::vector<T*> found = FindComponents<T>(inactive);
    return found.empty() ? nullptr : found.front();
}

} // namespace Engine
