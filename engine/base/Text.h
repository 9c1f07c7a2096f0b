#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// Operations on UTF-8 text. None of them depends on the locale of the process.
namespace Engine::Text {

enum class EmptyPieces { Keep, Drop };

inline constexpr char32_t ReplacementCharacter = 0xFFFD;

/// Dictionary order ("a" before "B" before "c"), as a negative number, zero or a positive number.
int Collate(std::string_view a, std::string_view b);
inline bool CollatesBefore(std::string_view a, std::string_view b)
{
    return Collate(a, b) < 0;
}

/// Dictionary order in one language, named as "ko" or "en-GB". An unknown language sorts as the
/// root order does.
class Collator {
public:
    explicit Collator(std::string_view language);
    ~Collator();
    Collator(Collator&&) noexcept;
    Collator& operator=(Collator&&) noexcept;

    int Compare(std::string_view a, std::string_view b) const;
    bool Before(std::string_view a, std::string_view b) const { return Compare(a, b) < 0; }

private:
    struct Rules;
    std::unique_ptr<Rules> _rules;
};

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

inline bool Contains(std::string_view text, std::string_view part)
{
    return text.find(part) != text.npos;
}

/// Without ASCII white space at either end. The result points into `text`.
std::string_view Trim(std::string_view text);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               EmptyPieces empty = EmptyPieces::Keep);
/// What stands before and after the first separator; without one, the whole text and nothing.
std::pair<std::string_view, std::string_view> SplitOnce(std::string_view text,
                                                        std::string_view separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);

/// Takes the first code point off a text that is not empty. Malformed bytes read as U+FFFD.
char32_t PopCodePoint(std::string_view& text);
void AppendCodePoint(std::string& text, char32_t codePoint);
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view codePoints);
/// The number of code points.
int Length(std::string_view text);
/// The text with U+FFFD in place of every malformed sequence.
std::string Repair(std::string_view text);

} // namespace Engine::Text
