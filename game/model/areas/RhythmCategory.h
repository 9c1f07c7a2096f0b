#pragma once

#include "framework/core/data/Model.h"

#include <string>
#include <vector>

namespace OrbPackage::Climbing {

/// The shelves of the song list, indexed by `AreaRhythm::_categoryCode`.
class RhythmCategory final : public Model<RhythmCategory> {
public:
    struct CategoryInfo {
        static void Describe(Engine::TypeBuilder<CategoryInfo>& type);

        std::string _nameCode;
    };

    static constexpr int Count = 2;

    static void Describe(Engine::TypeBuilder<RhythmCategory>& type);

    std::vector<CategoryInfo> _categoryInfo;
};

} // namespace OrbPackage::Climbing
