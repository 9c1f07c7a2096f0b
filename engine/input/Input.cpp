/*
 * Gathers input events and turns them, once per frame, into the state that the game asks for.
 * Queue only stores an event; BeginFrame drops what belonged to the last frame and passes each
 * queued event to the Take for its type, which updates fingers, keys or focus and records the
 * event. The queries read that one shared state without any locking. The spans they return hold
 * only until the next BeginFrame or Reset.
 */
#include "engine/input/Input.h"

#include "engine/content/TypeBuilder.h"

#include <algorithm>
#include <bitset>
#include <cctype>
#include <vector>

namespace Engine::Input {
namespace {

using KeySet = std::bitset<static_cast<std::size_t>(Key::Count)>;

struct State {
    std::vector<Event> queued;
    std::vector<Event> events;
    std::vector<Touch> touches;
    KeySet held;
    KeySet pressed;
    bool focused = true;
    bool wantsText = false;
};

State state;

// Skips lifted touches, because a finger that lifts and lands again within a frame has two
// entries.
Touch* FindFingerDown(int finger)
{
    auto found = std::ranges::find_if(state.touches, [&](const Touch& touch) {
        return touch.finger == finger && touch.IsDown();
    });
    return found == state.touches.end() ? nullptr : &*found;
}

void Take(const FingerEvent& event)
{
    Touch* touch = FindFingerDown(event.finger);
    if (event.kind == FingerEvent::Kind::Down) {
        // A second Down without an Up cancels the old touch first, so a finger never has two
        // touches that are down.
        if (touch)
            Take(FingerEvent{FingerEvent::Kind::Cancel, event.finger, touch->position});
        state.touches.push_back(
            {.finger = event.finger, .position = event.position, .began = true});
    } else if (touch) {
        // Adds up over the frame: moves from 10 to 14 and on to 20 give a delta of 10.
        touch->delta += event.position - touch->position;
        touch->position = event.position;
        touch->ended = event.kind == FingerEvent::Kind::Up;
        touch->cancelled = event.kind == FingerEvent::Kind::Cancel;
    } else {
        return;
    }
    state.events.push_back(event);
}

void Take(const KeyEvent& event)
{
    const auto index = static_cast<std::size_t>(event.key);
    if (event.key == Key::None)
        return;
    // Must come before `held` is updated, or a repeat would look like a new press. A release in
    // the same frame does not clear `pressed`, so a quick tap is still seen.
    if (event.down && !state.held[index])
        state.pressed.set(index);
    state.held[index] = event.down;
    state.events.push_back(event);
}

void Take(const TextEvent& event)
{
    state.events.push_back(event);
}

void Take(const WheelEvent& event)
{
    state.events.push_back(event);
}

void Take(const FocusEvent& event)
{
    if (event.focused == state.focused)
        return;
    state.focused = event.focused;
    if (!event.focused) {
        // A Cancel never adds a touch, so the list can be walked while Take changes its entries.
        for (const Touch& touch : state.touches)
            Take(FingerEvent{FingerEvent::Kind::Cancel, touch.finger, touch.position});
        // No KeyEvent is recorded for these releases; whoever follows the events must go by the
        // FocusEvent.
        state.held.reset();
    }
    state.events.push_back(event);
}

} // namespace

void Queue(Event event)
{
    state.queued.push_back(std::move(event));
}

void BeginFrame()
{
    state.events.clear();
    state.pressed.reset();
    std::erase_if(state.touches, [](const Touch& touch) { return !touch.IsDown(); });
    // A finger that stays down keeps only its id and position; its delta and flags start afresh.
    for (Touch& touch : state.touches)
        touch = {.finger = touch.finger, .position = touch.position};

    for (const Event& event : state.queued)
        std::visit([](const auto& kind) { Take(kind); }, event);
    state.queued.clear();
}

std::span<const Event> Events()
{
    return state.events;
}

std::span<const Touch> Touches()
{
    return state.touches;
}

bool IsHeld(Key key)
{
    return state.held[static_cast<std::size_t>(key)];
}

bool WasPressed(Key key)
{
    return state.pressed[static_cast<std::size_t>(key)];
}

bool HasFocus()
{
    return state.focused;
}

bool WantsText()
{
    return state.wantsText;
}

void SetWantsText(bool wanted)
{
    state.wantsText = wanted;
}

void Reset()
{
    // Also drops what is still queued, and sets the focus back to true and the wish for text to
    // false.
    state = {};
}

} // namespace Engine::Input

namespace Engine {
namespace {

bool SameLetters(std::string_view a, std::string_view b)
{
    // Compared as unsigned, since std::tolower is undefined for negative values.
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

} // namespace

std::optional<Key> FindKey(std::string_view name)
{
    if (SameLetters(name, "Escape"))
        return Key::Back;
    if (SameLetters(name, "Return"))
        return Key::Enter;
    // "None" is a name like the others and gives Key::None, while an unknown name gives no value.
    for (const Enumerator& key : TypeOf<Key>().enumerators) {
        if (SameLetters(name, key.name))
            return static_cast<Key>(key.value);
    }
    return std::nullopt;
}

} // namespace Engine
