/*
 * Serves resource requests one after another from a static list. A cached path is answered inside
 * Request; the rest wait for the Serve sequence, which passes each to ServeCurrent and removes it
 * afterwards. Init has to start that sequence, or queued requests stay unanswered.
 */
#include "framework/services/resources/ResAsyncManager.h"

#include "framework/core/PersistentObject.h"
#include "framework/services/resources/Res.h"

namespace OrbPackage {

void ResAsyncManager::Init()
{
    asyncList.clear();
    currentLoading = nullptr;
    CreatePersistent<ResAsyncManager>("[ResAsync]")->StartSequence(Serve());
}

void ResAsyncManager::CancelLoad(std::string_view path)
{
    for (ResAsyncEntity& entry : asyncList)
        if (entry._path == path)
            entry._isCanceled = true;
}

// The entry is moved only when it is queued, so its callback and path are still whole in the other
// branch.
void ResAsyncManager::Request(ResAsyncEntity entry)
{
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
            currentLoading = &asyncList.front();
            if (!currentLoading->_isCanceled)
                co_await ServeCurrent();
            // Cleared before the pop, so it never points at a removed entry.
            currentLoading = nullptr;
            asyncList.pop_front();
        }
        co_await Engine::NextFrame();
    }
}

Engine::Sequence ResAsyncManager::ServeCurrent()
{
    const ResAsyncEntity& entry = *currentLoading;
    Engine::Handle<Engine::Object> object = Res::LoadfromCache(entry._path);
    if (!object) {
        co_await Engine::NextFrame();
        object = Engine::Content::FindObject(entry._path, entry._type);
    }
    if (entry._callback && !entry._isCanceled)
        entry._callback(entry._path, object);
    // Stores null as well when nothing was found, replacing whatever the path held.
    Res::AddObjectToCache(entry._path, object);
}

} // namespace OrbPackage
