#pragma once

#include "engine/content/Content.h"
#include "engine/scene/Component.h"

#include <deque>

namespace OrbPackage {

/// The object is null when nothing was found.
using ResCallback = std::function<void(const std::string& path, Engine::Object* object)>;

struct ResAsyncEntity {
    std::string _path;
    Engine::Content::Filter _type = nullptr;
    ResCallback _callback;
    bool _isCanceled = false;
};

/// Loads resources into the cache of Res in later frames, one at a time in the order asked.
class ResAsyncManager final : public Engine::Component {
public:
    /// Start-up hook, after the first scene has loaded.
    static void Init();

    /// Calls back at once when the path is cached. The callback may be empty.
    template <class T>
    static void LoadAsync(std::string path, ResCallback callback, std::string_view /*tag*/ = {})
    {
        Request({std::move(path), &Engine::Content::Is<T>, std::move(callback)});
    }

    /// No request for the path calls back. One that is being loaded still fills the cache.
    static void CancelLoad(std::string_view path);

private:
    static void Request(ResAsyncEntity entry);
    static Engine::Sequence Serve();
    static Engine::Sequence ServeCurrent();

    /// The entry being served stays at the front until it is done.
    static inline std::deque<ResAsyncEntity> asyncList;
    static inline ResAsyncEntity* currentLoading = nullptr;
};

} // namespace OrbPackage
