// The registries of named buttons and named interface elements.

#include "framework/ui/menu/MenuManager.h"

#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Button.h"

namespace OrbPackage {

void MenuManager::RegisterNamedButton(const std::string& name, Engine::Button* button)
{
    // Registering a name again replaces the earlier button.
    _namedButton[name] = button;
}

Engine::Button* MenuManager::GetNamedButton(const std::string& name) const
{
    return HasNamedButton(name) ? _namedButton.at(name).Get() : nullptr;
}

void MenuManager::ClickNamedButton(const std::string& name)
{
    if (Engine::Button* button = GetNamedButton(name)) {
        button->Click();
        // Listeners hear of the click after the button has handled it, and hear nothing for an
        // unknown name.
        OnNamedButtonClick.Raise(name);
    }
}

void MenuManager::RegisterNamedUI(const std::string& name, Engine::SceneObject* parent,
                                  Engine::SceneObject* ui)
{
    // Records the present index as home and starts without a placement, so the element should be
    // registered while it is at home.
    _namedUI[name] = {parent, ui->SiblingIndex(), ui};
}

UIOrigin MenuManager::GetNamedUI(const std::string& name) const
{
    return HasNamedUI(name) ? _namedUI.at(name) : UIOrigin{};
}

void MenuManager::RefreshNamedUIParent(const std::string& name)
{
    // Reads through GetNamedUI, since indexing the map with an unknown name would add an empty
    // entry.
    if (const Engine::SceneObject* ui = GetNamedUI(name).ui)
        _namedUI[name].parentUI = ui->Parent();
}

void MenuManager::ReparentTo(const std::string& name, Engine::SceneObject* newParent,
                             bool refreshParent)
{
    if (refreshParent)
        RefreshNamedUIParent(name);
    Engine::SceneObject* ui = GetNamedUI(name).ui;
    if (!ui)
        return;
    Engine::AnchoredRect* rect = Engine::AnchoredRect::Of(*ui);
    if (!rect) {
        ui->SetParent(newParent);
        return;
    }
    // Only the first move away records the placement; on a second move the rectangle already has
    // the centred anchors set below.
    if (!_namedUI[name].placement)
        _namedUI[name].placement = UIOrigin::Placement{rect->AnchorMin(), rect->AnchorMax(),
                                                       rect->OffsetMin(), rect->OffsetMax()};
    // Size and position are read before the parent changes. Joining both anchors at the centre
    // makes the size independent of the new parent, and the position is set last because the
    // earlier steps can shift the element.
    const Engine::Vec2 size = rect->Size();
    const Engine::Vec3 position = ui->Position();
    ui->SetParent(newParent);
    rect->SetAnchors(Engine::Vec2(0.5f), Engine::Vec2(0.5f));
    rect->SetSizeDelta(size);
    ui->SetPosition(position);
}

void MenuManager::ReparentToOrigin(const std::string& name)
{
    const auto found = _namedUI.find(name);
    if (found == _namedUI.end() || !found->second.ui || !found->second.parentUI)
        return;
    UIOrigin& origin = found->second;
    origin.ui->SetParent(origin.parentUI);
    // The index counts among the home's children, so the parent has to be set first.
    origin.ui->SetSiblingIndex(origin.siblingIndex);
    Engine::AnchoredRect* rect = Engine::AnchoredRect::Of(*origin.ui);
    if (rect && origin.placement) {
        rect->SetAnchors(origin.placement->anchorMin, origin.placement->anchorMax);
        rect->SetOffsets(origin.placement->offsetMin, origin.placement->offsetMax);
    }
    // Cleared so that the next move away records the placement afresh.
    origin.placement.reset();
}

} // namespace OrbPackage
