#include "tools/bots/Bots.h"

#include "engine/base/Clock.h"
#include "game/model/climb/GameState.h"
#include "game/play/rhythm/GameControlRhythm.h"

namespace DevTool {
namespace {

using OrbPackage::Climbing::GameControlRhythm;
using OrbPackage::Climbing::GameState;

/// A note that went by this recently is still worth tapping.
constexpr float CatchUpSeconds = 0.1f;

/// Normally distributed about 0, with a deviation of 1.
float Stray(Engine::Random& random)
{
    const float radius = std::sqrt(-2 * std::log(std::max(random.Value(), 1e-6f)));
    return radius * std::cos(random.Range(0.0f, 2 * Engine::Pi));
}

} // namespace

BotButton SongBot::Decide()
{
    const auto& notes = GameState::Instance()->_notes;
    const float songTime = GameControlRhythm::Instance()->SongTime();
    if (_nextNote < 0) {
        const auto isAhead = [songTime](const auto& note) {
            return note.NoteTime() > songTime - CatchUpSeconds;
        };
        AimAtNoteFrom(static_cast<int>(std::ranges::find_if(notes, isAhead) - notes.begin()));
    }
    // The tap lands a frame from now, so this picks the frame nearest to its time.
    if (_nextNote >= std::ssize(notes) ||
        songTime + 1.5f * Engine::Clock::RealDeltaTime() < _tapTime)
        return BotButton::None;

    const int lane = notes[_nextNote]._xIndex;
    const bool slips =
        lane != std::exchange(_lastLane, lane) && _random.Value() < _profile.switchErrorRatio;
    AimAtNoteFrom(_nextNote + 1);
    return (lane == 1) != slips ? BotButton::Climb : BotButton::Switch;
}

void SongBot::AimAtNoteFrom(int index)
{
    const auto& notes = GameState::Instance()->_notes;
    for (_nextNote = index; _nextNote < std::ssize(notes); ++_nextNote) {
        if (notes[_nextNote].IsNote()) {
            _tapTime = notes[_nextNote].NoteTime() + Stray(_random) * _profile.songErrorSeconds;
            return;
        }
    }
}

} // namespace DevTool
