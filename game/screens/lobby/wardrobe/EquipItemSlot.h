#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/model/items/Item.h"

namespace OrbPackage::Climbing {

/// One stat of an item on its card: the stat's icon and its signed value. A None option hides it.
class ItemEffectSlot final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ItemEffectSlot>& type);

    void Init(const EffectOption& option);

private:
    Engine::Handle<Engine::Image> _iEffect;
    Engine::Handle<Engine::Label> _tValue;
    /// Before the stat's name, in the balance values' atlas: "uEff-" finds "uEff-Strength".
    std::string _spritePrefix;
    EffectOption _option;
};

/// A card in one of the wardrobe's columns: picture, name, stats, and a ribbon that says whether
/// the item is locked, owned or in use. Subclasses say which item they show and what in use means.
class EquipItemSlot : public Engine::Component {
public:
    using DescribedRoot = EquipItemSlot;
    static void Describe(Engine::TypeBuilder<EquipItemSlot>& type);

    /// The ribbon's looks; `_ribbonNames` is indexed by state: 0 locked, 1 owned, 2 in use.
    struct RibbonState {
        static void Describe(Engine::TypeBuilder<RibbonState>& type);

        void Init(int state) const;

        Engine::Handle<Engine::Image> _iRibbon;
        std::string _deactiveRibbonName;
        std::string _activeRibbonName;
        std::string _usedRibbonName;
        std::vector<std::string> _ribbonNames;
        Engine::Color _deactiveRibbonColor;
        Engine::Color _activeRibbonColor;
    };

    void Init(Item* item);
    virtual void UpdateUI();
    virtual void UpdateRibbonState();
    virtual void OnButtonSelect() {}

protected:
    Engine::Handle<Engine::Image> _icon;
    Engine::Handle<Engine::Label> _tName;
    std::vector<Engine::Handle<ItemEffectSlot>> _effectSlot;
    RibbonState _ribbonState;
    Engine::Handle<Item> _item;
};

class EquipScreen;

/// A card of the character, glove or accessory column, which tells its page when it is pressed.
/// Its index is its item's place in the catalogue list of its kind.
class WardrobeSlot : public EquipItemSlot {
public:
    void UpdateUI() override;
    void UpdateRibbonState() override;
    void OnButtonSelect() override;

protected:
    explicit WardrobeSlot(bool playsSelectSound) : _playsSelectSound(playsSelectSound) {}

    void OnEnabled() override;
    void OnDisabled() override;

    int _index = 0;
    Engine::Handle<Engine::SceneObject> _equippedMark;
    Engine::Handle<EquipScreen> _screen;

private:
    bool _playsSelectSound;
};

class EquipChaSlot final : public WardrobeSlot {
public:
    static void Describe(Engine::TypeBuilder<EquipChaSlot>& type);
    EquipChaSlot() : WardrobeSlot(false) {}
};

class EquipGloveSlot final : public WardrobeSlot {
public:
    static void Describe(Engine::TypeBuilder<EquipGloveSlot>& type);
    EquipGloveSlot() : WardrobeSlot(true) {}
};

class EquipAccSlot final : public WardrobeSlot {
public:
    static void Describe(Engine::TypeBuilder<EquipAccSlot>& type);
    EquipAccSlot() : WardrobeSlot(true) {}
};

} // namespace OrbPackage::Climbing
