/*
 * Wraps zlib and mbedtls behind functions that take a view of bytes and return new ones. Input
 * that cannot be decoded ends in a DataError, while a zlib stream that fails to start is an
 * assertion. Both DES functions share RunDes, which works on whole blocks; the padding is added
 * before it and checked and removed after it.
 */
#include "engine/base/Codec.h"

#include "engine/base/Assert.h"

#include <memory>

#include <mbedtls/base64.h>
#include <mbedtls/des.h>
#include <mbedtls/sha256.h>
#define ZLIB_CONST
#include <zlib.h>

namespace Engine::Codec {
namespace {

// For zlib, 15 asks for the largest window, and 16 more for a gzip header and trailer in place of
// zlib's own.
constexpr int GzipWindowBits = 31;
constexpr int GzipMemoryLevel = 8;
constexpr size_t InflateChunkSize = 16 * 1024;
constexpr size_t DesBlockSize = 8;

const unsigned char* Source(ByteView bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Destination(Bytes& bytes)
{
    return reinterpret_cast<unsigned char*>(bytes.data());
}

Bytes RunDes(int direction, ByteView blocks, ByteView key, ByteView initialVector)
{
    if (key.size() != DesBlockSize || initialVector.size() != DesBlockSize)
        throw DataError("a DES key and its vector must be 8 bytes each");

    const auto setKey =
        direction == MBEDTLS_DES_ENCRYPT ? mbedtls_des_setkey_enc : mbedtls_des_setkey_dec;
    // A copy, because mbedtls overwrites the vector with the last cipher block as it goes.
    Bytes chain(initialVector);
    Bytes result(blocks.size(), '\0');
    mbedtls_des_context context;
    mbedtls_des_init(&context);
    // Both calls return 0 on success, and the second runs only if the key was set.
    const bool failed =
        setKey(&context, Source(key)) ||
        mbedtls_des_crypt_cbc(&context, direction, blocks.size(), Destination(chain),
                              Source(blocks), Destination(result));
    // Freed before the throw below, so that the context is cleaned up on either path.
    mbedtls_des_free(&context);
    if (failed)
        throw DataError("the cipher text is not a whole number of blocks");
    return result;
}

} // namespace

std::string ToBase64(ByteView bytes)
{
    // Four symbols for every three bytes begun, and one more place for the zero that mbedtls
    // writes at the end. Four bytes need 8 symbols and so 9 places; the resize below drops the
    // zero.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    size_t size = 0;
    mbedtls_base64_encode(Destination(text), text.size(), &size, Source(bytes), bytes.size());
    text.resize(size);
    return text;
}

Bytes FromBase64(std::string_view text)
{
    std::string symbols(text);
    std::erase_if(symbols,
                  [](char symbol) { return ByteView(" \t\r\n").find(symbol) != ByteView::npos; });

    // Decoded bytes are never more than the symbols, so this is room enough; the real size is set
    // afterwards.
    Bytes bytes(symbols.size(), '\0');
    size_t size = 0;
    if (symbols.size() % 4 != 0 || mbedtls_base64_decode(Destination(bytes), bytes.size(), &size,
                                                         Source(symbols), symbols.size()) != 0)
        throw DataError("the text is not base64");
    bytes.resize(size);
    return bytes;
}

Bytes Gzip(ByteView bytes)
{
    z_stream stream{.next_in = Source(bytes), .avail_in = static_cast<uInt>(bytes.size())};
    const int started = deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindowBits,
                                     GzipMemoryLevel, Z_DEFAULT_STRATEGY);
    ENGINE_ASSERT(started == Z_OK);
    const std::unique_ptr<z_stream, decltype(&deflateEnd)> closer(&stream, deflateEnd);

    // deflateBound gives the worst case for this stream, so a single call with Z_FINISH must reach
    // the end, as asserted below.
    Bytes result(deflateBound(&stream, bytes.size()), '\0');
    stream.next_out = Destination(result);
    stream.avail_out = static_cast<uInt>(result.size());
    const int finished = deflate(&stream, Z_FINISH);
    ENGINE_ASSERT(finished == Z_STREAM_END);
    result.resize(stream.total_out);
    return result;
}

Bytes Gunzip(ByteView bytes, size_t maxSize)
{
    z_stream stream{.next_in = Source(bytes), .avail_in = static_cast<uInt>(bytes.size())};
    const int started = inflateInit2(&stream, GzipWindowBits);
    ENGINE_ASSERT(started == Z_OK);
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> closer(&stream, inflateEnd);

    Bytes result;
    int status = Z_OK;
    // The output grows chunk by chunk up to the limit: with a maxSize of 40000 it is offered
    // 16384, 32768 and then 40000 bytes. A maxSize of 0 reads nothing and returns no bytes.
    while (status == Z_OK && result.size() < maxSize) {
        const size_t filled = result.size();
        result.resize(std::min(filled + InflateChunkSize, maxSize));
        stream.next_out = Destination(result) + filled;
        stream.avail_out = static_cast<uInt>(result.size() - filled);
        status = inflate(&stream, Z_NO_FLUSH);
        // Cuts off the unfilled part, so that the next round goes on right behind the last real
        // byte.
        result.resize(stream.total_out);
    }
    // Z_BUF_ERROR means that no progress was possible, as when the input is cut short; what was
    // unpacked until then is still returned.
    if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR)
        throw DataError("the data is not a gzip stream");
    return result;
}

std::uint32_t Crc32(ByteView bytes)
{
    return static_cast<std::uint32_t>(crc32_z(0, Source(bytes), bytes.size()));
}

Bytes Sha256(ByteView bytes)
{
    constexpr int NotTheShortForm = 0;
    Bytes digest(Sha256Size, '\0');
    mbedtls_sha256_ret(Source(bytes), bytes.size(), Destination(digest), NotTheShortForm);
    return digest;
}

Bytes EncryptDes(ByteView bytes, ByteView key, ByteView initialVector)
{
    // Always 1 to 8 bytes, each holding their count: 13 bytes get three 3s, and 8 bytes get a
    // whole block of 8s. Decryption can thus always read the count from the last byte.
    const size_t padding = DesBlockSize - bytes.size() % DesBlockSize;
    Bytes padded(bytes);
    padded.append(padding, static_cast<char>(padding));
    return RunDes(MBEDTLS_DES_ENCRYPT, padded, key, initialVector);
}

Bytes DecryptDes(ByteView bytes, ByteView key, ByteView initialVector)
{
    Bytes result = RunDes(MBEDTLS_DES_DECRYPT, bytes, key, initialVector);
    const size_t padding = result.empty() ? 0 : static_cast<unsigned char>(result.back());
    // The tests run in this order so that an empty result, which has no last byte, stops at the
    // first one.
    if (padding == 0 || padding > DesBlockSize || !result.ends_with(Bytes(padding, result.back())))
        throw DataError("the cipher text is damaged, or has another key");
    result.resize(result.size() - padding);
    return result;
}

} // namespace Engine::Codec
