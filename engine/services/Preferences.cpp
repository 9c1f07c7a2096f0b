/*
 * Keeps settings in one table in memory and mirrors it to a checksummed text file. The getters and
 * setters reach the table through Loaded, which reads the file again when the storage folder has
 * changed. A setter that changes something rewrites the whole file through Save. Values carry
 * their type as a tag, so a getter sees only values that were set with its own type.
 */
#include "engine/services/Preferences.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/services/Storage.h"

#include <cstdlib>
#include <cstring>
#include <map>

#include <fmt/format.h>

// The file is a line with a checksum of the rest, then one line for each key: "volume=float:0.5".

namespace Engine::Preferences {
namespace {

constexpr std::string_view FileName = "preferences.txt";
constexpr std::string_view IntTag = "int:";
constexpr std::string_view FloatTag = "float:";
constexpr std::string_view StringTag = "string:";

/// Each value is its type's tag followed by its text.
using Table = std::map<std::string, std::string, std::less<>>;

Table table;
// Empty until the first use. No folder equals that, not even the empty one, so the first access
// loads.
std::optional<Storage::Path> loadedFolder;

// The percent sign goes first, or it would escape the signs that the other two steps add: "a=b%"
// becomes "a=b%25", then "a%3Db%25".
std::string Escape(std::string_view text)
{
    return Text::Replace(Text::Replace(Text::Replace(text, "%", "%25"), "\n", "%0A"), "=", "%3D");
}

// Undoes Escape in reverse order. With "%25" first, a stored "%253D" would become "%3D" and then
// "=", though the text was "%3D".
std::string Unescape(std::string_view text)
{
    return Text::Replace(Text::Replace(Text::Replace(text, "%3D", "="), "%0A", "\n"), "%25", "%");
}

Table Parse(std::string_view lines)
{
    Table parsed;
    for (const std::string& line : Text::Split(lines, "\n", Text::EmptyPieces::Drop)) {
        // Escaping leaves the divider as the only "=" in a line that Save wrote.
        const auto [key, value] = Text::SplitOnce(line, "=");
        parsed[Unescape(key)] = Unescape(value);
    }
    return parsed;
}

Table& Loaded()
{
    if (loadedFolder != Storage::Folder())
        Reload();
    return table;
}

void Save()
{
    // Without a folder Storage::Write would throw; the change just stays in the table.
    if (Storage::Folder().empty())
        return;

    std::string lines;
    for (const auto& [key, value] : table)
        lines += fmt::format("{}={}\n", Escape(key), Escape(value));
    try {
        Storage::Write(FileName, ChecksumLine::Add(lines));
    } catch (const StorageError& error) {
        Log::Error(fmt::format("The preferences were not saved: {}", error.what()));
    }
}

// The result points into the table, so it holds only until that entry changes or the table is
// reloaded. Asking for "int:" where "float:0.5" is stored finds nothing.
std::optional<std::string_view> Find(std::string_view key, std::string_view tag)
{
    const auto found = Loaded().find(key);
    if (found == table.end() || !found->second.starts_with(tag))
        return std::nullopt;
    return std::string_view(found->second).substr(tag.size());
}

void Set(std::string_view key, std::string_view tag, std::string_view text)
{
    // Spares the disk when nothing changes. A missing key or another type never equals the text,
    // so even an empty first value is stored.
    if (Find(key, tag) == text)
        return;
    table[std::string(key)] = fmt::format("{}{}", tag, text);
    Save();
}

} // namespace

int Int(std::string_view key, int fallback)
{
    return ParseInt(Find(key, IntTag).value_or("")).value_or(fallback);
}

float Float(std::string_view key, float fallback)
{
    return ParseFloat(Find(key, FloatTag).value_or("")).value_or(fallback);
}

std::string String(std::string_view key, std::string_view fallback)
{
    return std::string(Find(key, StringTag).value_or(fallback));
}

bool Has(std::string_view key)
{
    return Loaded().contains(key);
}

void SetInt(std::string_view key, int value)
{
    Set(key, IntTag, fmt::to_string(value));
}

void SetFloat(std::string_view key, float value)
{
    Set(key, FloatTag, fmt::to_string(value));
}

void SetString(std::string_view key, std::string_view value)
{
    Set(key, StringTag, value);
}

void Remove(std::string_view key)
{
    if (Loaded().erase(std::string(key)) > 0)
        Save();
}

void Reload()
{
    // Noted before reading, so that a file that fails is not read again at every access.
    loadedFolder = Storage::Folder();
    // Cleared first, so after a failure every getter gives its fallback rather than values of the
    // former folder.
    table.clear();
    try {
        if (const std::optional<Bytes> file = Storage::Read(FileName))
            table = Parse(ChecksumLine::Check(*file));
    } catch (const std::runtime_error& error) {
        Log::Error(fmt::format("Using the default preferences: {}", error.what()));
    }
}

} // namespace Engine::Preferences

namespace Engine {

std::string SystemLanguage()
{
    // The first variable that is set and not empty wins. The encoding and the modifier are cut
    // off: "ko_KR.UTF-8" gives "ko_KR".
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* locale = std::getenv(variable); locale && *locale)
            return {locale, std::strcspn(locale, ".@")};
    return {};
}

} // namespace Engine
