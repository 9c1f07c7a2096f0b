#include "framework/services/localization/ByteReader.h"
#include "framework/services/localization/Localization.h"
#include "tools/validate/RuleBook.h"

#include <fmt/format.h>

// The game reads the main text table and then every other table of the folder with the same
// header, and quietly keeps the first row of a key. Here every row that it would pass over, or take
// wrongly, is a problem.

namespace DevTool {
namespace {

using Cells = std::vector<std::string>;
using Engine::ContentLocation;
using OrbPackage::ByteReader;

constexpr std::string_view TextFolder = "Local";
/// The game files the main header under this key, whatever its first cell says.
constexpr std::string_view HeaderKey = "KEY";

/// What the tables read so far add up to.
struct MergedTable {
    Cells header;
    std::map<std::string, ContentLocation, std::less<>> firstRows;
};

void CheckRows(RuleBook& rules, ByteReader& reader, const std::string& file, MergedTable& merged)
{
    while (const Cells* cells = reader.ReadCSV()) {
        const ContentLocation where{file, reader.RecordLine()};
        const std::string& key = cells->front();
        // A row that takes in the rest of the file may have any width: one problem is enough.
        if (rules.Require(!reader.IsQuoteLeftOpen(), where,
                          "a quotation mark in this row is never closed, so the row takes in the "
                          "rest of the file"))
            rules.Require(cells->size() == merged.header.size(), where,
                          fmt::format("the row '{}' has {} cells where the header has {}", key,
                                      cells->size(), merged.header.size()));
        const auto [first, isNew] = merged.firstRows.try_emplace(key, where);
        rules.Require(isNew, where,
                      fmt::format("the key '{}' has a row at {}:{} already", key,
                                  first->second.file, first->second.line));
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
