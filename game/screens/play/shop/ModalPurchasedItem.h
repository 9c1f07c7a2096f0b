#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/ui/menu/MenuWithTween.h"
#include "game/model/items/Item.h"

namespace OrbPackage::Climbing {

/// Shows the glove or accessory that has just been bought.
class ModalPurchasedItem final : public MenuWithAnimator<ModalPurchasedItem> {
public:
    static void Describe(Engine::TypeBuilder<ModalPurchasedItem>& type);

    void Init(const Item& item);
    void OnButtonClose() { CloseMenu(); }

private:
    Engine::Handle<Engine::Image> _icon;
    Engine::Handle<Engine::Label> _tMsg;
};

} // namespace OrbPackage::Climbing
