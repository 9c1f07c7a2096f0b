/*
 * Makes full-screen advertisements out of a card that the game supplies as a function. `Load`
 * decides whether an ad can be shown, and `Show` runs the card and turns its outcome into events;
 * answers and events are posted to `FrameLoop`, so they never run inside the caller's own call.
 */
#include "engine/services/local/LocalAdvertisements.h"

#include "engine/scene/FrameLoop.h"

namespace Engine {
namespace {

class CardAd final : public Ad, public std::enable_shared_from_this<CardAd> {
public:
    CardAd(AdKind kind, LocalAdvertisements::ShowCard showCard, std::shared_ptr<bool> isFailing)
        : _kind(kind), _showCard(std::move(showCard)), _isFailing(std::move(isFailing))
    {}

    void Load(const AdRequest&, std::function<void(bool)> answer) override
    {
        FrameLoop::Post([self = shared_from_this(), answer = std::move(answer)] {
            // Evaluated when the posted call runs, so a later load that fails also unloads the ad.
            self->_isLoaded = self->_showCard && !*self->_isFailing;
            if (answer)
                answer(self->_isLoaded);
        });
    }

    bool IsLoaded() const override { return _isLoaded && !_isShowing; }

    void Show(std::function<void(AdEvent)> listener) override
    {
        if (!IsLoaded())
            return;
        // Set before the card is called, since a card that calls back at once would otherwise
        // leave the flag stuck at true.
        _isShowing = true;
        Report(listener, AdEvent::Opened);
        _showCard(_kind, [self = shared_from_this(), listener](bool wasWatched) {
            self->_isShowing = false;
            if (wasWatched && self->_kind == AdKind::RewardedVideo)
                Report(listener, AdEvent::Rewarded);
            Report(listener, AdEvent::Closed);
        });
    }

    void Hide() override {}

private:
    static void Report(const std::function<void(AdEvent)>& listener, AdEvent event)
    {
        if (listener)
            FrameLoop::Post(std::bind_front(listener, event));
    }

    AdKind _kind;
    LocalAdvertisements::ShowCard _showCard;
    // Shared with the `LocalAdvertisements` that made the ad, so `SetFailing` also reaches
    // existing ads.
    std::shared_ptr<bool> _isFailing;
    bool _isLoaded = false;
    bool _isShowing = false;
};

} // namespace

std::shared_ptr<Ad> LocalAdvertisements::Create(AdKind kind, const std::string& unitId)
{
    const bool hasCard = kind != AdKind::Banner && !unitId.empty();
    return std::make_shared<CardAd>(kind, hasCard ? _showCard : ShowCard(), _isFailing);
}

} // namespace Engine
