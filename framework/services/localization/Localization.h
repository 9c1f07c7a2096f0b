#pragma once

#include "engine/scene/Component.h"
#include "framework/core/OrbAction.h"
#include "framework/services/localization/ByteReader.h"
#include "framework/services/localization/LocalOption.h"

namespace OrbPackage {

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
    static void SetLanguage(std::string name);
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
    static void Set(std::string languageName, ByteReader::Dictionary texts);

    static bool isActive() { return mInstance; }
    /// Made when there is none.
    static Localization* instance();
    const std::string& currentLanguage() const { return mLanguage; }
    void SetCurrentLanguage(std::string name) { SetLanguage(std::move(name)); }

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

} // namespace OrbPackage
