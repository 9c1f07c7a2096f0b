#pragma once

#include "engine/content/Asset.h"

#include <span>
#include <string_view>
#include <vector>

namespace Engine {
class Material;
} // namespace Engine

namespace OrbPackage {

/// How the labels of one language differ from those that were authored.
struct LocalOption {
    static void Describe(Engine::TypeBuilder<LocalOption>& type);

    static LocalOption Null() { return {}; }
    /// The option of that language, or the null one.
    static LocalOption Find(std::span<const LocalOption> options, std::string_view language);
    bool IsNull() const { return localCode.empty(); }

    /// The language, as the table's header names it.
    std::string localCode;
    /// An installed family; empty for the game's own.
    std::string font;
    /// For labels in the world.
    Engine::Handle<Engine::Material> fontMat;
    /// The family for labels that count as rich text.
    std::string fontAsset;
    /// For both, 0 or less changes nothing.
    float defaultFontScale = 0;
    float defaultLineSpacing = 0;
    bool isRTL = false;
};

/// Of those in the folder "Local", the one with the highest priority is used.
class LocalOptionProvider final : public Engine::Asset {
public:
    static void Describe(Engine::TypeBuilder<LocalOptionProvider>& type);

    int priority = 0;
    /// The main table's name inside "Local".
    std::string localAssetName;
    std::vector<LocalOption> localData;
};

} // namespace OrbPackage
