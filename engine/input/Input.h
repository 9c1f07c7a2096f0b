#pragma once

#include "engine/base/Math.h"
#include "engine/content/Enum.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

/// The keys that the game knows. `Back` is a phone's back key, and Escape on a keyboard.
// clang-format off
enum class Key {
    None, Back, Enter, Space, Tab, Backspace, Delete, Home, End, Left, Right, Up, Down,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Count
};
ENGINE_ENUM(Key,
    None, Back, Enter, Space, Tab, Backspace, Delete, Home, End, Left, Right, Up, Down,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9)
// clang-format on

/// Ignores letter case, and takes "Escape" for `Back` and "Return" for `Enter`.
std::optional<Key> FindKey(std::string_view name);

} // namespace Engine

/// Fingers, keys, typed text and focus. The window, a script or a bot queues events; the frame's
/// first step takes them all, so an event is handled in the frame that reads it. Positions are
/// screen pixels from the bottom left corner, y up.
namespace Engine::Input {

/// The mouse's left button is a finger like any other, with this id.
inline constexpr int MouseFinger = -1;

struct FingerEvent {
    enum class Kind { Down, Move, Up, Cancel };

    Kind kind = Kind::Down;
    int finger = MouseFinger;
    Vec2 position;
};

/// A second `down` without a release between is the keyboard repeating; only text fields heed it.
struct KeyEvent {
    Key key = Key::None;
    bool down = true;
};

struct TextEvent {
    std::string text; ///< UTF-8.
};

/// A turn of the mouse wheel, in notches; positive is away from the player.
struct WheelEvent {
    Vec2 position;
    float notches = 0;
};

/// Losing the focus cancels every finger and releases every key.
struct FocusEvent {
    bool focused = true;
};

using Event = std::variant<FingerEvent, KeyEvent, TextEvent, WheelEvent, FocusEvent>;

/// What one finger did in this frame. A very quick tap both begins and ends in one frame.
struct Touch {
    int finger = MouseFinger;
    Vec2 position;
    Vec2 delta;
    bool began = false;
    bool ended = false;
    bool cancelled = false;

    bool IsDown() const { return !ended && !cancelled; }
};

void Queue(Event event);

/// Makes the queued events this frame's. Called by the frame loop, after the window is polled.
void BeginFrame();

/// This frame's events in order, without those of fingers that are not down.
std::span<const Event> Events();

/// The fingers on the screen and those lifted in this frame, oldest first.
std::span<const Touch> Touches();

bool IsHeld(Key key);
bool WasPressed(Key key);

bool HasFocus();

/// True while a text field is being edited: the window then sends text, and shows a keyboard on a
/// device that has none.
bool WantsText();
void SetWantsText(bool wanted);

/// Forgets every event, finger and key.
void Reset();

} // namespace Engine::Input
