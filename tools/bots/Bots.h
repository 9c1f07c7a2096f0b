#pragma once

#include "engine/base/Random.h"
#include "tools/bots/HazardWatch.h"

#include <cstdint>
#include <string_view>

// The bots that `autoplay` lets loose on a climb: one for the column walls, one for songs.

namespace DevTool {

/// How well a bot plays. The three human ones are what the game's balance is tuned against.
struct BotProfile {
    std::string_view name;
    float tapsPerSecond = 0;
    /// The chance of the wrong button at a switch.
    float switchErrorRatio = 0;
    /// How far a tap typically strays from its note.
    float songErrorSeconds = 0;
    /// Presses either button without looking.
    bool isBlind = false;
};

inline constexpr BotProfile BotProfiles[] = {
    {"perfect", 8, 0, 0},
    {"expert", 7, 0.005f, 0.015f},
    {"steady", 4, 0.03f, 0.04f},
    {"novice", 2.5f, 0.08f, 0.07f},
    {.name = "mash", .tapsPerSecond = 8, .isBlind = true},
};

/// The two climbing buttons, by the codes that the game gives them.
enum class BotButton { None, Climb, Switch };

/// Plays the modes that have a column wall. It climbs at its profile's pace, and holds back
/// wherever the next step would lead into a hazard.
class WallBot {
public:
    WallBot(const BotProfile& profile, std::uint32_t seed) : _profile(profile), _random(seed) {}

    /// What to press in the coming frame of play.
    BotButton Decide();

private:
    BotButton ChooseByLooking();
    float StepSeconds() const { return 1 / _profile.tapsPerSecond; }

    BotProfile _profile;
    Engine::Random _random;
    HazardWatch _watch;
    float _nextTapTime = 0;
};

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
