/*
 * Checks DES against a fixed ciphertext and gzip by a round trip, with damaged input expected to
 * throw DataError.
 */
#include "engine/base/Codec.h"

namespace Engine {
namespace {

TEST(Codec, DesMatchesAKnownAnswerAndRefusesDamage)
{
    const Bytes cipher = Codec::FromBase64("Fzh4yOZVggLTAtQPBfbcsw==");
    EXPECT_EQ(Codec::EncryptDes("Crimp save", "12345678", "abcdefgh"), cipher);
    EXPECT_EQ(Codec::DecryptDes(cipher, "12345678", "abcdefgh"), "Crimp save");
    // Ten characters pad to two 8-byte blocks. Size 8 loses the padding, 15 splits a block.
    for (size_t size : {0, 8, 15})
        EXPECT_THROW(Codec::DecryptDes(cipher.substr(0, size), "12345678", "abcdefgh"), DataError);
}

TEST(Codec, GunzipStopsAtItsLimit)
{
    const Bytes large(100'000, 'x');
    EXPECT_EQ(Codec::Gunzip(Codec::Gzip(large), 1'000'000), large);
    // Reaching the limit cuts the output without an error.
    EXPECT_EQ(Codec::Gunzip(Codec::Gzip(large), 3), "xxx");
    EXPECT_THROW(Codec::Gunzip("not gzip", 10), DataError);
}

} // namespace
} // namespace Engine
