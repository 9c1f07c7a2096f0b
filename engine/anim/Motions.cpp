/*
 * Turns a controller's states into tracks and events that can be sampled by time. Compile lists
 * the parameters as the first properties, then AddTracks converts each state's clip and parses its
 * written tracks, and AddEvents parses its calls. All states share one growing list of properties,
 * and a track refers to it by index, so entries may be added at the end but not moved. Bad text
 * throws std::invalid_argument deep in the parsers; the callers catch it and put the track's and
 * the state's name in front.
 */
#include "engine/anim/Motions.h"

#include "engine/anim/AnimatorController.h"
#include "engine/base/Format.h"
#include "engine/base/Text.h"
#include "engine/content/Palette.h"
#include "engine/content/TypeBuilder.h"
#include "engine/render/model/ModelAnimation.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include <fmt/format.h>

namespace Engine {
namespace {

using Kind = AnimatedProperty::Kind;
using State = AnimatorController::State;

constexpr float RestTolerance = 1e-4f;

template <class... Arguments>
[[noreturn]] void Refuse(fmt::format_string<Arguments...> format, Arguments&&... arguments)
{
    throw std::invalid_argument(fmt::format(format, std::forward<Arguments>(arguments)...));
}

// Equal properties of different states get the same index. A clip's rotation and a written one
// stay separate entries even for the same object, because their kinds differ.
std::size_t IndexOf(const AnimatedProperty& property, std::vector<AnimatedProperty>& properties)
{
    const std::size_t index = std::ranges::find(properties, property) - properties.begin();
    if (index == properties.size())
        properties.push_back(property);
    return index;
}

// A quaternion and its negative are the same rotation, so either sign counts as rest. A track
// without values passes as well and is dropped, which keeps empty tracks out of the motion.
bool StaysAtRest(const NodeTrack& track)
{
    const bool isRotation = track.property == NodeTrack::Property::Rotation;
    return std::ranges::all_of(track.values, [&](Vec4 value) {
        return glm::distance(value, track.rest) < RestTolerance ||
               (isRotation && glm::distance(-value, track.rest) < RestTolerance);
    });
}

MotionTrack FromClip(const NodeTrack& source, std::vector<AnimatedProperty>& properties)
{
    const Kind kind = source.property == NodeTrack::Property::Position   ? Kind::Position
                      : source.property == NodeTrack::Property::Rotation ? Kind::Rotation
                                                                         : Kind::Scale;
    const TypeKind valueKind = kind == Kind::Rotation ? TypeKind::Vec4 : TypeKind::Vec3;
    MotionTrack track{.property = IndexOf({kind, valueKind, source.node}, properties),
                      .isStepped = source.stepped,
                      .isOffset = kind == Kind::Position,
                      .isOptional = true};
    for (std::size_t i = 0; i < source.times.size(); ++i) {
        // Positions are stored as the distance from rest: a key at 1.2 with a rest of 1.0 becomes
        // 0.2. Other kinds keep their full value.
        Vec4 value = source.values[i] - (track.isOffset ? source.rest : Vec4());
        // A rotation has two spellings; the one nearer the key before turns the short way.
        if (kind == Kind::Rotation && i > 0 && glm::dot(value, track.keys.back().value) < 0)
            value = -value;
        track.keys.push_back({source.times[i], value});
    }
    return track;
}

float ParseTime(const std::string& text)
{
    const std::optional<float> seconds = ParseFloat(text);
    // Written as a negated comparison so that NaN is refused along with negative times.
    if (!seconds || !(*seconds >= 0))
        Refuse("'{}' is not a time in seconds", text);
    return *seconds;
}

float ParseNumber(const std::string& word)
{
    if (word == "true" || word == "false")
        return word == "true";
    const std::optional<float> number = ParseFloat(word);
    if (!number)
        Refuse("'{}' is neither a value nor an ease", word);
    return *number;
}

// A single number fills all four parts, so "2" scales evenly. Otherwise the count has to match
// exactly, unless four parts are wanted and the words together read as a colour.
Vec4 ParseValue(std::span<const std::string> words, int partCount)
{
    if (partCount == 4)
        if (const std::optional<Color> color = Palette::Parse(Text::Join(words, " ")))
            return color->ToVec4();
    if (words.size() == 1)
        return Vec4(ParseNumber(words.front()));

    Vec4 value;
    // Words past the fourth land in the last part, which keeps the index in range until the count
    // is checked below. A word that is no number is therefore reported before a wrong count.
    for (int i = 0; i < std::ssize(words); ++i)
        value[std::min(i, 3)] = ParseNumber(words[i]);
    if (std::ssize(words) != partCount)
        Refuse("a key has {} numbers in place of {}", words.size(), partCount);
    return value;
}

MotionTrack::Key ParseKey(const std::string& time, const std::string& text, int partCount,
                          Ease ease)
{
    std::vector<std::string> words = Text::Split(text, " ", Text::EmptyPieces::Drop);
    // Only the last word can name an ease, and it is removed so that ParseValue sees just the
    // value. Without one the key takes the ease passed in, which is the state's.
    if (const Enumerator* named =
            words.empty() ? nullptr : TypeOf<Ease>().FindEnumerator(words.back())) {
        ease = static_cast<Ease>(named->value);
        words.pop_back();
    }
    return {ParseTime(time), ParseValue(words, partCount), ease};
}

MotionTrack ParseTrack(const std::string& name, const AnimatorController::TextMap& keys, Ease ease,
                       std::vector<AnimatedProperty>& properties)
{
    int part = -1;
    const AnimatedProperty property = AnimatedProperty::Parse(name, part);
    // Compile has already listed the real parameters. Without this check IndexOf would add a
    // misspelt name as a new one.
    if (property.kind == Kind::Parameter && std::ranges::count(properties, property) == 0)
        Refuse("no such parameter; a property of the animator's own object starts with a dot");
    if (keys.empty())
        Refuse("it has no keys");

    MotionTrack track{.property = IndexOf(property, properties), .isStepped = property.IsStepped()};
    // Part 1 gives the mask (false, true, false, false). Its keys then hold one number each, which
    // ParseValue copies to all four parts, so the masked part has it whichever it is.
    if (part >= 0)
        track.parts = glm::equal(glm::ivec4(0, 1, 2, 3), glm::ivec4(part));
    for (const auto& [time, value] : keys)
        track.keys.push_back(ParseKey(time, value, part >= 0 ? 1 : property.PartCount(), ease));
    // Sample searches by time, so the keys need numeric order whatever order the text came in.
    // Keys with equal times, such as "1" and "1.0", keep their order.
    std::ranges::stable_sort(track.keys, {}, &MotionTrack::Key::time);
    return track;
}

// Tries the narrower types first: "3" becomes an int although it would also read as a float, "3.5"
// a float, and what is neither switch nor number stays text.
Variant ParseArgument(std::string_view text)
{
    if (text == "true" || text == "false")
        return text == "true";
    if (const std::optional<int> whole = ParseInt(text))
        return *whole;
    if (const std::optional<float> number = ParseFloat(text))
        return *number;
    return std::string(text);
}

/// Reads "Method", "Method(argument)" or "Object.Method(argument)".
MotionEvent ParseEvent(float time, std::string_view call)
{
    // "Door.Open(2)" splits into "Door.Open" and "2)", then into "Door" and "Open". Without a dot
    // `second` is empty, so `first` is the method and the object's name stays empty.
    const auto [target, rest] = Text::SplitOnce(call, "(");
    const auto [first, second] = Text::SplitOnce(target, ".");
    MotionEvent event{time, std::string(second.empty() ? "" : first),
                      std::string(second.empty() ? first : second)};
    if (const std::string_view argument = Text::Trim(Text::SplitOnce(rest, ")").first);
        !argument.empty())
        event.arguments.push_back(ParseArgument(argument));

    // The target object is not known here, so this only catches a method that no registered class
    // offers with these arguments.
    if (std::ranges::none_of(Types::All(), [&](const TypeInfo* type) {
            return type->FindMethod(event.method, event.arguments);
        }))
        Refuse("no class has a method for the event '{}'", call);
    return event;
}

void AddTracks(Motion& motion, const State& state, std::vector<AnimatedProperty>& properties)
{
    if (state.clip) {
        motion.seconds = state.clip->seconds;
        for (const NodeTrack& track : state.clip->tracks) {
            if (!StaysAtRest(track))
                motion.tracks.push_back(FromClip(track, properties));
        }
    }
    for (const auto& [name, keys] : state.tracks) {
        try {
            motion.tracks.push_back(ParseTrack(name, keys, state.ease, properties));
        } catch (const std::invalid_argument& problem) {
            Refuse("track '{}': {}", name, problem.what());
        }
        // The last key is the latest after the sort, and ParseTrack has refused a track without
        // keys, so back() is valid. Written tracks can lengthen the clip's time but not shorten
        // it.
        motion.seconds = std::max(motion.seconds, motion.tracks.back().keys.back().time);
    }
}

void AddEvents(Motion& motion, const State& state)
{
    for (const auto& [timeText, calls] : state.events) {
        const float time = ParseTime(timeText);
        for (const std::string& call : Text::Split(calls, ";")) {
            // The upper bound puts a call behind those already there at the same time, so "A; B"
            // keeps A before B.
            const auto place =
                std::ranges::upper_bound(motion.events, time, {}, &MotionEvent::time);
            motion.events.insert(place, ParseEvent(time, Text::Trim(call)));
        }
        motion.seconds = std::max(motion.seconds, time);
    }
}

} // namespace

// Holds the first value before the first key and the last value after the last. Between keys the
// later one's ease applies: with 10 at 1 s and 20 at 3 s, a linear ease gives 12.5 at 1.5 s.
// Rotations are blended part by part and come out unnormalized; PropertyBinding::Write normalizes
// them.
Vec4 MotionTrack::Sample(float time) const
{
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return next->value;
    const Key& last = *(next - 1);
    if (next == keys.end() || isStepped)
        return last.value;
    return LerpUnclamped(last.value, next->value,
                         Eased(next->ease, InverseLerp(last.time, next->time, time)));
}

Motions Motions::Compile(const AnimatorController& controller)
{
    Motions motions;
    for (const auto& [name, rest] : controller.Parameters())
        motions.properties.push_back({.name = name});

    for (const State& state : controller.States()) {
        Motion& motion = motions.states.emplace_back();
        try {
            AddTracks(motion, state, motions.properties);
            AddEvents(motion, state);
        } catch (const std::invalid_argument& problem) {
            Refuse("state '{}': {}", state.name, problem.what());
        }
        // Applied last, so a length set on the state wins even when it is shorter than its tracks
        // or events.
        motion.seconds = state.seconds.value_or(motion.seconds);
    }
    return motions;
}

namespace {

using Kind = AnimatedProperty::Kind;

// A written "rotation" means three Euler angles, while FromClip makes quaternion tracks of
// Kind::Rotation.
const std::map<std::string, Kind> OwnProperties{{"position", Kind::Position},
                                                {"rotation", Kind::Euler},
                                                {"scale", Kind::Scale},
                                                {"active", Kind::Active}};

/// Follows the words through a component's fields, as far as they name any, and counts those used.
std::size_t FollowFields(AnimatedProperty& property, std::span<const std::string> words)
{
    property.kind = Kind::Field;
    property.component = Types::Find(words.front());
    if (!property.component)
        throw std::invalid_argument(
            fmt::format("unknown component or property '{}'", words.front()));

    const TypeInfo* type = property.component;
    for (const std::string& word : words.subspan(1)) {
        // The first type that is not a record ends the path, and words left over are for
        // ParsePart. A path that stops on a record gets a PartCount of 0, which Parse refuses.
        if (type->kind != TypeKind::Record)
            break;
        const FieldInfo* field = type->FindField(word);
        if (!field)
            throw std::invalid_argument(fmt::format("{} has no field '{}'", type->name, word));
        property.fieldPath.push_back(word);
        type = &field->type();
    }
    property.valueKind = type->kind;
    return 1 + property.fieldPath.size();
}

int ParsePart(const AnimatedProperty& property, const std::string& word)
{
    const std::string_view letters = property.valueKind == TypeKind::Color ? "rgba" : "xyzw";
    // Cutting the letters to the part count leaves a Vec2 only x and y. The length check is needed
    // because find also accepts "xy", or an empty word, at 0.
    const std::size_t part = letters.substr(0, property.PartCount()).find(word);
    if (word.size() != 1 || part == letters.npos)
        throw std::invalid_argument(fmt::format("it has no part '{}'", word));
    return static_cast<int>(part);
}

} // namespace

// "speed" is a parameter, since nothing follows a dot. ".position.y" has an empty name, which
// stands for the animator's own object, and sets `part` to 1.
AnimatedProperty AnimatedProperty::Parse(std::string_view text, int& part)
{
    const auto [name, rest] = Text::SplitOnce(text, ".");
    AnimatedProperty property{.name = std::string(name)};
    part = -1;
    if (rest.empty())
        return property;

    const std::vector<std::string> words = Text::Split(rest, ".");
    std::size_t used = 1;
    if (const auto own = OwnProperties.find(words.front()); own != OwnProperties.end()) {
        property.kind = own->second;
        property.valueKind = property.kind == Kind::Active ? TypeKind::Bool : TypeKind::Vec3;
    } else {
        used = FollowFields(property, words);
    }

    if (property.PartCount() == 0)
        throw std::invalid_argument("only numbers, switches, vectors and colours can be animated");
    if (used < words.size())
        part = ParsePart(property, Text::Join(std::span(words).subspan(used), "."));
    return property;
}

int AnimatedProperty::PartCount() const
{
    switch (valueKind) {
    case TypeKind::Bool:
    case TypeKind::Int:
    case TypeKind::Float:
        return 1;
    case TypeKind::Vec2:
        return 2;
    case TypeKind::Vec3:
        return 3;
    case TypeKind::Vec4:
    case TypeKind::Color:
        return 4;
    default:
        return 0;
    }
}

} // namespace Engine
