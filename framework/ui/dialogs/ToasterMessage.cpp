/*
 * Queues short messages and shows them one at a time. PopMessage builds a toast under the store,
 * SetObject trims the queue and starts the display if none is running, and the Display sequence
 * moves toasts to the display anchor until the store is empty. `_waiting` holds everything back at
 * first, and `_isPoped` tells whether a running sequence will fetch new toasts by itself.
 */
#include "framework/ui/dialogs/ToasterMessage.h"

#include "engine/content/TypeBuilder.h"
#include "framework/core/util/TransformExtension.h"
#include "framework/services/audio/Audio.h"

namespace OrbPackage {
namespace {

using Engine::SceneObject;

constexpr float StartHoldSeconds = 0.5f;
constexpr float ShownSeconds = 2;
constexpr float LingerSeconds = 0.5f;
constexpr int MostWaiting = 4;

void PutUnder(SceneObject* toast, SceneObject* anchor)
{
    toast->SetParent(anchor, Engine::KeepPlacement::Local);
    toast->SetLocalScale(Engine::Vec3(1));
}

} // namespace

void ToasterMessageWithImageText::Describe(Engine::TypeBuilder<ToasterMessageWithImageText>& type)
{
    type.Field("img", &ToasterMessageWithImageText::_img);
    type.Field("msgTextMesh", &ToasterMessageWithImageText::_msgTextMesh);
}

void ToasterMessageWithImageText::Init(Engine::Sprite* spr, const std::string& msg,
                                       const std::string& soundName)
{
    if (_img) {
        _img->SetSprite(spr);
        _img->Owner().SetActive(spr != nullptr);
    }
    _msgTextMesh->SetText(msg);
    _popSound = soundName;
}

void ToasterMessageWithImageText::PopSound() const
{
    Audio::PlayOneShot(_popSound);
}

void ToasterMessage::Describe(Engine::TypeBuilder<ToasterMessage>& type)
{
    type.Field("storeAnchor", &ToasterMessage::_storeAnchor);
    type.Field("displayAnchor", &ToasterMessage::_displayAnchor);
    type.Field("msgPrefab", &ToasterMessage::_msgPrefab);
    type.Field("anim", &ToasterMessage::_anim);
    type.State("isPoped", &ToasterMessage::_isPoped);
    type.State("shownText", &ToasterMessage::_shownText);
    type.Method("PopMessage", +[](const std::string& text) { PopMessage(text); });
}

void ToasterMessage::OnCreated()
{
    _instance = this;
    // Toasts popped before this fires only gather in the store; WaitTime then starts on them.
    CallAfter(StartHoldSeconds, [this] { WaitTime(); });
}

void ToasterMessage::OnDisabled()
{
    StopAllSequences();
    // The stopped sequence can no longer clear the flag; left true, it would keep SetObject from
    // ever starting a new display.
    _isPoped = false;
}

void ToasterMessage::WaitTime()
{
    _waiting = false;
    if (_storeAnchor->ChildCount() > 0)
        RestartDisplay();
}

void ToasterMessage::PopMessage(const std::string& msgText, Engine::Sprite* img,
                                const std::string& soundName)
{
    // The display anchor counts as well, so a lone toast blocks its own text for 2.5 seconds: 2
    // shown and 0.5 lingering.
    if (!_instance || _instance->IsDestroyed() || _instance->Holds(msgText))
        return;
    auto* toast = Engine::Instantiate(_instance->_msgPrefab, _instance->_storeAnchor.Get());
    toast->Init(img, msgText, soundName);
    _instance->SetObject(&toast->Owner());
}

bool ToasterMessage::Holds(const std::string& text) const
{
    for (const SceneObject* anchor : {_storeAnchor, _displayAnchor})
        for (const SceneObject* toast : anchor->Children())
            if (toast->Get<ToasterMessageWithImageText>()->Text() == text)
                return true;
    return false;
}

void ToasterMessage::SetObject(SceneObject* messageObj)
{
    PutUnder(messageObj, _storeAnchor);
    // With four waiting, a fifth makes the count 5 and child 0 goes, the one that would have been
    // shown next.
    if (_storeAnchor->ChildCount() > MostWaiting)
        _storeAnchor->Child(0)->DestroyNow();
    // While the last toast lingers the flag is already false, so a new one replaces it at once
    // instead of waiting.
    if (_isPoped || _waiting)
        return;
    // Disabling stops the sequences, so the object must be active before one starts.
    Owner().SetActive(true);
    RestartDisplay();
}

void ToasterMessage::RestartDisplay()
{
    // Ends a lingering sequence, whose final clearing would otherwise remove the new toast early.
    StopAllSequences();
    StartSequence(Display());
}

Engine::Sequence ToasterMessage::Display()
{
    while (_storeAnchor->ChildCount() > 0) {
        ShowNext();
        co_await Engine::RealSeconds(ShownSeconds);
    }
    _isPoped = false;
    co_await Engine::RealSeconds(LingerSeconds);
    TransformExtension::ClearImmediate(_displayAnchor);
}

void ToasterMessage::ShowNext()
{
    Owner().MoveToLastSibling();
    // Must come before the move below, or the new toast would be cleared along with the old one.
    TransformExtension::ClearImmediate(_displayAnchor);
    ENGINE_ASSERT(_storeAnchor->ChildCount() > 0);
    SceneObject* toast = _storeAnchor->Child(0);
    PutUnder(toast, _displayAnchor);
    _isPoped = true;
    _shownText = toast->Get<ToasterMessageWithImageText>()->Text();
    if (_anim)
        _anim->Play("pop");
    // Played on showing, not on queueing, so a toast pushed out of the queue is never heard.
    toast->Get<ToasterMessageWithImageText>()->PopSound();
}

} // namespace OrbPackage
