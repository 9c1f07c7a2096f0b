#pragma once

#include "engine/base/Random.h"
#include "tools/bots/BotProfile.h"

namespace DevTool {

/// Plays a song, knowing only the notes' times and buttons and the song's position.
class SongBot {
public:
    SongBot(const BotProfile& profile, std::uint32_t seed) : _profile(profile), _random(seed) {}

    /// What to press in the coming frame of play.
    BotButton Decide();
    /// Finds its place in the song anew: a tip takes the taps before it, and a new climb starts
    /// over.
    void LosePlace() { _nextNote = -1; }

private:
    void AimAtNoteFrom(int index);

    BotProfile _profile;
    Engine::Random _random;
    int _nextNote = -1;
    float _tapTime = 0;
    int _lastLane = 1;
};

} // namespace DevTool
