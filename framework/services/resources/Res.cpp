/*
 * Finds resources in two steps: _preparedDict turns a name into a path, and _pathCache turns a
 * path into an object. InitResourceEntity must fill the first before any name can be found.
 * Background requests wait in asyncList, where one sequence serves them from the front and puts
 * each result in the same cache. ResData and ResObj are the forms in which content refers to these
 * resources.
 */
#include "framework/services/resources/Res.h"

#include "engine/content/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "framework/core/UpdatableMonobehaviour.h"

namespace OrbPackage {
namespace {

using Engine::SceneObject;

SceneObject* Adopted(SceneObject* copy, ResParent parent)
{
    if (parent.Get())
        copy->SetParent(parent.Get());
    return copy;
}

} // namespace

// The search runs once, when the argument is built, and its result is kept.
ResParent::ResParent(const std::string& tag) : _parent(Engine::FindObjectTagged(tag)) {}

// Defined outside the class because ResData is still an incomplete type where Res declares it.
std::map<std::string, ResData, std::less<>> Res::_preparedDict;

void Res::InitResourceEntity()
{
    _pathCache.clear();
    _preparedDict.clear();
    // The tables are merged into one. When two entries share a name, the one visited later
    // replaces the earlier.
    for (const ResProvider* provider : Engine::Content::LoadFolder<ResProvider>("Res"))
        for (const ResData& data : provider->resourcesList)
            _preparedDict[data.name] = data;
}

// A null object is stored too. LoadFromPath then sees the path as known and does not search again,
// while LoadfromCache still returns null.
void Res::AddObjectToCache(std::string_view path, Engine::Object* object)
{
    _pathCache[std::string(path)] = object;
}

void Res::ClearCacheOfPath(std::string_view path)
{
    _pathCache.erase(std::string(path));
}

void Res::ClearCache(std::string_view name)
{
    if (const std::string* path = PathOf(name))
        ClearCacheOfPath(*path);
}

void Res::ClearAllCache(bool /*unloadUnusedAssets*/)
{
    _pathCache.clear();
}

void Res::LoadAsyncFromPath(std::string path, ResCallback callback)
{
    ResAsyncManager::LoadAsync<Engine::Object>(std::move(path), std::move(callback));
}

void Res::LoadAsync(const std::string& name, ResCallback callback)
{
    // For a known name the callback receives the path, not the name that was asked for.
    if (const std::string* path = PathOf(name))
        LoadAsyncFromPath(*path, std::move(callback));
    else if (callback)
        callback(name, nullptr);
}

// Load uses a cached template if there is one but does not add to the cache. An unknown name
// passes null on and gives null.
SceneObject* Res::InstanceResource(std::string_view name, ResParent parent)
{
    return InstanceObj(Load<SceneObject>(name), parent);
}

SceneObject* Res::InstanceResource(std::string_view name, Engine::Vec3 position,
                                   const Engine::Quat& rotation, ResParent parent)
{
    return InstanceObj(Load<SceneObject>(name), position, rotation, parent);
}

SceneObject* Res::InstanceObj(const SceneObject* original, ResParent parent)
{
    return original ? Adopted(Engine::Instantiate(original), parent) : nullptr;
}

SceneObject* Res::InstanceObj(const SceneObject* original, Engine::Vec3 position,
                              const Engine::Quat& rotation, ResParent parent)
{
    return original ? Adopted(Engine::Instantiate(original, position, rotation), parent) : nullptr;
}

// The pointer leads into the table itself and holds until InitResourceEntity clears it.
const std::string* Res::PathOf(std::string_view name)
{
    const auto entry = _preparedDict.find(name);
    return entry == _preparedDict.end() ? nullptr : &entry->second.path;
}

void ResAsyncManager::Init()
{
    asyncList.clear();
    currentLoading = nullptr;
    CreatePersistent<ResAsyncManager>("[ResAsync]")->StartSequence(Serve());
}

void ResAsyncManager::CancelLoad(std::string_view path)
{
    // Entries are marked, not erased, because currentLoading and ServeCurrent refer to the front
    // one across frames. Every request for the path is marked, including the one being served.
    for (ResAsyncEntity& entry : asyncList)
        if (entry._path == path)
            entry._isCanceled = true;
}

void ResAsyncManager::Request(ResAsyncEntity entry)
{
    // A path remembered as not found also reads as null here, so it is queued and searched for
    // again.
    Engine::Object* cached = Res::LoadfromCache(entry._path);
    if (!cached)
        asyncList.push_back(std::move(entry));
    else if (entry._callback)
        entry._callback(entry._path, cached);
}

Engine::Sequence ResAsyncManager::Serve()
{
    while (true) {
        if (!asyncList.empty()) {
            // The pointer stays good while new requests arrive, since adding at the back of a
            // deque does not move its elements. Only the pop below ends it.
            currentLoading = &asyncList.front();
            if (!currentLoading->_isCanceled)
                co_await ServeCurrent();
            currentLoading = nullptr;
            asyncList.pop_front();
        }
        // Reached after each entry, cancelled or not, so at most one entry leaves the list between
        // two waits here.
        co_await Engine::NextFrame();
    }
}

Engine::Sequence ResAsyncManager::ServeCurrent()
{
    const ResAsyncEntity& entry = *currentLoading;
    // Looked up again because an earlier request may have filled the cache meanwhile. Of two
    // queued requests for one path, the second normally takes the first one's result without
    // another search.
    Engine::Handle<Engine::Object> object = Res::LoadfromCache(entry._path);
    if (!object) {
        co_await Engine::NextFrame();
        object = Engine::Content::FindObject(entry._path, entry._type);
    }
    // The mark is read after the wait, so a cancel made during that frame still silences the
    // callback. The object is cached either way.
    if (entry._callback && !entry._isCanceled)
        entry._callback(entry._path, object);
    Res::AddObjectToCache(entry._path, object);
}

void ResData::Describe(Engine::TypeBuilder<ResData>& type)
{
    type.Field("name", &ResData::name);
    type.Field("assetPath", &ResData::assetPath);
    type.Field("path", &ResData::path);
    type.Field("type", &ResData::type);
    type.Field("tag", &ResData::tag);
    type.Field("isTemporary", &ResData::isTemporary);
    // InitResourceEntity keys its table by this same field.
    type.Key("name");
    type.Shorthand("path");
}

void ResProvider::Describe(Engine::TypeBuilder<ResProvider>& type)
{
    type.Field("resourcesList", &ResProvider::resourcesList);
}

void ResObj::Describe(Engine::TypeBuilder<ResObj>& type)
{
    type.Field("type", &ResObj::type);
    type.Field("assetPath", &ResObj::assetPath);
    type.Field("path", &ResObj::path);
    type.Shorthand("path");
}

void ResObj::LoadAsync(ResCallback callback, std::string_view tag) const
{
    ResAsyncManager::LoadAsync<Engine::Object>(path, std::move(callback), tag);
}

// The template is loaded through LoadFromPath and so stays cached, unlike with InstanceResource.
// The copy is not returned, and a missing template creates nothing.
void ResObj::InstanceObj(ResParent parent) const
{
    Res::InstanceObj(Load<Engine::SceneObject>(), parent);
}

void ResObj::InstanceObj(Engine::Vec3 position, const Engine::Quat& rotation,
                         ResParent parent) const
{
    Res::InstanceObj(Load<Engine::SceneObject>(), position, rotation, parent);
}

} // namespace OrbPackage
