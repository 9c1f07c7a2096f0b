/*
 * Loads, unloads and searches scenes. A load copies the scene's template, hands the copied roots
 * to a new Scene and refreshes them together; asynchronous loads wait in a queue that AdvanceLoads
 * moves along and end in the same Load. Unloading destroys the roots first and then leaves the
 * Scene itself to LifeCycle to free. The searches walk the loaded scenes in list order and the
 * persistent scene last.
 */
#include "engine/scene/Scene.h"

#include "engine/base/Text.h"
#include "engine/content/Content.h"
#include "engine/scene/LifeCycle.h"

#include <deque>

namespace Engine {
namespace {

constexpr std::string_view SceneFolder = "Scenes";
// Also marks a pending load as read, so AdvanceLoads can tell its first step from its second.
constexpr float ProgressWhenRead = 0.9f;

struct PendingLoad {
    std::string name;
    SceneLoadMode mode;
    std::shared_ptr<SceneLoad> status;
};

std::vector<std::unique_ptr<Scene>> scenes;
// Kept out of the list above, so unloading every listed scene leaves it alone.
std::unique_ptr<Scene> persistentScene;
Handle<Scene> activeScene;
std::deque<PendingLoad> pendingLoads;

const SceneObject* FindTemplate(std::string_view name)
{
    return Content::Find<SceneObject>(Content::PathOf(SceneFolder, name));
}

template <class Predicate>
void CollectActive(SceneObject& object, Predicate isChosen, std::vector<SceneObject*>& found)
{
    // Nothing below an inactive object is active, so the whole branch is skipped.
    if (!object.IsActive())
        return;
    if (isChosen(object))
        found.push_back(&object);
    for (int i = 0; i < object.ChildCount(); ++i)
        CollectActive(*object.Child(i), isChosen, found);
}

template <class Predicate>
std::vector<SceneObject*> FindActive(Predicate isChosen)
{
    std::vector<SceneObject*> found;
    for (SceneObject* root : AllRootObjects())
        CollectActive(*root, isChosen, found);
    return found;
}

// For "Base/Door", an object with another name passes the whole path down, Base passes down
// "Door", and any Door below it is collected. Levels between the two names are thus allowed.
void CollectByPath(SceneObject& object, std::string_view path, std::vector<SceneObject*>& found)
{
    if (object.IsDestroyed())
        return;
    const auto [name, rest] = Text::SplitOnce(path, "/");
    const bool isMatch = object.Name() == name;
    if (isMatch && rest.empty())
        found.push_back(&object);
    for (int i = 0; i < object.ChildCount(); ++i)
        CollectByPath(*object.Child(i), isMatch && !rest.empty() ? rest : path, found);
}

SceneObject* FirstOf(const std::vector<SceneObject*>& objects)
{
    return objects.empty() ? nullptr : objects.front();
}

} // namespace

Event<std::string> Scene::OnSwitching;
Event<Scene*, SceneLoadMode> Scene::OnLoaded;

std::vector<SceneObject*> Scene::Roots() const
{
    std::vector<SceneObject*> roots;
    for (const auto& root : _roots)
        roots.push_back(root.get());
    return roots;
}

bool Scene::Exists(std::string_view name)
{
    return !Content::PathOf(SceneFolder, name).empty();
}

void Scene::ReadAhead(std::string_view name)
{
    FindTemplate(name);
}

Scene* Scene::Load(std::string_view name, SceneLoadMode mode)
{
    // Looked up before anything is unloaded, so an unknown name leaves the loaded scenes as they
    // are.
    const SceneObject* original = FindTemplate(name);
    if (!original) {
        Content::ReportMissing("scene", name);
        return nullptr;
    }
    if (mode == SceneLoadMode::Single) {
        // Tests the list anew each time, since callbacks during an unload may load further scenes.
        while (!scenes.empty())
            scenes.back()->Unload();
        // A listener may let content go, and content then reads the scene again.
        const std::string next = original->Name();
        OnSwitching.Raise(next);
        original = FindTemplate(next);
    }

    Scene* scene = scenes.emplace_back(std::make_unique<Scene>(original->Name())).get();
    // The copy is built under a holder outside any scene, so nothing in it can become active
    // early. Its children then move to the scene as roots, and the holder is dropped.
    const auto holder = SceneObject::CreateTemplate({});
    TreeCopier::CopyInto(*original, *holder);
    for (SceneObject* root : holder->Children())
        SceneObject::Attach(root->Detach(), nullptr, scene);
    // One call for all roots, so components across the scene are created before the first of them
    // is enabled.
    LifeCycle::Refresh(scene->Roots());
    OnLoaded.Raise(scene, mode);
    return scene;
}

std::shared_ptr<SceneLoad> Scene::LoadAsync(std::string_view name, SceneLoadMode mode)
{
    pendingLoads.push_back({std::string(name), mode, std::make_shared<SceneLoad>()});
    return pendingLoads.back().status;
}

// Handles only the front load, in at least two calls when the scene exists: the first reads it and
// sets 0.9, a later one activates it once allowed. With a missing scene, progress stays at 0 and
// the call goes straight on to Load, which fails.
void Scene::AdvanceLoads()
{
    if (pendingLoads.empty())
        return;
    // A copy, because the entry is popped below while its name and status are still needed.
    const PendingLoad load = pendingLoads.front();
    SceneLoad& status = *load.status;
    if (status.progress < ProgressWhenRead && FindTemplate(load.name)) {
        status.progress = ProgressWhenRead;
        return;
    }
    if (status.progress == ProgressWhenRead && !status.mayActivate)
        return;
    // Popped before Load, whose callbacks may queue or clear loads themselves.
    pendingLoads.pop_front();
    // Reports a scene that is missing, or that was read and has been unloaded from content since.
    if (!Load(load.name, load.mode)) {
        status.failed = true;
        return;
    }
    status.isDone = true;
    status.OnDone.Raise();
}

void Scene::DestroyRoots()
{
    // Everything is disabled before anything is removed, and a callback may add further objects.
    while (!_roots.empty()) {
        // Walks a snapshot; the scene check leaves out a root that an earlier callback has moved
        // to another scene.
        for (SceneObject* root : Roots())
            if (root->OwnerScene() == this)
                root->Destroy();
        // Roots added since the first loop are not dying yet and wait for the next round.
        for (SceneObject* root : Roots())
            if (root->_isDying)
                LifeCycle::Remove(*root);
    }
}

void Scene::Unload()
{
    DestroyRoots();
    // Searched for only after the roots are gone, as their callbacks may have unloaded this scene
    // already. The persistent scene is not in the list either and ends here, emptied but still in
    // place.
    const auto place = std::ranges::find(scenes, this, &std::unique_ptr<Scene>::get);
    if (place == scenes.end())
        return;
    ReleaseHandles();
    LifeCycle::FreeAtEndOfFrame(std::move(*place));
    scenes.erase(place);
}

void Scene::UnloadAll()
{
    pendingLoads.clear();
    // Callbacks of the kept objects may bring up a scene again, hence the repeat.
    do {
        while (!scenes.empty())
            scenes.back()->Unload();
        Persistent().DestroyRoots();
    } while (!scenes.empty());
    LifeCycle::RunDestruction();
}

Scene& Scene::Active()
{
    // Makes an unnamed scene when none is loaded, so there is a place for new objects even before
    // the first load.
    if (scenes.empty())
        scenes.push_back(std::make_unique<Scene>(""));
    return activeScene ? *activeScene : *scenes.front();
}

Scene* Scene::FindLoaded(std::string_view name)
{
    for (const auto& scene : scenes)
        if (scene->Name() == name)
            return scene.get();
    return nullptr;
}

Scene& Scene::Persistent()
{
    if (!persistentScene)
        persistentScene = std::make_unique<Scene>("[Persistent]");
    return *persistentScene;
}

std::vector<SceneObject*> AllRootObjects()
{
    std::vector<SceneObject*> roots;
    for (const auto& scene : scenes)
        std::ranges::copy(scene->Roots(), std::back_inserter(roots));
    std::ranges::copy(Scene::Persistent().Roots(), std::back_inserter(roots));
    return roots;
}

SceneObject* FindObjectNamed(std::string_view name)
{
    return FirstOf(FindActive([name](const SceneObject& object) { return object.Name() == name; }));
}

SceneObject* FindObjectByPath(std::string_view path)
{
    std::vector<SceneObject*> found;
    for (SceneObject* root : AllRootObjects())
        CollectByPath(*root, path, found);
    // Paths also match inactive objects; the first of those is returned only when no match is
    // active.
    const auto active = std::ranges::find_if(found, &SceneObject::IsActive);
    return active != found.end() ? *active : FirstOf(found);
}

SceneObject* FindObjectTagged(std::string_view tag)
{
    return FirstOf(FindObjectsTagged(tag));
}

std::vector<SceneObject*> FindObjectsTagged(std::string_view tag)
{
    return FindActive([tag](const SceneObject& object) { return object.Tag() == tag; });
}

} // namespace Engine
