/*
 * Packs text as base64 of a size header and a gzip stream, and unpacks it by checking that header
 * before inflating.
 */
#include "framework/services/save/StringCompressor.h"

#include "engine/base/Codec.h"
#include "engine/base/Text.h"

namespace OrbPackage::StringCompressor {
namespace {

constexpr size_t CountBytes = 4;

} // namespace

std::string CompressString(std::string_view text)
{
    Engine::Bytes bytes;
    // Lowest byte first: 258 characters give 2, 1, 0, 0.
    for (size_t i = 0; i < CountBytes; ++i)
        bytes += static_cast<char>(text.size() >> (8 * i));
    // Empty text is stored as the four zero bytes alone.
    if (!text.empty())
        bytes += Engine::Codec::Gzip(text);
    return Engine::Codec::ToBase64(bytes);
}

std::string DecompressString(std::string_view compressedText)
{
    const Engine::Bytes bytes = Engine::Codec::FromBase64(compressedText);
    if (bytes.size() < CountBytes)
        throw Engine::DataError("the compressed text has no byte count");

    size_t count = 0;
    // Without the unsigned cast, a byte from 128 up could sign-extend and set all the higher bits.
    for (size_t i = 0; i < CountBytes; ++i)
        count |= size_t{static_cast<std::uint8_t>(bytes[i])} << (8 * i);
    if (count > MaxTextBytes)
        throw Engine::DataError("the compressed text's byte count is out of range");

    const Engine::ByteView stream = Engine::ByteView(bytes).substr(CountBytes);
    const Engine::Bytes content = Engine::Codec::Gunzip(stream, count);
    return Engine::Text::Repair(content).append(count - content.size(), '\0');
}

} // namespace OrbPackage::StringCompressor
