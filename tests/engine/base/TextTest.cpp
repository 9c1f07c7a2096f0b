/*
 * Checks collation, splitting, trimming and the repair of malformed UTF-8.
 */
#include "engine/base/Text.h"

namespace Engine {
namespace {

using testing::ElementsAre;

TEST(Text, CollatesAsADictionaryDoes)
{
    // Digits compare one by one, so "a10" precedes "a2". Comparing bytes would put "é" after "f".
    std::vector<std::string> words = {"f", "B", "é", "a2", "a10"};
    std::ranges::sort(words, Text::CollatesBefore);
    EXPECT_THAT(words, ElementsAre("a10", "a2", "B", "é", "f"));
    EXPECT_EQ(Text::ToUpper("été"), "ÉTÉ");
}

TEST(Text, SplitsAndTrims)
{
    EXPECT_THAT(Text::Split(",a,,b,", ","), ElementsAre("", "a", "", "b", ""));
    EXPECT_THAT(Text::Split(",a,,b,", ",", Text::EmptyPieces::Drop), ElementsAre("a", "b"));
    EXPECT_EQ(Text::Trim(" a b\r\n"), "a b");
    EXPECT_EQ(Text::Trim("  "), "");
}

TEST(Text, MalformedBytesBecomeReplacementCharacters)
{
    // The last two bytes start a four-byte sequence that is cut off; together they give one
    // replacement character.
    EXPECT_EQ(Text::Decode("a한\xF0\x9F"), U"a한\uFFFD");
    EXPECT_EQ(Text::Repair("\xFF😀"), "\uFFFD😀");
}

} // namespace
} // namespace Engine
