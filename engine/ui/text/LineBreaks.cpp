/*
 * Decides between which characters a line may be broken. ICU's line rules give the candidates, and
 * two local rules then take away those inside Korean words and katakana runs. The iterator is
 * shared and given new text at each call, so calls must not overlap.
 */
#include "engine/ui/text/LineBreaks.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>

namespace Engine {
namespace {

icu::BreakIterator& Breaker()
{
    static const std::unique_ptr<icu::BreakIterator> breaker = [] {
        UErrorCode error = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(
            icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), error));
        if (U_FAILURE(error))
            throw std::runtime_error(fmt::format("No line-break rules: {}", u_errorName(error)));
        return made;
    }();
    return *breaker;
}

// The test is not symmetric: a bracket stays with the syllable after it, while a bracket after a
// syllable is left to ICU.
bool IsInsideKoreanWord(UChar32 before, UChar32 after)
{
    const auto isHangul = [](UChar32 c) { return ublock_getCode(c) == UBLOCK_HANGUL_SYLLABLES; };
    return (isHangul(before) && u_isalnum(after)) || (isHangul(after) && u_isgraph(before));
}

/// Japanese may break between any two kana, but a name in katakana reads badly when it is split.
/// The middle dot between its words still lets it break.
bool IsInsideKatakanaWord(UChar32 before, UChar32 after)
{
    constexpr UChar32 MiddleDot = 0x30FB;
    const auto isKatakana = [](UChar32 c) {
        const UBlockCode block = ublock_getCode(c);
        return c != MiddleDot &&
               (block == UBLOCK_KATAKANA || block == UBLOCK_KATAKANA_PHONETIC_EXTENSIONS);
    };
    return isKatakana(before) && isKatakana(after);
}

} // namespace

std::vector<bool> FindLineBreaks(std::u32string_view text)
{
    const auto* characters = reinterpret_cast<const UChar32*>(text.data());
    const auto utf16 = icu::UnicodeString::fromUTF32(characters, static_cast<int>(text.size()));
    icu::BreakIterator& breaker = Breaker();
    // The iterator reads this string in place, so it has to live until the loop is done.
    breaker.setText(utf16);

    // The first entry stays false, and an empty text gives an empty result.
    std::vector<bool> breaks(text.size());
    int offset = 0;
    for (std::size_t i = 1; i < text.size(); ++i) {
        // ICU counts UTF-16 units, and a character above U+FFFF takes two: after a letter and an
        // emoji the offset is 3, not 2.
        offset += U16_LENGTH(characters[i - 1]);
        breaks[i] = breaker.isBoundary(offset) &&
                    !IsInsideKoreanWord(characters[i - 1], characters[i]) &&
                    !IsInsideKatakanaWord(characters[i - 1], characters[i]);
    }
    return breaks;
}

} // namespace Engine
