/*
 * Compares the text compressor with fixed compressed strings in both directions, then feeds the
 * decompressor counts that disagree with their data and input that it must refuse.
 */
#include "framework/services/save/FileManager.h"

#include "engine/base/Codec.h"

namespace OrbPackage::StringCompressor {
namespace {

TEST(StringCompressor, IsExactToTheByte)
{
    const std::pair<std::string, std::string> pairs[] = {
        {"abc", "AwAAAB+LCAAAAAAAAANLTEoGAMJBJDUDAAAA"}, {"", "AAAAAA=="}};
    for (const auto& [text, compressed] : pairs) {
        EXPECT_EQ(CompressString(text), compressed);
        EXPECT_EQ(DecompressString(compressed), text);
    }
    const std::string longText = std::string(70'000, 'a') + "등반";
    EXPECT_EQ(DecompressString(CompressString(longText)), longText);
}

TEST(StringCompressor, TheCountDecidesTheLengthWithinReason)
{
    // Differs from the text for "abc" only in its opening characters, yet gives two characters.
    EXPECT_EQ(DecompressString("AgAAAB+LCAAAAAAAAANLTEoGAMJBJDUDAAAA"), "ab");
    // The missing fourth character comes out as a zero byte; the explicit length 4 keeps it in the
    // expected string.
    EXPECT_EQ(DecompressString("BAAAAB+LCAAAAAAAAANLTEoGAMJBJDUDAAAA"), std::string("abc\0", 4));
    for (const char* bad : {"", "AAA=", "not base64!", "/////w==", "////fw==", "AwAAAGFiY2Rl"})
        EXPECT_THROW(DecompressString(bad), Engine::DataError) << bad;
}

} // namespace
} // namespace OrbPackage::StringCompressor
