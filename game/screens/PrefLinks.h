#pragma once

#include "framework/core/data/Pref.h"

namespace OrbPackage::Climbing {

/// The pages that screens link to. A link whose address is empty is not offered.
class PrefLinks final : public Pref<PrefLinks> {
public:
    static void Describe(Engine::TypeBuilder<PrefLinks>& type);

    std::string storePage;
    std::string privacyPage;
    std::string developerPage;
    std::string siblingGamePage;
};

} // namespace OrbPackage::Climbing
