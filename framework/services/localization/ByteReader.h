#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace OrbPackage {

/// Reads UTF-8 text as lines, as comma-separated records or as "key = value" entries.
/// In cells and values, a backslash and an n stand for a line feed.
class ByteReader {
public:
    using Dictionary = std::map<std::string, std::string, std::less<>>;

    explicit ByteReader(std::string bytes);
    /// Nothing when the file cannot be read.
    static std::optional<ByteReader> Open(const std::filesystem::path& path);

    bool canRead() const { return _offset < _buffer.size(); }

    /// Nothing at the end. Skipping empty lines skips all control characters.
    std::optional<std::string> ReadLine(bool skipEmptyLines = true);

    /// The cells of the next record, good until the next call; null at the end. A cell in quotation
    /// marks may hold commas, line ends and doubled quotation marks. An empty last cell is dropped.
    const std::vector<std::string>* ReadCSV();
    /// Where the record that ReadCSV gave last begins, counting from 1.
    int RecordLine() const { return _recordLine; }
    /// Whether that record has a quotation mark that is never closed, and so holds the rest of the
    /// text.
    bool IsQuoteLeftOpen() const { return _isQuoteLeftOpen; }

    /// All remaining entries, of which the last with a key holds. "//" starts a comment line.
    Dictionary ReadDictionary();

private:
    std::string ReadQuotedCell(std::string& line, std::size_t& position);
    void CountLinesTo(std::size_t offset);

    std::string _buffer;
    std::size_t _offset = 0;
    std::size_t _lineStart = 0;
    std::vector<std::string> _cells;
    std::size_t _countedTo = 0;
    int _recordLine = 1;
    bool _isQuoteLeftOpen = false;
};

} // namespace OrbPackage
