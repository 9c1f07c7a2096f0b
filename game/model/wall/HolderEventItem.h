#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/core/data/Model.h"
#include "framework/core/util/NumberExtensions.h"
#include "game/model/wall/HolderEvent.h"

#include <map>

namespace OrbPackage::Climbing {

/// Whether an event's object is built with its hold, or the event acts when the hold is grabbed.
enum class HolderEventActiveType { MakeWithHolder, ActiveWithHolder };
ENGINE_ENUM(HolderEventActiveType, MakeWithHolder, ActiveWithHolder)

/// Where an event's object stands: on the hold, on its column's centre line, or on the wall's.
enum class HolderEventItemPosType { HolderPos, CenterOfPos, CenterOfCliff };
ENGINE_ENUM(HolderEventItemPosType, HolderPos, CenterOfPos, CenterOfCliff)

/// The catalogue entry of one kind of hold event.
class HolderEventItem final : public ModelList<HolderEventItem> {
public:
    /// One argument of the kind. All but the default serve the stage editor.
    struct Arg {
        static void Describe(Engine::TypeBuilder<Arg>& type);

        float _default = 0;
        float _second = 0;
        float _step = 0;
        std::string _name;
    };

    static void Describe(Engine::TypeBuilder<HolderEventItem>& type);

    void Init() override;

    /// An index past the end gives the last variant; null when the kind has no object.
    Engine::SceneObject* GetPrefab(int index = 0) const;
    HolderEvent GetDefaultEvent() const;

    static inline std::map<HolderEventType, Engine::Handle<HolderEventItem>> _of;

    HolderEventType _type = HolderEventType::None;
    std::string _eventName;
    /// The variants of its object, among which the area chooses.
    std::vector<Engine::Handle<Engine::SceneObject>> _prefab;
    Engine::Handle<Engine::SceneObject> _showcasePrefab;
    HolderEventActiveType _activeType = HolderEventActiveType::MakeWithHolder;
    HolderEventItemPosType _posType = HolderEventItemPosType::HolderPos;
    /// How many steps below and above its hold the event reaches.
    Range _affectArea;
    std::vector<Arg> _arg;
};

} // namespace OrbPackage::Climbing
