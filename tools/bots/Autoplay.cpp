// The command that hands the game to a bot, which plays it through the input queue.

#include "engine/base/Clock.h"
#include "engine/input/Input.h"
#include "game/model/climb/GameState.h"
#include "game/model/player/PlayerState.h"
#include "game/screens/play/display/MenuTip.h"
#include "tools/bots/Bots.h"
#include "tools/script/ScriptRunner.h"

namespace DevTool {
namespace {

using OrbPackage::Climbing::GameState;
using OrbPackage::Climbing::MenuTip;
using OrbPackage::Climbing::PlayerState;

constexpr int BotFinger = 0;

/// Down and up within the coming frame. Nothing happens while the object cannot be touched.
void TapIfShown(const std::string& path)
{
    using Finger = Engine::Input::FingerEvent;
    // The point is looked up once for both events, so the finger lifts where it went down.
    if (const std::optional<Engine::Vec2> point = Gestures::TryFindTouchPoint(path))
        for (const Finger::Kind kind : {Finger::Kind::Down, Finger::Kind::Up})
            Engine::Input::Queue(Finger{kind, BotFinger, *point});
}

// Queues the release along with the press, so the key is not left held.
void PressBack()
{
    for (const bool down : {true, false})
        Engine::Input::Queue(Engine::Input::KeyEvent{Engine::Key::Back, down});
}

// Called once a frame by the script runner. Both bots live as long as the command does, so their
// timing and random numbers carry on from frame to frame.
class Autoplay {
public:
    Autoplay(const BotProfile& profile, std::uint32_t seed)
        : _isBlind(profile.isBlind), _wallBot(profile, seed), _songBot(profile, seed)
    {}

    void operator()()
    {
        const GameState* game = GameState::Instance();
        if (!game || !PlayerState::Main->_playerControl)
            return;
        const MenuTip* tip = MenuTip::Instance();
        // Repeated in each such frame and done before any press, so the song bot's next decision
        // starts by finding its place again.
        if (!game->_isPlaying.Value() || (tip && tip->IsOpen()))
            _songBot.LosePlace();
        // Back is pressed only while the tip is fully live. In its other steps the branches below
        // decide, and a time scale of 0 keeps the bot from pressing.
        if (tip && tip->LifeStep() == OrbPackage::MenuLifeStep::Live)
            PressBack();
        else if (!game->_isPlaying.Value())
            TapIfShown("modalContinue/No");
        else if (Engine::Clock::TimeScale() > 0)
            Press(Decide());
    }

private:
    BotButton Decide()
    {
        // A blind bot never follows the notes: "mash" in a rhythmic mode still gets its presses
        // from the wall bot.
        const bool followsSong = IsRhythmic(GameState::Instance()->_gameType) && !_isBlind;
        return followsSong ? _songBot.Decide() : _wallBot.Decide();
    }

    static void Press(BotButton button)
    {
        if (button != BotButton::None)
            TapIfShown(button == BotButton::Climb ? "Climb" : "Switch");
    }

    bool _isBlind;
    WallBot _wallBot;
    SongBot _songBot;
};

void StartAutoplay(ScriptContext& context, Arguments arguments)
{
    // Starting and stopping use the same callback name, so the empty callback takes the place of
    // the running bot.
    if (arguments[0] == "off")
        return context.EveryFrame("autoplay", {});
    const BotProfile* profile = std::ranges::find(BotProfiles, arguments[0], &BotProfile::name);
    if (profile == std::end(BotProfiles))
        throw std::runtime_error(fmt::format("no bot is named {}", arguments[0]));
    // Seeded from a copy, which follows the run's seed and leaves the game's own numbers alone.
    const auto seed = Engine::Random(Engine::Random::Shared()).NextBits();
    context.EveryFrame("autoplay", Autoplay(*profile, seed));
}

} // namespace

void RegisterAutoplayCommand()
{
    AddScriptCommand({"autoplay", "PROFILE", 1, 1, &StartAutoplay});
}

} // namespace DevTool
