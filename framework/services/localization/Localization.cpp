/*
 * Keeps the game's texts in static memory and looks them up by key in the selected language.
 * SetLanguage goes through TrySelect, which loads the tables when none are in memory and picks
 * either a table column or a file that belongs to one language. Both ways end in Announce, which
 * publishes the language, its option and its fonts, stores the choice and tells the listeners. Get
 * loads on first use through EnsureLoaded and then reads by column number, NoColumn meaning that
 * no table column is in use. The last part maps language codes to fonts and options.
 */
#include "framework/services/localization/Localization.h"

#include "engine/base/Log.h"
#include "engine/content/Content.h"
#include "engine/content/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/scene/Scene.h"
#include "engine/services/Preferences.h"
#include "engine/ui/text/Typeface.h"
#include "framework/core/data/Pref.h"

#include <algorithm>
#include <array>
#include <fmt/ranges.h>

namespace OrbPackage {
namespace {

using Engine::TextAsset;

constexpr std::string_view LanguagePreference = "Language";
constexpr const char* FallbackLanguage = "english";
// LoadCSV keeps the header row in the dictionary under this key, whatever its first cell says, and
// SelectLanguage finds the columns there.
constexpr const char* HeaderKey = "KEY";
// Columns are counted after the key: in a header KEY, korean, english, Korean is 0 and English is
// 1.
constexpr int KoreanColumn = 0;
constexpr int EnglishColumn = 1;

/// A table that was cut short would leave texts out unseen, so its signs stop the game: a quote
/// that is never closed, or a last row that has neither all its cells nor a line break.
void AddRecords(ByteReader& reader, const TextAsset& table, std::size_t headerCells)
{
    std::size_t lastCells = headerCells;
    while (const auto* cells = reader.ReadCSV()) {
        Localization::AddCSV(*cells);
        lastCells = cells->size();
    }
    const std::string file = Engine::Content::LocationOf(table).file;
    // Checked before the cell count, because an open quote swallows the rows after it and the
    // count of the last row would mislead.
    if (reader.IsQuoteLeftOpen())
        throw Engine::ContentError({file, reader.RecordLine()},
                                   "a quotation mark is never closed, so this row holds the rest "
                                   "of the table");
    const bool endsWithBreak = table.text.ends_with('\n') || table.text.ends_with('\r');
    // Only the last row is judged. With a header of 3 cells, a final row of 2 passes if a line
    // break follows it and throws if the text ends right there.
    if (lastCells < headerCells && !endsWithBreak)
        throw Engine::ContentError(
            {file, reader.RecordLine()},
            fmt::format("the last row has {} of {} cells and no line break: the table was cut "
                        "short",
                        lastCells, headerCells));
}

void AppendTable(const TextAsset& table, const TextAsset& mainTable)
{
    ByteReader reader(table.text);
    const auto* header = reader.ReadCSV();
    // Cells are found by column number alone, so the languages must match in order as well as in
    // name. LoadCSV has to fill knownLanguages first.
    if (!header || !std::ranges::equal(std::span(*header).subspan(1), Localization::knownLanguages))
        throw Engine::ContentError(Engine::Content::LocationOf(table),
                                   fmt::format("its languages are not those of {} ({})",
                                               Engine::Content::LocationOf(mainTable).file,
                                               fmt::join(Localization::knownLanguages, ", ")));
    AddRecords(reader, table, header->size());
}

} // namespace

void Localization::Describe(Engine::TypeBuilder<Localization>& type)
{
    type.Field("languages", &Localization::languages);
    type.Static("language", &mLanguage);
}

void Localization::LoadLocalOption()
{
    const auto providers = Engine::Content::LoadFolder<LocalOptionProvider>("Local");
    if (providers.empty())
        return;
    // Set before a language is selected, because LocalAssetName and GetLocalOption read it. Among
    // equal priorities the first wins: 1, 5, 5 gives the second provider.
    primeLocalOption = *std::ranges::max_element(providers, {}, &LocalOptionProvider::priority);
    SelectStoredLanguage();
}

std::string Localization::Get(std::string_view key)
{
    EnsureLoaded();
    return Lookup(key, mLanguageIndex);
}

std::string Localization::GetKorea(std::string_view key)
{
    // Unlike Get, this loads nothing, so before any texts are in memory it gives back the key.
    return Lookup(key, KoreanColumn);
}

std::string Localization::GetEnglish(std::string_view key)
{
    return Lookup(key, EnglishColumn);
}

bool Localization::Exists(std::string_view key)
{
    EnsureLoaded();
    // Tests the exact key: a row that exists only with " Mobile" appended does not count, while a
    // row too short for the selected column does.
    return mLanguageIndex != NoColumn ? mDictionary.contains(key) : mOldDictionary.contains(key);
}

void Localization::SetLanguage(const std::string& name)
{
    if (HasTexts() && name == mLanguage)
        return;
    // HasTexts stands between the two attempts so that a failed request does not replace the texts
    // in use with English ones.
    if (TrySelect(name) || HasTexts() || TrySelect(FallbackLanguage))
        return;
    Engine::Preferences::Remove(LanguagePreference);
}

LocalOption Localization::GetLocalOption(std::string_view languageName)
{
    return primeLocalOption ? LocalOption::Find(primeLocalOption->localData, languageName)
                            : LocalOption::Null();
}

std::string Localization::LocalAssetName()
{
    return primeLocalOption ? primeLocalOption->localAssetName : "Localize";
}

const Localization::Table& Localization::dictionary()
{
    EnsureLoaded();
    return mDictionary;
}

bool Localization::LoadCSV(const TextAsset& table)
{
    ByteReader reader(table.text);
    const auto* header = reader.ReadCSV();
    if (!header || header->size() < 2)
        return false;
    knownLanguages.assign(header->begin() + 1, header->end());
    mDictionary = {{HeaderKey, knownLanguages}};
    AddRecords(reader, table, header->size());
    return true;
}

void Localization::AddCSV(std::span<const std::string> cells)
{
    // LoadTables reads the main table first, so try_emplace lets its rows win over appended ones.
    // It also keeps a later row from replacing the header under HeaderKey.
    if (cells.size() >= 2)
        mDictionary.try_emplace(cells.front(), cells.begin() + 1, cells.end());
}

bool Localization::SelectLanguage(std::string_view name)
{
    const auto header = mDictionary.find(HeaderKey);
    if (header == mDictionary.end())
        return false;
    const auto column = std::ranges::find(header->second, name);
    if (column == header->second.end())
        return false;
    // Lookup falls back to these texts for keys without a row, so leftovers would show up in the
    // former language.
    mOldDictionary.clear();
    mLanguageIndex = static_cast<int>(column - header->second.begin());
    Announce(name);
    return true;
}

void Localization::Load(const TextAsset& file)
{
    Set(file.Name(), ByteReader(file.text).ReadDictionary());
}

void Localization::Set(const std::string& languageName, ByteReader::Dictionary texts)
{
    mOldDictionary = std::move(texts);
    // Lets a later TrySelect look for the tables again if none are in memory. A table that is
    // loaded stays, but Lookup passes over it while the column is NoColumn.
    localizationHasBeenSet = false;
    mLanguageIndex = NoColumn;
    knownLanguages = {languageName};
    Announce(languageName);
}

Localization* Localization::instance()
{
    if (!mInstance)
        mInstance = Engine::FindComponent<Localization>();
    if (!mInstance)
        mInstance = Engine::SceneObject::Create("_Localization")->Add<Localization>();
    return mInstance;
}

void Localization::OnCreated()
{
    if (mInstance && mInstance != this) {
        Owner().Destroy();
        return;
    }
    // Has to come before SelectStoredLanguage, since TrySelect searches this component's files
    // through mInstance.
    mInstance = this;
    Owner().KeepAcrossScenes();
    if (!HasTexts())
        SelectStoredLanguage();
    // Still without texts here when neither the stored language nor English was found; the first
    // file offered then decides the language.
    if (!HasTexts() && !languages.empty() && languages.front())
        SetLanguage(languages.front()->Name());
}

void Localization::OnEnabled()
{
    if (!mInstance)
        mInstance = this;
}

void Localization::OnDisabled()
{
    localizationHasBeenSet = false;
    mLanguageIndex = NoColumn;
    mDictionary.clear();
    mOldDictionary.clear();
}

void Localization::OnDestroyed()
{
    // A duplicate that goes away must not clear the pointer to the component in use.
    if (mInstance == this)
        mInstance = nullptr;
}

bool Localization::HasTexts()
{
    return mLanguageIndex != NoColumn || !mOldDictionary.empty();
}

void Localization::EnsureLoaded()
{
    // Once a search for the tables has failed, the flag keeps Get from repeating it on later
    // calls.
    if (!localizationHasBeenSet && !HasTexts())
        SelectStoredLanguage();
}

void Localization::SelectStoredLanguage()
{
    SetLanguage(Engine::Preferences::String(LanguagePreference, PrefBase::GetDefaultLanguage()));
}

bool Localization::TrySelect(const std::string& name)
{
    if (name.empty())
        return false;
    // LoadTables runs only while the dictionary is empty and gives false when called again, so
    // without a table each request goes on to a file named after the language.
    if (mDictionary.empty() && !LoadTables()) {
        if (const auto* file = Engine::Content::Find<TextAsset>(name)) {
            Load(*file);
            return true;
        }
    }
    if (SelectLanguage(name))
        return true;
    // Also reached when the table lacks the language: with the columns korean and english, thai
    // can still come from the component's files.
    if (mInstance) {
        for (const TextAsset* file : mInstance->languages) {
            if (file && file->Name() == name) {
                Load(*file);
                return true;
            }
        }
    }
    return false;
}

bool Localization::LoadTables()
{
    // The flag is set before loading starts, so a missing or unusable table is searched for once,
    // and again only after Set or OnDisabled has cleared it.
    if (std::exchange(localizationHasBeenSet, true))
        return false;
    const auto* mainTable = Engine::Content::Find<TextAsset>("Local/" + LocalAssetName());
    if (!mainTable || !LoadCSV(*mainTable))
        return false;
    for (const TextAsset* table : Engine::Content::LoadFolder<TextAsset>("Local"))
        if (table != mainTable)
            AppendTable(*table, *mainTable);
    return true;
}

void Localization::Announce(std::string_view name)
{
    mLanguage = name;
    currentOption = GetLocalOption(mLanguage);
    Engine::Typeface::SetLanguageFamilies(FontChainOf(mLanguage));
    Engine::Preferences::SetString(LanguagePreference, mLanguage);
    // Raised last, so listeners that call Get or language() find the new language, option and
    // fonts in place.
    OnLocalize.Raise();
}

std::string Localization::Lookup(std::string_view key, int column)
{
    const auto find = [column](std::string_view variant) -> const std::string* {
        const auto row = column == NoColumn ? mDictionary.end() : mDictionary.find(variant);
        // A row that ends before the column gives null and does not fall through to
        // mOldDictionary.
        if (row != mDictionary.end())
            return column < std::ssize(row->second) ? &row->second[column] : nullptr;
        const auto entry = mOldDictionary.find(variant);
        return entry == mOldDictionary.end() ? nullptr : &entry->second;
    };
    // For the key ok, "ok Mobile" is tried first; if its row is too short, plain ok still gets its
    // turn.
    if (const std::string* text = find(fmt::format("{} Mobile", key)))
        return *text;
    if (const std::string* text = find(key))
        return *text;
    if (!key.empty())
        Engine::Content::ReportMissing("text", key);
    return std::string(key);
}

namespace {

constexpr std::string_view OwnFont = "Comfortaa";
constexpr std::string_view KoreanFont = "NanumSquareRound";
constexpr std::string_view ThaiFont = "Noto Sans Thai";
/// Han characters and kana, in both Chinese forms and in Japanese.
constexpr std::string_view HanFont = "WenQuanYi Micro Hei";

constexpr std::array<Language, 15> All{{
    {"korean", "한국어", KoreanFont},
    {"english", "English", ""},
    {"french", "Français", ""},
    {"german", "Deutsch", ""},
    {"indonesian", "Bahasa Indonesia", ""},
    {"italian", "Italiano", ""},
    {"japanese", "日本語", HanFont},
    {"portuguese", "Português", ""},
    {"russian", "Русский", ""},
    {"spanish", "Español", ""},
    {"thai", "ไทย", ThaiFont},
    {"turkish", "Türkçe", ""},
    {"vietnamese", "Tiếng Việt", ""},
    {"chSimple", "简体中文", HanFont},
    {"chTraditional", "繁體中文", HanFont},
}};

} // namespace

std::span<const Language> Languages()
{
    return All;
}

const Language* FindLanguage(std::string_view code)
{
    const auto found = std::ranges::find(All, code, &Language::code);
    return found == All.end() ? nullptr : &*found;
}

std::vector<std::string> FontChainOf(std::string_view code)
{
    std::vector<std::string> chain{std::string(OwnFont)};
    // The code thai gives Comfortaa, then Noto Sans Thai; french and unknown codes give Comfortaa
    // alone.
    if (const Language* language = FindLanguage(code); language && !language->font.empty())
        chain.emplace_back(language->font);
    return chain;
}

void LocalOption::Describe(Engine::TypeBuilder<LocalOption>& type)
{
    type.Field("localCode", &LocalOption::localCode);
    type.Field("font", &LocalOption::font);
    type.Field("fontMat", &LocalOption::fontMat);
    type.Field("fontAsset", &LocalOption::fontAsset);
    type.Field("defaultFontScale", &LocalOption::defaultFontScale);
    type.Field("defaultLineSpacing", &LocalOption::defaultLineSpacing);
    type.Field("isRTL", &LocalOption::isRTL);
    type.Key("localCode");
}

LocalOption LocalOption::Find(std::span<const LocalOption> options, std::string_view language)
{
    const auto option = std::ranges::find(options, language, &LocalOption::localCode);
    return option == options.end() ? Null() : *option;
}

void LocalOptionProvider::Describe(Engine::TypeBuilder<LocalOptionProvider>& type)
{
    type.Field("priority", &LocalOptionProvider::priority);
    type.Field("localAssetName", &LocalOptionProvider::localAssetName);
    type.Field("localData", &LocalOptionProvider::localData);
}

} // namespace OrbPackage
