#pragma once

#include "framework/core/data/ObjectDictionary.h"
#include "framework/ui/menu/MenuManager.h"
#include "framework/ui/menu/MenuWithTween.h"

namespace OrbPackage::Climbing {

/// One link in a chain of good news: closing it runs the callback that opens the next.
class Notice : public AnimatedMenu, public IMenuManagerEventHandler {
public:
    using DescribedRoot = Notice;
    using Callback = std::function<void()>;
    static void Describe(Engine::TypeBuilder<Notice>& type);

    /// Opens a copy of the object dictionary's template and passes the rest to its Init. Nothing
    /// happens between scenes, when there is nowhere to show it.
    template <class T, class... Contents>
    static void Show(std::string_view templateName, Contents&&... contents)
    {
        MenuManager* menus = MenuManager::Instance();
        const auto* original = ObjectDictionary::GetObject<Engine::SceneObject>(templateName);
        if (T* notice = menus ? menus->OpenMenu<T>(original) : nullptr)
            notice->Init(std::forward<Contents>(contents)...);
    }

    Notice();

    /// Only the first press counts.
    void OnButtonClose();
    void OnBackEvent() override { OnButtonClose(); }

protected:
    Callback _callback;
    /// The notice cannot be closed.
    bool _preventBack = false;
};

} // namespace OrbPackage::Climbing
