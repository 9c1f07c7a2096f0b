#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "framework/core/Observable.h"
#include "framework/services/localization/ByteReader.h"

#include <span>
#include <string>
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

/// Every text that the player sees, by key, in the selected language.
///
/// Texts come from a table with a row for each key and a column for each language: the main file
/// in the folder "Local", followed by every other file there that has the same header. A language
/// may instead come from a "key = value" file of its own. No component is needed, except to offer
/// such files.
class Localization final : public Engine::Component {
public:
    using Table = std::map<std::string, std::vector<std::string>, std::less<>>;

    static void Describe(Engine::TypeBuilder<Localization>& type);

    /// Start-up hook, before the first scene: selects the stored language, or the device's.
    static void LoadLocalOption();

    /// Prefers the key with " Mobile" appended. An unknown key is returned as it is, and reported
    /// as missing content.
    static std::string Get(std::string_view key);
    /// From the table's first and second column, whichever language is selected.
    static std::string GetKorea(std::string_view key);
    static std::string GetEnglish(std::string_view key);
    static bool Exists(std::string_view key);

    static const std::string& language() { return mLanguage; }
    /// Stores the choice. A language without texts leaves the current one, or else gives English.
    static void SetLanguage(const std::string& name);
    static LocalOption GetLocalOption(std::string_view languageName);

    static std::string LocalAssetName();
    static const Table& dictionary();
    /// Replaces the table; false when the header names no language.
    static bool LoadCSV(const Engine::TextAsset& table);
    /// A key that is there already keeps its row.
    static void AddCSV(std::span<const std::string> cells);
    /// False, changing nothing, when the table has no such column.
    static bool SelectLanguage(std::string_view name);
    /// Selects a "key = value" file, which is named after its language.
    static void Load(const Engine::TextAsset& file);
    static void Set(const std::string& languageName, ByteReader::Dictionary texts);

    static bool isActive() { return mInstance; }
    /// Made when there is none.
    static Localization* instance();
    const std::string& currentLanguage() const { return mLanguage; }
    void SetCurrentLanguage(const std::string& name) { SetLanguage(name); }

    /// The language changed. Whatever shows texts listens while it is enabled.
    static inline OrbAction<> OnLocalize;

    static inline Engine::Handle<LocalOptionProvider> primeLocalOption;
    static inline std::vector<std::string> knownLanguages;
    static inline std::vector<LocalOption> localOptions;
    static inline LocalOption currentOption;
    /// The table has been looked for.
    static inline bool localizationHasBeenSet = false;

    /// "key = value" files to fall back on.
    std::vector<Engine::Handle<Engine::TextAsset>> languages;

private:
    static constexpr int NoColumn = -1;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    static bool HasTexts();
    static void EnsureLoaded();
    static void SelectStoredLanguage();
    static bool TrySelect(const std::string& name);
    static bool LoadTables();
    static void Announce(std::string_view name);
    static std::string Lookup(std::string_view key, int column);

    static inline Engine::Handle<Localization> mInstance;
    static inline ByteReader::Dictionary mOldDictionary;
    static inline Table mDictionary;
    static inline int mLanguageIndex = NoColumn;
    static inline std::string mLanguage;
};

/// The languages that the game is written in, in the order of the text table's columns, each with
/// the name that its own speakers give it and the font that draws what the game's own font lacks.
/// The game's own font draws Latin (Vietnamese marks included) and Cyrillic letters.
struct Language {
    std::string_view code; ///< As the table's header names it, such as "chSimple".
    std::string_view ownName;
    /// An installed family; empty when the game's own font draws every letter.
    std::string_view font;
};

std::span<const Language> Languages();
/// Null for a name that the game does not know.
const Language* FindLanguage(std::string_view code);
/// The families that draw the language's letters, the game's own first; for an unknown name only
/// the game's own.
std::vector<std::string> FontChainOf(std::string_view code);

} // namespace OrbPackage
