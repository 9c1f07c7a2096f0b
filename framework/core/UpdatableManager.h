#pragma once

#include "framework/core/UpdatableMonobehaviour.h"

namespace OrbPackage {

/// The persistent dispatcher that calls every registered UpdatableMonobehaviour.
///
/// It walks its live lists: a component that registers during a walk is called in it, and one that
/// leaves during its own call makes the next one miss that walk.
class UpdatableManager final : public Engine::Component {
public:
    /// Made on first use; null once the application is quitting.
    static UpdatableManager* Instance();
    static void OnLoad();

    void RegisterObject(UpdatableMonobehaviour* object);
    void DeregisterObject(UpdatableMonobehaviour* object);

    static inline bool isQuit = false;

private:
    using List = std::vector<Engine::Handle<UpdatableMonobehaviour>>;

    void OnFrame() override;
    void OnFixedStep() override;
    void OnLateFrame() override;
    void OnDisabled() override;

    static inline Engine::Handle<UpdatableManager> _instance;

    List _updateList;
    List _fixedUpdateObjList;
    List _lateUpdateObjList;
};

} // namespace OrbPackage
