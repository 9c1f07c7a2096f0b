/*
 * Keeps one climber's last grabbed place and looks for the next holds from there. `FindNext` casts
 * one ray on each side of that place, or asks the stage builder when nothing has been grabbed yet.
 * The overload with an anchor leaves the remembered grab untouched.
 */
#include "game/model/wall/HolderSearcher.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace OrbPackage::Climbing {

HolderSearcher::HolderSearcher(IPlayerControl* playerControl, IStageBuilder* stageBuilder,
                               Engine::Vec2 searchArea,
                               std::span<const std::string> searchLayerName)
    : _playerControl(playerControl),
      _stageBuilder(stageBuilder),
      _layerMask(Engine::LayerMask::Of(searchLayerName)),
      _searchArea(searchArea)
{}

void HolderSearcher::GrabHolder(Holder* holder)
{
    _currentHolder = holder;
    // A null hold leaves the last position in place, so the search can still go on from there.
    if (holder)
        _currentHolderPos = holder->Pos();
}

void HolderSearcher::FindNext(Holder*& leftHandHolder, Holder*& rightHandHolder)
{
    if (_currentHolderPos) {
        FindNext(leftHandHolder, rightHandHolder,
                 _currentHolder ? _currentHolder->Pos() : *_currentHolderPos);
        return;
    }
    leftHandHolder = nullptr;
    rightHandHolder = _stageBuilder->GetFirstHolder();
    // If the wall has no first hold yet, no position is stored and the next call asks again.
    GrabHolder(rightHandHolder);
}

void HolderSearcher::FindNext(Holder*& leftHandHolder, Holder*& rightHandHolder,
                              Engine::Vec3 anchor) const
{
    // From an anchor at x 0, y 5 with a search area of (1, 4), the rays start at x -1 and 1 and
    // reach up to y 9.
    const Engine::Vec3 aside = Engine::Axis::Right * _searchArea.x;
    leftHandHolder = FindAbove(anchor - aside);
    rightHandHolder = FindAbove(anchor + aside);
}

Holder* HolderSearcher::FindAbove(Engine::Vec3 origin) const
{
    const auto hit =
        Engine::Physics::CastRay({origin, Engine::Axis::Up}, _searchArea.y, _layerMask);
    return hit ? hit->collider->Owner().Get<Holder>() : nullptr;
}

} // namespace OrbPackage::Climbing
