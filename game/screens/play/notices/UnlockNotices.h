/*
 * Declares the notices for unlocked items, areas and challenge stages. The item and area modals
 * differ only in the type they take: each Init passes picture, name key and callback to Present,
 * which does the shared work. The challenge modal derives from Notice directly, so it has neither
 * that picture nor that sound.
 */
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/model/areas/Area.h"
#include "game/model/items/Item.h"
#include "game/screens/play/notices/Notice.h"

namespace OrbPackage::Climbing {

/// Shows something that has just been unlocked, by its picture and its name.
class UnlockNotice : public Notice {
public:
    using DescribedRoot = UnlockNotice;
    static void Describe(Engine::TypeBuilder<UnlockNotice>& type);

    void Opening() override;

protected:
    // Takes the callback by value and moves it into the notice, so callers hand theirs over with
    // std::move.
    void Present(Engine::Sprite* picture, std::string_view nameKey, Callback callback);

private:
    Engine::Handle<Engine::Image> _icon;
    Engine::Handle<Engine::Label> _tMsg;
};

class ModalItemUnlock final : public MenuOf<ModalItemUnlock, UnlockNotice> {
public:
    void Init(const Item& item, Callback callback)
    {
        Present(item._showcaseSpr, item._nameCode, std::move(callback));
    }
};

class ModalAreaUnlock final : public MenuOf<ModalAreaUnlock, UnlockNotice> {
public:
    void Init(const Area& area, Callback callback)
    {
        Present(area._showcaseSpr, area._nameCode, std::move(callback));
    }
};

/// Says that a song's challenge stage has opened.
class ModalUnlockChallenge final : public MenuOf<ModalUnlockChallenge, Notice> {
public:
    void Init(Callback callback) { _callback = std::move(callback); }
};

} // namespace OrbPackage::Climbing
