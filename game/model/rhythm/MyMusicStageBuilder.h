#pragma once

#include "framework/core/Singleton.h"
#include "game/model/climb/GameState.h"
#include "game/model/items/AreaUnlockItem.h"
#include "game/model/rhythm/SwingStageBuilder.h"

namespace OrbPackage::Climbing {

/// The wall of a song from the device, in the look of the background chosen for it.
class MyMusicStageBuilder final : public Singleton<MyMusicStageBuilder, SwingStageBuilder> {
private:
    const RenderSettingGrab* RenderSnapshot() const override
    {
        const AreaUnlockItem* background = GameState::Instance()->_myMusicArea;
        return background ? background->_renderSetting.Get() : nullptr;
    }
};

} // namespace OrbPackage::Climbing
