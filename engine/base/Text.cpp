/*
 * Compares, cuts, joins and recodes UTF-8 text, leaving case and collation to ICU under the root
 * locale unless a Collator names a language. Replace is built from Split and Join. Decode, Length
 * and Repair all rest on PopCodePoint, so they agree on how malformed bytes are counted.
 */
#include "engine/base/Text.h"

#include "engine/base/Assert.h"

#include <memory>

#include <unicode/coll.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

namespace Engine::Text {
namespace {

constexpr std::string_view WhiteSpace = " \t\n\v\f\r";

const icu::Collator& RootCollator()
{
    static const std::unique_ptr<icu::Collator> collator = [] {
        UErrorCode status = U_ZERO_ERROR;
        return std::unique_ptr<icu::Collator>(
            icu::Collator::createInstance(icu::Locale::getRoot(), status));
    }();
    ENGINE_ASSERT(collator);
    return *collator;
}

std::string ToUtf8(const icu::UnicodeString& text)
{
    std::string result;
    text.toUTF8String(result);
    return result;
}

} // namespace

int Collate(std::string_view a, std::string_view b)
{
    UErrorCode status = U_ZERO_ERROR;
    return RootCollator().compareUTF8(a, b, status);
}

struct Collator::Rules {
    std::unique_ptr<icu::Collator> collator;
};

Collator::Collator(std::string_view language) : _rules(std::make_unique<Rules>())
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale = icu::Locale::forLanguageTag(std::string(language), status);
    if (U_SUCCESS(status))
        _rules->collator.reset(icu::Collator::createInstance(locale, status));
    // Covers a tag that fails to parse as well as a collator that fails to open. The null pointer
    // sends Compare to the root order.
    if (U_FAILURE(status))
        _rules->collator.reset();
}

// These are defined here because Rules is incomplete in the header, and unique_ptr needs the whole
// type to delete it.
Collator::~Collator() = default;
Collator::Collator(Collator&&) noexcept = default;
Collator& Collator::operator=(Collator&&) noexcept = default;

int Collator::Compare(std::string_view a, std::string_view b) const
{
    if (!_rules->collator)
        return Collate(a, b);
    UErrorCode status = U_ZERO_ERROR;
    return _rules->collator->compareUTF8(a, b, status);
}

std::string ToUpper(std::string_view text)
{
    // Case mapping works on the whole string and can change its length: "ß" becomes "SS".
    return ToUtf8(icu::UnicodeString::fromUTF8(text).toUpper(icu::Locale::getRoot()));
}

std::string ToLower(std::string_view text)
{
    return ToUtf8(icu::UnicodeString::fromUTF8(text).toLower(icu::Locale::getRoot()));
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    return icu::UnicodeString::fromUTF8(a).foldCase() == icu::UnicodeString::fromUTF8(b).foldCase();
}

std::string_view Trim(std::string_view text)
{
    // In text that is all white space the search gives npos, which min turns into the full size.
    // The second search then gives npos too, and npos + 1 wraps to 0, so the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(WhiteSpace), text.size()));
    return text.substr(0, text.find_last_not_of(WhiteSpace) + 1);
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to)
{
    // An empty `from` yields a single piece, so the text comes back unchanged.
    return Join(Split(text, from), to);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyPieces empty)
{
    std::vector<std::string> pieces;
    while (true) {
        // "a,,b" gives "a", "" and "b", or just "a" and "b" with Drop. Empty text gives one empty
        // piece with Keep and none with Drop.
        const size_t end = separator.empty() ? text.npos : text.find(separator);
        const std::string_view piece = text.substr(0, end);
        if (!piece.empty() || empty == EmptyPieces::Keep)
            pieces.emplace_back(piece);
        if (end == text.npos)
            return pieces;
        text.remove_prefix(end + separator.size());
    }
}

std::pair<std::string_view, std::string_view> SplitOnce(std::string_view text,
                                                        std::string_view separator)
{
    const size_t position = text.find(separator);
    if (position == text.npos)
        return {text, {}};
    return {text.substr(0, position), text.substr(position + separator.size())};
}

std::string Join(std::span<const std::string> pieces, std::string_view separator)
{
    std::string result;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            result += separator;
        result += pieces[i];
    }
    return result;
}

char32_t PopCodePoint(std::string_view& text)
{
    // The macro reads the first byte without a check, which is why the text must not be empty. The
    // cap at the longest sequence also keeps the size within an int.
    const int available = static_cast<int>(std::min<size_t>(text.size(), U8_MAX_LENGTH));
    int used = 0;
    UChar32 codePoint = 0;
    // NOLINTNEXTLINE(bugprone-inc-dec-in-conditions): the increment is inside the library's macro.
    U8_NEXT_OR_FFFD(text.data(), used, available, codePoint);
    // At least one byte is used even when it is malformed, so loops that pop until the text is
    // empty do end.
    text.remove_prefix(used);
    return codePoint;
}

void AppendCodePoint(std::string& text, char32_t codePoint)
{
    // The append macro below checks nothing, so surrogates and values above 0x10FFFF have to be
    // replaced first.
    if (codePoint > UCHAR_MAX_VALUE || U_IS_SURROGATE(codePoint))
        codePoint = ReplacementCharacter;
    char bytes[U8_MAX_LENGTH];
    int count = 0;
    U8_APPEND_UNSAFE(bytes, count, codePoint);
    text.append(bytes, count);
}

std::u32string Decode(std::string_view text)
{
    std::u32string codePoints;
    while (!text.empty())
        codePoints += PopCodePoint(text);
    return codePoints;
}

std::string Encode(std::u32string_view codePoints)
{
    std::string text;
    for (char32_t codePoint : codePoints)
        AppendCodePoint(text, codePoint);
    return text;
}

int Length(std::string_view text)
{
    int length = 0;
    for (; !text.empty(); ++length)
        PopCodePoint(text);
    return length;
}

std::string Repair(std::string_view text)
{
    return Encode(Decode(text));
}

} // namespace Engine::Text
