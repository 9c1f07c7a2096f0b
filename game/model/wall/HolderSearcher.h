#pragma once

#include "game/model/climb/IPlayerControl.h"
#include "game/model/wall/Holder.h"
#include "game/model/wall/IStageBuilder.h"

#include <optional>

namespace OrbPackage::Climbing {

/// Remembers the hold that one climber hangs on, and finds the next with a ray straight up on
/// either side of it. It can go on from a hold that has been destroyed.
class HolderSearcher {
public:
    HolderSearcher() = default;
    /// The x of `searchArea` is the rays' distance to the side, and its y their length.
    HolderSearcher(IPlayerControl* playerControl, IStageBuilder* stageBuilder,
                   Engine::Vec2 searchArea, std::span<const std::string> searchLayerName);

    void GrabHolder(Holder* holder);
    /// Goes on from a place where there may be no hold any more.
    void GrabAt(Holder* holder, Engine::Vec3 position)
    {
        _currentHolder = holder;
        _currentHolderPos = position;
    }
    /// Either may be null. Before the first grab, this gives the wall's first hold as the right
    /// one, and takes it as grabbed.
    void FindNext(Holder*& leftHandHolder, Holder*& rightHandHolder);
    void FindNext(Holder*& leftHandHolder, Holder*& rightHandHolder, Engine::Vec3 anchor) const;

    /// Null before the first grab, and once the hold has broken.
    Engine::Handle<Holder> _currentHolder;

private:
    Holder* FindAbove(Engine::Vec3 origin) const;

    Engine::Handle<IPlayerControl> _playerControl;
    Engine::Handle<IStageBuilder> _stageBuilder;
    Engine::LayerMask _layerMask;
    /// Empty before the first grab.
    std::optional<Engine::Vec3> _currentHolderPos;
    Engine::Vec2 _searchArea;
};

} // namespace OrbPackage::Climbing
