#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/ui/dialogs/MenuModal.h"
#include "framework/ui/dialogs/PausingMenu.h"

namespace OrbPackage {

/// The message dialog. A button without a caption is hidden.
class ModalNormal final : public PausingMenu<MenuModal<ModalNormal>> {
public:
    static void Describe(Engine::TypeBuilder<ModalNormal>& type);

    /// Opens a copy of the object dictionary's template and fills it; null without a menu manager.
    static ModalNormal* Show(const ModalContents& contents,
                             std::string_view templateName = "modal");

    void Init(const ModalContents& modalContents) override;
    void Opening() override;

    Engine::Handle<Engine::Image> icon;
    Engine::Handle<Engine::Label> titleText;
    /// Hidden when there is no title.
    Engine::Handle<Engine::SceneObject> titleFrame;
    Engine::Handle<Engine::Label> messageText;
    Engine::Handle<Engine::Label> yesText;
    Engine::Handle<Engine::Label> noText;
    Engine::Handle<Engine::Label> subText;
    bool timePauseOnEnable = false;
};

} // namespace OrbPackage
