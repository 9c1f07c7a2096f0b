#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

// Reactions that content puts beside a Button. A lone value stands for the one field of each.

namespace OrbPackage {

class OnButtonAction : public Engine::Component {
public:
    virtual void ButtonAct() = 0;

protected:
    void OnCreated() override;
};

class OnButtonAudio final : public OnButtonAction {
public:
    static void Describe(Engine::TypeBuilder<OnButtonAudio>& type);
    void ButtonAct() override;

private:
    std::string _soundName;
};

class OnButtonOpenUrl final : public OnButtonAction {
public:
    static void Describe(Engine::TypeBuilder<OnButtonOpenUrl>& type);
    void ButtonAct() override;

private:
    std::string _url;
};

/// Opens the screen, or closes it when it is open.
class OnButtonToggleMenu final : public OnButtonAction {
public:
    static void Describe(Engine::TypeBuilder<OnButtonToggleMenu>& type);
    void ButtonAct() override;

private:
    std::string _menu;
};

/// Marks a button for developers, and does nothing.
class OnButtonDebug final : public OnButtonAction {
public:
    static void Describe(Engine::TypeBuilder<OnButtonDebug>& type);
    void ButtonAct() override {}

private:
    std::string _code;
};

/// Sounds when its control becomes the selected one.
class OnSelectAudio final : public Engine::Component, public Engine::SelectHandler {
public:
    static void Describe(Engine::TypeBuilder<OnSelectAudio>& type);
    void OnSelect() override;

private:
    std::string _soundName;
};

} // namespace OrbPackage
