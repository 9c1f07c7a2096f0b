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

    /// The current frame's times, in seconds, as handed to the components.
    float deltaTime = 0;
    float smoothDeltaTime = 0;
    float currentTime = 0;
    float currentRealTime = 0;
    /// The current fixed step's.
    float fixedDeltaTime = 0;
    float fixedTime = 0;
    float unscaledFixedDeltaTime = 0;
    float unscaledFixedTime = 0;

private:
    using List = std::vector<Engine::Handle<UpdatableMonobehaviour>>;

    void OnFrame() override;
    void OnFixedStep() override;
    void OnLateFrame() override;
    void OnDisabled() override;
    void StoreFrameTimes();

    static inline Engine::Handle<UpdatableManager> _instance;

    List updateList;
    List fixedUpdateObjList;
    List lateUpdateObjList;
};

} // namespace OrbPackage
