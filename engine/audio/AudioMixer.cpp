/*
 * Keeps a level in decibels for each named group and turns it into a factor for the sources;
 * setting a level does not add a group.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/content/Content.h"
#include "engine/content/TypeBuilder.h"

namespace Engine {

void AudioMixer::Describe(TypeBuilder<AudioMixer>& type)
{
    type.Field("levels", &AudioMixer::_levels);
}

float AudioMixer::Decibels(std::string_view group) const
{
    const auto level = _levels.find(group);
    return level == _levels.end() ? 0 : level->second;
}

void AudioMixer::SetDecibels(std::string_view group, float decibels)
{
    if (const auto level = _levels.find(group); level != _levels.end())
        level->second = decibels;
    else
        Content::ReportMissing("mixer group", group);
}

float AudioMixer::Gain(std::string_view group) const
{
    // -20 gives 0.1 and 0 gives 1, so an unknown group plays at full level.
    const float decibels = Decibels(group);
    return decibels <= SilentDecibels ? 0 : std::pow(10.0f, decibels / 20);
}

} // namespace Engine
