/*
 * Describes a hold event to the content system and writes it as text in two forms: plain numbers,
 * and a short label that joins a letter for the kind with both arguments.
 */
#include "game/model/wall/HolderEvent.h"

#include "engine/base/Format.h"
#include "engine/content/TypeBuilder.h"

namespace OrbPackage::Climbing {

namespace {

std::string_view LetterOf(HolderEventType type)
{
    switch (type) {
    case HolderEventType::None:
    case HolderEventType::WallCrack:
        return "C";
    case HolderEventType::MoveHor:
        return "M";
    case HolderEventType::ElecShock:
        return "E";
    case HolderEventType::Crusher:
        return "Cr";
    case HolderEventType::RockFall:
        return "R";
    // Crack and TimeStamp end up here, and the empty letter makes ToShortString return an empty
    // label.
    default:
        return "";
    }
}

std::string LabelOf(float argument)
{
    // The exact comparison works because the marker is a whole number that a float holds exactly.
    // A RockFall with arguments 100 and 2 is labelled R, then *:2 in smaller type.
    return argument == HolderEvent::AnyValue ? "*" : Engine::ToText(argument);
}

} // namespace

const HolderEvent HolderEvent::zero;

void HolderEvent::Describe(Engine::TypeBuilder<HolderEvent>& type)
{
    type.Field("_type", &HolderEvent::_type);
    type.Field("_arg1", &HolderEvent::_arg1);
    type.Field("_arg2", &HolderEvent::_arg2);
}

std::string HolderEvent::ToFormattedString() const
{
    return Engine::Format("{0} {1} {2}", static_cast<int>(_type), _arg1, _arg2);
}

std::string HolderEvent::ToShortString() const
{
    const std::string_view letter = LetterOf(_type);
    if (letter.empty())
        return "";
    return Engine::Format("{0}<size=75%>{1}:{2}</size>", letter, LabelOf(_arg1), LabelOf(_arg2));
}

} // namespace OrbPackage::Climbing
