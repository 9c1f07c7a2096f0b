// The registries of named buttons and named interface elements.

#include "framework/ui/menu/MenuManager.h"

#include "engine/ui/Button.h"

namespace OrbPackage {

void MenuManager::RegisterNamedButton(const std::string& name, Engine::Button* button)
{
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
        OnNamedButtonClick.Raise(name);
    }
}

void MenuManager::RegisterNamedUI(const std::string& name, Engine::SceneObject* parent,
                                  Engine::SceneObject* ui)
{
    _namedUI[name] = {parent, ui->SiblingIndex(), ui};
}

UIOrigin MenuManager::GetNamedUI(const std::string& name) const
{
    return HasNamedUI(name) ? _namedUI.at(name) : UIOrigin{};
}

void MenuManager::RefreshNamedUIParent(const std::string& name)
{
    if (const Engine::SceneObject* ui = GetNamedUI(name).ui)
        _namedUI[name].parentUI = ui->Parent();
}

void MenuManager::ReparentTo(const std::string& name, Engine::SceneObject* newParent,
                             bool refreshParent)
{
    if (refreshParent)
        RefreshNamedUIParent(name);
    if (Engine::SceneObject* ui = GetNamedUI(name).ui)
        ui->SetParent(newParent);
}

void MenuManager::ReparentToOrigin(const std::string& name)
{
    const UIOrigin origin = GetNamedUI(name);
    if (!origin.ui || !origin.parentUI)
        return;
    origin.ui->SetParent(origin.parentUI);
    origin.ui->SetSiblingIndex(origin.siblingIndex);
}

} // namespace OrbPackage
