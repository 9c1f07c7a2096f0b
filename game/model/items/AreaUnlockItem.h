#pragma once

#include "game/model/GameType.h"
#include "game/model/items/Item.h"

namespace OrbPackage {
class RenderSettingGrab;
}

namespace OrbPackage::Climbing {

/// Opens an area from the trophy road, and offers its scene as a background for the player's own
/// songs.
class AreaUnlockItem final : public Item {
public:
    /// Owned from the start and first in the list; as a song's choice it means "any".
    static constexpr const char* AnyBackgroundId = "myMusicArea-00";

    static void Describe(Engine::TypeBuilder<AreaUnlockItem>& type);

    AreaUnlockItem() { _type = ItemType::AreaUnlock; }

    GameType _areaType = GameType::Speed;
    /// Both the area's id and the name of its scene.
    std::string _areaId;
    Engine::Handle<RenderSettingGrab> _renderSetting;
};

} // namespace OrbPackage::Climbing
