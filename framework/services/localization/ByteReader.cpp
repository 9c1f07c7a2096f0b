/*
 * Walks once through a text held in memory, with `_offset` marking the next unread byte. ReadLine
 * is the base: ReadCSV and ReadDictionary both take their lines from it, and a quoted cell pulls
 * in further lines when it runs past the end of its own. The methods therefore share one position,
 * and mixing them continues where the last one stopped.
 */
#include "framework/services/localization/ByteReader.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/services/FileSystem.h"

namespace OrbPackage {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// Turns the two characters backslash and n, as typed in a table, into one real line feed.
std::string WithLineFeeds(std::string_view text)
{
    return Engine::Text::Replace(text, "\\n", "\n");
}

} // namespace

ByteReader::ByteReader(std::string bytes)
    : _buffer(std::move(bytes)),
      _offset(_buffer.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0)
{}

std::optional<ByteReader> ByteReader::Open(const std::filesystem::path& path)
{
    try {
        // A read that yields nothing is passed on without a log entry; only a storage error is
        // logged. The caller sees the same empty result for both.
        if (std::optional<Engine::Bytes> bytes = Engine::FileSystem().Read(path))
            return ByteReader(std::move(*bytes));
    } catch (const Engine::StorageError& error) {
        Engine::Log::Error(error.what());
    }
    return std::nullopt;
}

std::optional<std::string> ByteReader::ReadLine(bool skipEmptyLines)
{
    // Besides line ends this drops tabs and other control characters at the start of a line. The
    // cast matters where char is signed: bytes of multi-byte UTF-8 characters would be negative
    // there and be skipped too.
    while (skipEmptyLines && canRead() && static_cast<unsigned char>(_buffer[_offset]) < ' ')
        ++_offset;
    if (!canRead())
        return std::nullopt;
    const std::size_t end = std::min(_buffer.find_first_of("\r\n", _offset), _buffer.size());
    // When no line end follows, `end` is the buffer's size and `_offset` lands one past it, so
    // tests for the end must compare with less-than, as canRead does.
    _lineStart = std::exchange(_offset, end + 1);
    return Engine::Text::Repair(std::string_view(_buffer).substr(_lineStart, end - _lineStart));
}

const std::vector<std::string>* ByteReader::ReadCSV()
{
    std::optional<std::string> line = ReadLine();
    if (!line)
        return nullptr;
    CountLinesTo(_lineStart);
    _isQuoteLeftOpen = false;
    _cells.clear();
    // Each round leaves `position` on the comma and the increment steps over it. So "a,,b" gives
    // "a", an empty cell and "b", while "a," ends the loop after "a".
    for (std::size_t position = 0; position < line->size(); ++position) {
        std::string cell = (*line)[position] == '"' ? ReadQuotedCell(*line, position) : "";
        const std::size_t end = std::min(line->find(',', position), line->size());
        // Text between a closing quotation mark and the next comma still belongs to the cell.
        cell.append(*line, position, end - position);
        _cells.push_back(WithLineFeeds(cell));
        position = end;
    }
    return &_cells;
}

/// Moves `line` and `position` from the opening quotation mark to just after the closing one.
std::string ByteReader::ReadQuotedCell(std::string& line, std::size_t& position)
{
    std::string cell;
    ++position;
    while (true) {
        const std::size_t mark = line.find('"', position);
        // Without a further mark the count is huge, and append cuts it at the end of the line.
        cell.append(line, position, mark - position);
        if (mark == line.npos) {
            const std::optional<std::string> next = ReadLine(false);
            line = next.value_or("");
            position = 0;
            if (!next) {
                _isQuoteLeftOpen = true;
                return cell;
            }
            // Reading one past the last character is allowed, as a std::string ends in a null
            // character. A doubled mark stands for one, so "a""b" in quotation marks becomes a"b.
            cell += '\n';
        } else if (line[mark + 1] == '"') {
            cell += '"';
            position = mark + 2;
        } else {
            position = mark + 1;
            return cell;
        }
    }
}

/// A line ends with a line feed, a carriage return, or both in that order.
void ByteReader::CountLinesTo(std::size_t offset)
{
    for (; _countedTo < offset; ++_countedTo) {
        // The carriage return of a pair is passed over and its line feed counted, so the pair
        // makes one line. `_countedTo` is kept between calls, so no byte is counted twice.
        const char byte = _buffer[_countedTo];
        if (byte == '\n' || (byte == '\r' && _buffer[_countedTo + 1] != '\n'))
            ++_recordLine;
    }
}

ByteReader::Dictionary ByteReader::ReadDictionary()
{
    Dictionary entries;
    while (const std::optional<std::string> line = ReadLine()) {
        // Only a "//" at the very start of the line makes it a comment; further in, it is part of
        // the entry.
        const auto [key, value] = Engine::Text::SplitOnce(*line, "=");
        if (!line->starts_with("//") && !key.empty() && !value.empty())
            entries[std::string(Engine::Text::Trim(key))] =
                WithLineFeeds(Engine::Text::Trim(value));
    }
    return entries;
}

} // namespace OrbPackage
