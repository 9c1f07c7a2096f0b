/*
 * Gives obstacle controls two standard endings: removal near a player when fever ends, and a reset
 * on retry once their hold has become active.
 */
#include "game/model/obstacles/ObsCtrStd.h"

#include "engine/content/TypeBuilder.h"
#include "framework/core/util/NumberExtensions.h"
#include "game/model/climb/GameState.h"
#include "game/model/player/PlayerState.h"

namespace OrbPackage::Climbing {

void ObsCtrStd::Describe(Engine::TypeBuilder<ObsCtrStd>& type)
{
    type.Base<ObstacleControl>();
    type.Field("_deleteRangeOnFeverEnd", &ObsCtrStd::_deleteRangeOnFeverEnd);
}

void ObsCtrStd::Init(Holder* h, const HolderEvent& e)
{
    ObstacleControl::Init(h, e);
    if (h)
        h->OnHolderActive.Add(this, &ObsCtrStd::HolderActive);
}

void ObsCtrStd::HolderActive()
{
    // Subscribed on activation and not in `Init`, so a retry before that does not reach this
    // control through here.
    OnGameRetry.Add(this, &ObsCtrStd::HolderReset);
}

void ObsCtrStd::OnFeverEnd()
{
    for (int i = 0; i < GameState::Instance()->_playerNumber; ++i) {
        const Engine::SceneObject* body = PlayerState::list.at(i)->Body();
        // The difference is positive when the obstacle is above the body. With a range of -5 to
        // 10, an obstacle at height 12 and a body at 4 differ by 8, so the obstacle goes. A player
        // without a body is skipped.
        if (body &&
            FloatExtension::IsWithin(Owner().Position().y - body->Position().y,
                                     _deleteRangeOnFeverEnd.min, _deleteRangeOnFeverEnd.max))
            Owner().Destroy();
    }
}

} // namespace OrbPackage::Climbing
