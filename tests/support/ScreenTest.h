/*
 * Puts a menu manager on a test canvas, so that a test can show screens, send keys and read which
 * menus are open. ShowScreens must come after SetUp and before OpenNames, which reads the manager
 * that ShowScreens adds.
 */
#pragma once

#include "engine/content/TypeBuilder.h"
#include "framework/RegisterFramework.h"
#include "framework/core/UpdatableMonobehaviour.h"
#include "framework/core/data/Pref.h"
#include "framework/ui/menu/MenuManager.h"
#include "tests/support/CanvasTest.h"

namespace Testing {

/// A canvas that is also the one layer of a menu manager, with the framework's updates running.
class ScreenTest : public CanvasTest {
protected:
    using Names = std::vector<std::string>;

    void SetUp() override
    {
        CanvasTest::SetUp();
        OrbPackage::RegisterFramework();
        // Written before PrefBase::OnLoad, so that the settings exist when the preferences load.
        WriteContent("Pref/Settings.yaml", "{asset: PrefOrbPackage, preventDragClickRange: 900}");
        OrbPackage::PrefBase::OnLoad();
        OrbPackage::UpdatableManager::OnLoad();
    }

    /// Screens are written as a `children` mapping.
    void ShowScreens(std::string_view children)
    {
        Show(children);
        canvas->Add<OrbPackage::MenuPanel>();
        manager = canvas->Add<OrbPackage::MenuManager>();
    }

    Names OpenNames() const
    {
        // Names keep the order in which the manager lists its open menus.
        Names names;
        for (const OrbPackage::Menu* menu : manager->OpenMenus())
            names.push_back(menu->Name());
        return names;
    }

    static void PressKey(Engine::Key key)
    {
        // Press and release are both queued before the single frame runs.
        Engine::Input::Queue(Engine::Input::KeyEvent{key, true});
        Engine::Input::Queue(Engine::Input::KeyEvent{key, false});
        RunFrames();
    }

    Engine::Handle<OrbPackage::MenuManager> manager;
};

} // namespace Testing
