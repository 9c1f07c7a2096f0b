#include "engine/base/Text.h"
#include "engine/ui/text/RichText.h"
#include "engine/ui/text/Typeface.h"
#include "framework/services/localization/ByteReader.h"
#include "framework/services/localization/Localization.h"
#include "tools/validate/RuleBook.h"

#include <regex>

#include <fmt/format.h>
#include <fmt/ranges.h>

// The game reads the main text table and then every other table of the folder with the same
// header, and quietly keeps the first row of a key. Here every row that it would pass over, or take
// wrongly, is a problem; and so is every text that a player could not read whole: one that is
// missing or empty, one that leaves out or adds a value that the English text shows, and one with a
// letter that no font of its language draws.

namespace DevTool {
namespace {

using Cells = std::vector<std::string>;
using Engine::ContentLocation;
using OrbPackage::ByteReader;

constexpr std::string_view TextFolder = "Local";
/// The game files the main header under this key, whatever its first cell says.
constexpr std::string_view HeaderKey = "KEY";
constexpr std::string_view PatternLanguage = "english";
/// Only the size in the text's own `<size=24>` tags depends on it.
constexpr float AnySize = 32;

/// Such as "{0}" or "{1:N0}", sorted.
std::vector<std::string> PlaceholdersOf(const std::string& text)
{
    static const std::regex placeholder(R"(\{[0-9]+(:[^}]*)?\})");
    std::vector<std::string> found;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), placeholder);
         match != std::sregex_iterator(); ++match)
        found.push_back(match->str());
    std::ranges::sort(found);
    return found;
}

/// Whether some font of the language draws the character, remembered by language.
class GlyphCoverage {
public:
    bool Draws(const std::string& language, char32_t character)
    {
        auto& known = _known[language];
        const auto [found, isNew] = known.try_emplace(character, false);
        if (isNew) {
            const std::vector<std::string>& chain = ChainOf(language);
            found->second = std::ranges::any_of(chain, [&](const std::string& family) {
                return Engine::Typeface::OfFamily(family).Has(character);
            });
        }
        return found->second;
    }

    const std::vector<std::string>& ChainOf(const std::string& language)
    {
        auto [found, isNew] = _chains.try_emplace(language);
        if (isNew)
            found->second = OrbPackage::FontChainOf(language);
        return found->second;
    }

private:
    std::map<std::string, std::map<char32_t, bool>> _known;
    std::map<std::string, std::vector<std::string>> _chains;
};

std::string Describe(char32_t character)
{
    return fmt::format("'{}' (U+{:04X})", Engine::Text::Encode(std::u32string(1, character)),
                       static_cast<std::uint32_t>(character));
}

void CheckText(RuleBook& rules, const ContentLocation& where, const std::string& key,
               const std::string& language, const std::string& text, const std::string* pattern,
               GlyphCoverage& coverage)
{
    if (!rules.Require(!text.empty(), where,
                       fmt::format("the key '{}' has no text in {}", key, language)))
        return;
    const std::u32string characters = Engine::RichText::Parse(text, AnySize).characters;
    const bool showsSomething = std::ranges::any_of(
        characters, [](char32_t character) { return character > U' ' && character != U'\u00A0'; });
    if (!rules.Require(showsSomething, where,
                       fmt::format("the {} text of '{}' shows nothing", language, key)))
        return;
    if (pattern && !pattern->empty())
        rules.Require(PlaceholdersOf(text) == PlaceholdersOf(*pattern), where,
                      fmt::format("the {} text of '{}' has the values {} where the {} one has {}",
                                  language, key, PlaceholdersOf(text), PatternLanguage,
                                  PlaceholdersOf(*pattern)));
    std::vector<std::string> undrawn;
    for (const char32_t character : characters)
        if (character >= U' ' && character != Engine::RichText::SpriteCharacter &&
            !coverage.Draws(language, character) && undrawn.size() < 5)
            undrawn.push_back(Describe(character));
    rules.Require(undrawn.empty(), where,
                  fmt::format("in the {} text of '{}', no font of {} ({}) draws {}", language, key,
                              language, fmt::join(coverage.ChainOf(language), ", "),
                              fmt::join(undrawn, ", ")));
}

void CheckTexts(RuleBook& rules, const ContentLocation& where, const Cells& cells,
                const Cells& header, GlyphCoverage& coverage)
{
    const auto patternColumn = std::ranges::find(header, PatternLanguage) - header.begin();
    const std::string* pattern =
        patternColumn < std::ssize(cells) ? &cells[patternColumn] : nullptr;
    for (std::size_t column = 1; column < header.size(); ++column) {
        static const std::string missing;
        CheckText(rules, where, cells.front(), header[column],
                  column < cells.size() ? cells[column] : missing,
                  std::ssize(header) > patternColumn && std::cmp_not_equal(column, patternColumn)
                      ? pattern
                      : nullptr,
                  coverage);
    }
}

/// What the tables read so far add up to.
struct MergedTable {
    Cells header;
    std::map<std::string, ContentLocation, std::less<>> firstRows;
    GlyphCoverage coverage;
};

void CheckRows(RuleBook& rules, ByteReader& reader, const std::string& file, MergedTable& merged)
{
    while (const Cells* cells = reader.ReadCSV()) {
        const ContentLocation where{file, reader.RecordLine()};
        const std::string& key = cells->front();
        // A row that takes in the rest of the file may have any width: one problem is enough.
        if (!rules.Require(!reader.IsQuoteLeftOpen(), where,
                           "a quotation mark in this row is never closed, so the row takes in the "
                           "rest of the file"))
            continue;
        rules.Require(cells->size() <= merged.header.size(), where,
                      fmt::format("the row '{}' has {} cells where the header has {}", key,
                                  cells->size(), merged.header.size()));
        const auto [first, isNew] = merged.firstRows.try_emplace(key, where);
        if (rules.Require(isNew, where,
                          fmt::format("the key '{}' has a row at {}:{} already", key,
                                      first->second.file, first->second.line)))
            CheckTexts(rules, where, *cells, merged.header, merged.coverage);
    }
}

/// Null when the table has no header.
const Cells* ReadHeader(RuleBook& rules, ByteReader& reader, const std::string& file)
{
    const Cells* header = reader.ReadCSV();
    rules.Require(header, ContentLocation{file}, "the text table is empty");
    return header;
}

} // namespace

void CheckTextTables(RuleBook& rules)
{
    const std::string mainPath =
        fmt::format("{}/{}", TextFolder, OrbPackage::Localization::LocalAssetName());
    const auto* mainTable = Engine::Content::Find<Engine::TextAsset>(mainPath);
    if (!rules.Require(mainTable, ContentLocation{std::string(TextFolder)},
                       "there is no text table '" + mainPath + "'"))
        return;

    MergedTable merged;
    const std::string mainFile = Engine::Content::LocationOf(*mainTable).file;
    ByteReader mainReader(mainTable->text);
    const Cells* header = ReadHeader(rules, mainReader, mainFile);
    if (!header || !rules.Require(header->size() >= 2, ContentLocation{mainFile},
                                  "the header of the main text table names no language"))
        return;
    merged.header = *header;
    merged.firstRows.try_emplace(std::string(HeaderKey), ContentLocation{mainFile});
    CheckRows(rules, mainReader, mainFile, merged);

    for (const auto* table : Engine::Content::LoadFolder<Engine::TextAsset>(TextFolder)) {
        if (table == mainTable)
            continue;
        const std::string file = Engine::Content::LocationOf(*table).file;
        ByteReader reader(table->text);
        const Cells* languages = ReadHeader(rules, reader, file);
        if (languages &&
            rules.Require(std::ranges::equal(std::span(*languages).subspan(1),
                                             std::span(merged.header).subspan(1)),
                          ContentLocation{file, reader.RecordLine()},
                          "the header names other languages than the main text table's, so the "
                          "game leaves this table out"))
            CheckRows(rules, reader, file, merged);
    }
}

} // namespace DevTool
