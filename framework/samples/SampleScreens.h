#pragma once

#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/samples/SampleWallet.h"
#include "framework/ui/dialogs/MenuModal.h"
#include "framework/ui/flow/SceneActions.h"
#include "framework/ui/menu/MenuWithTween.h"

#include <filesystem>

// The sample flow: a main screen that leads to an options screen, a modal dialog and a second
// scene, all through the events that it sends to the sample state machine ("OPTION", "BACK",
// "LOAD_SCENE"). The sample's own not-enough-credit dialog stands here too.

namespace OrbPackage::Sample {

/// Its buttons act only while it is live.
class SampleMenuMain final : public MenuWithTween<SampleMenuMain> {
public:
    static void Describe(Engine::TypeBuilder<SampleMenuMain>& type);

    void OnButtonNextScene();
    void OnButtonOption();
    /// Opens the first pooled SampleModalMenu, whatever its name.
    void OnButtonModal();
    void CallbackYes() {}
    void CallbackNo() {}
    void CallbackSub() {}
};

class SampleMenuOption final : public MenuWithTween<SampleMenuOption> {
public:
    static void Describe(Engine::TypeBuilder<SampleMenuOption>& type);

    /// In any life step.
    void OnButtonBack();
};

/// The second scene's screen. It shows "ship-sample" from the atlas of the bundle "sample/atlas",
/// which the state machine loaded on the way in.
class SampleMenuSub final : public MenuWithAnimator<SampleMenuSub> {
public:
    static void Describe(Engine::TypeBuilder<SampleMenuSub>& type);

    void OnButtonPrevScene();

    Engine::Handle<Engine::Image> img;
    Engine::Handle<Engine::SpriteAtlas> atlas;

private:
    void OnStarted() override;
};

/// A screen with no transition and nothing of its own: the demo pages are made of it.
class MenuSimple final : public MenuImmediatly<MenuSimple> {};

/// The sample's not-enough-credit dialog. Its two shops pay 1,000 into the wallet of the scene's
/// flag-and-wallet demo, never into the player's.
class SampleMenuBuyCredit final : public MenuCreditBuyModal {
public:
    static constexpr std::int64_t ShopAmount = 1000;

private:
    void OnStarted() override;
    void MoveToCashPointShop() override { Pay(CostType::CashPoint); }
    void MoveToPointShop() override { Pay(CostType::Point); }
    void Pay(CostType type);

    /// The demo whose wallet the shops pay into.
    Engine::Handle<SampleMenuFlagWallet> _wallet;
};

/// Started by the state machine's scene loading; answers 1 s later in engine time.
class SampleInitSceneSub final : public InitSceneFromPM {
public:
    static constexpr float InitSeconds = 1;

    void InitScene(std::function<void()> callback) override;

private:
    void InitEnd();

    std::function<void()> _callback;
};

/// Keeps its own transform when created.
class SampleInjectCode final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SampleInjectCode>& type);

private:
    void OnCreated() override { _trans = &Owner(); }

    Engine::Handle<Engine::SceneObject> _trans;
    Engine::Handle<Engine::Component> rigid;
};

} // namespace OrbPackage::Sample

/// A dialog of the sample flow: the modal's own answers, with the message and the three captions
/// in its four labels.
class SampleModalMenu final : public OrbPackage::MenuModal<SampleModalMenu> {
public:
    static void Describe(Engine::TypeBuilder<SampleModalMenu>& type);

    void Init(const OrbPackage::ModalContents& contents) override;

    Engine::Handle<Engine::Label> messageText;
    Engine::Handle<Engine::Label> yesText;
    Engine::Handle<Engine::Label> noText;
    Engine::Handle<Engine::Label> subText;
};

/// Hears every screen event and the back key, and does nothing with them.
class SampleMenuSubHandler final : public Engine::Component,
                                   public OrbPackage::IMenuEventHandler,
                                   public OrbPackage::IMenuManagerEventHandler {
public:
    void OnMenuOpening() override {}
    void OnMenuLive() override {}
    void OnMenuStateChange() override {}
    void OnMenuClosing() override {}
    void OnBackEvent() override {}
};

/// The framework's sample screens are development content: their classes are registered, and
/// their content folder opened, only when a developer asks for them.
namespace OrbPackage::Sample {

/// Makes the sample classes known by name. Call it before the sample content is read.
void RegisterSamples();
/// Where the sample scenes, screens, machines and bundles lie, below the project.
std::filesystem::path ContentFolder();
/// The first scene of the sample flow.
inline constexpr const char* FirstScene = "sampleMain";

} // namespace OrbPackage::Sample
