#pragma once

#include "engine/content/Asset.h"

#include <map>
#include <string_view>

namespace Engine {

/// Named groups of sources, each with a level: `levels: {volumeBgm: 0, volumeEff: -6}`.
class AudioMixer final : public Asset {
public:
    /// This level and any below it are silence.
    static constexpr float SilentDecibels = -80;

    static void Describe(TypeBuilder<AudioMixer>& type);

    bool HasGroup(std::string_view group) const { return _levels.contains(group); }
    /// 0 for an unknown group.
    float Decibels(std::string_view group) const;
    /// An unknown group is reported as missing content.
    void SetDecibels(std::string_view group, float decibels);
    /// The group's level as a factor.
    float Gain(std::string_view group) const;

private:
    std::map<std::string, float, std::less<>> _levels;
};

} // namespace Engine
