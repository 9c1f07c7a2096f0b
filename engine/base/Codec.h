#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

/// Raw bytes. They share the type of text, so that files, codecs and content need no conversions.
using Bytes = std::string;
using ByteView = std::string_view;

/// Bytes or text that are not in the form that their reader expects.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Standard encodings of bytes. Every decoder throws `DataError` for input that is not its own.
namespace Codec {

/// The standard alphabet, padded, on one line.
std::string ToBase64(ByteView bytes);
/// White space is ignored.
Bytes FromBase64(std::string_view text);

/// One gzip member at the default level, without a name or a time stamp.
Bytes Gzip(ByteView bytes);
/// Stops after `maxSize` bytes or where the input ends; memory grows only with real output.
Bytes Gunzip(ByteView bytes, size_t maxSize);
std::uint32_t Crc32(ByteView bytes);
constexpr size_t Sha256Size = 32;
/// The SHA-256 digest, which tells any change of the bytes, and not only a few flipped bits.
Bytes Sha256(ByteView bytes);

/// DES in CBC mode with PKCS#7 padding: obfuscation, not protection. Key and vector are 8 bytes.
Bytes EncryptDes(ByteView bytes, ByteView key, ByteView initialVector);
Bytes DecryptDes(ByteView bytes, ByteView key, ByteView initialVector);

} // namespace Codec
} // namespace Engine
