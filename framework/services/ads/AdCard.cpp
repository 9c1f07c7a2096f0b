/*
 * Runs the countdown card: Show opens it, hands it the caller's callback and starts the countdown,
 * which marks the card as watched and closes it. Closing it sooner stops the countdown, so the
 * mark stays false. The callback is answered from OnDisabled, which serves both endings.
 */
#include "framework/services/ads/AdCard.h"

#include "engine/base/Clock.h"
#include "engine/content/TypeBuilder.h"
#include "framework/ui/menu/MenuManager.h"

namespace OrbPackage {

void AdCard::Describe(Engine::TypeBuilder<AdCard>& type)
{
    type.Field("_seconds", &AdCard::_seconds);
    type.Field("_tCount", &AdCard::_tCount);
    type.Field("_iRemaining", &AdCard::_iRemaining);
    type.Field("_oForfeitNote", &AdCard::_oForfeitNote);
}

void AdCard::Show(Engine::AdKind kind, OnGone onGone)
{
    MenuManager* menus = MenuManager::Instance();
    const auto* original = Engine::Content::Load<Engine::SceneObject>("Services/AdCard");
    AdCard* card = menus ? menus->OpenMenu<AdCard>(original) : nullptr;
    if (!card)
        return onGone(false);

    card->_onGone = std::move(onGone);
    card->_oForfeitNote->SetActive(kind == Engine::AdKind::RewardedVideo);
    card->_pause.Take();
    card->StartSequence(card->CountDown());
}

Engine::Sequence AdCard::CountDown()
{
    for (float left = _seconds; left > 0; left -= Engine::Clock::RealDeltaTime()) {
        // Rounded up, so 2.4 seconds left reads 3 and the label does not show 0 while time
        // remains.
        _tCount->SetText(fmt::format("{:.0f}", std::ceil(left)));
        _iRemaining->SetFillAmount(left / _seconds);
        co_await Engine::NextFrame();
    }
    _wasWatched = true;
    CloseMenu();
}

void AdCard::Closing()
{
    StopAllSequences();
    PausingMenu::Closing();
}

void AdCard::OnDisabled()
{
    PausingMenu::OnDisabled();
    // The member is emptied before the call, so disabling the card again answers nobody twice.
    if (const OnGone onGone = std::exchange(_onGone, {}))
        onGone(_wasWatched);
}

} // namespace OrbPackage
