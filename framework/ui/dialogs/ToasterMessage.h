#pragma once

#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace OrbPackage {

/// One toast: a text, perhaps an icon, and the sound that it pops with.
class ToasterMessageWithImageText final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ToasterMessageWithImageText>& type);

    void Init(Engine::Sprite* spr, const std::string& msg, const std::string& soundName);
    void PopSound() const;
    const std::string& Text() const { return _msgTextMesh->Text(); }

private:
    Engine::Handle<Engine::Image> _img;
    Engine::Handle<Engine::Label> _msgTextMesh;
    std::string _popSound;
};

/// Shows short messages one after another, on real time. Toasts wait under the store, which is an
/// inactive object, and move under the display anchor when their turn comes.
class ToasterMessage final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ToasterMessage>& type);

    static ToasterMessage* Instance() { return _instance; }

    /// Queues a toast on the scene's toaster; nothing when there is none. A text that is waiting or
    /// shown already is dropped, and a full queue loses its oldest.
    static void PopMessage(const std::string& msgText, Engine::Sprite* img = nullptr,
                           const std::string& soundName = {});

    void SetObject(Engine::SceneObject* messageObj);
    /// Ends the hold that keeps toasts back while a scene begins.
    void WaitTime();

private:
    void OnCreated() override;
    void OnDisabled() override;

    bool Holds(const std::string& text) const;
    void RestartDisplay();
    Engine::Sequence Display();
    void ShowNext();

    static inline Engine::Handle<ToasterMessage> _instance;

    Engine::Handle<Engine::SceneObject> _storeAnchor;
    Engine::Handle<Engine::SceneObject> _displayAnchor;
    Engine::Handle<ToasterMessageWithImageText> _msgPrefab;
    /// Plays "pop" for each toast.
    Engine::Handle<Engine::Animator> _anim;
    bool _isPoped = false;
    /// The last toast that was shown, for scripts to read.
    std::string _shownText;
    bool _waiting = true;
};

} // namespace OrbPackage
