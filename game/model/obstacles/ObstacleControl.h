#pragma once

#include "game/model/obstacles/ObstacleComp.h"
#include "game/model/wall/Holder.h"

namespace OrbPackage::Climbing {

/// The root of a hazard that a hold builds. A hazard never changes a climber itself: its parts are
/// reported through IObstacleDetect, or it raises `Holder::OnHolderDisable`. Fever disarms it.
///
/// It is enabled before Init is called, and its hold may be missing or may break before it does.
class ObstacleControl : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ObstacleControl>& type);

    /// A preview passes no hold.
    virtual void Init(Holder* h, const HolderEvent& e);
    void IsFeverTimeChange(bool isFeveTime);

    /// The continue raises this, before it removes the falling rocks.
    static inline OrbAction<> OnGameRetry;

    std::vector<Engine::Handle<ObstacleComp>> _obstacle;
    Engine::Handle<Holder> _holder;
    HolderEvent _event;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    virtual void OnFeverStart() {}
    virtual void OnFeverEnd() {}

    void PlaySound(std::string_view name) const;
    static void ShakeCamera(float seconds, float strength);
    /// An event's argument overrides the authored value when it is above 0.
    static void TakeArgument(float argument, float& value);
    static void Show(Engine::SceneObject* optional, bool isShown);

private:
    bool _isFever = false;
};

} // namespace OrbPackage::Climbing
