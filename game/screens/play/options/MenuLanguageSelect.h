#pragma once

#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Button.h"
#include "framework/ui/menu/MenuWithTween.h"

namespace OrbPackage::Climbing {

/// The list of languages. A choice applies at once, and is stored at once.
class MenuLanguageSelect final : public MenuWithTween<MenuLanguageSelect> {
public:
    struct LanEntity {
        static void Describe(Engine::TypeBuilder<LanEntity>& type);

        std::string lanCode;
        Engine::Handle<Engine::Button> lanButton;
        /// The button's child "iCheck", if it has one.
        Engine::Handle<Engine::SceneObject> checkMark;
    };

    static void Describe(Engine::TypeBuilder<MenuLanguageSelect>& type);

    void Opening() override;
    void OnButtonSelect(const std::string& lanCode);
    void UpdateUI();
    /// An empty record when no row has the code.
    LanEntity GetLanEntity(std::string_view lanCode) const;

    std::vector<LanEntity> lanEntity;
    Engine::Handle<Engine::AnchoredRect> contents;
    /// From one row to the next.
    float intervalY = 0;

private:
    void OnCreated() override;

    void ScrollToCurrent();
};

} // namespace OrbPackage::Climbing
