#pragma once

#include <string_view>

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

} // namespace DevTool
