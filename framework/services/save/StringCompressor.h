#pragma once

#include <string>
#include <string_view>

/// The short printable form in which stages and rhythm notes are stored: base64 of the text's byte
/// count (32 bits, little-endian) followed by its gzip stream.
namespace OrbPackage::StringCompressor {

/// Far above any stage, and low enough that a forged count cannot exhaust the memory.
inline constexpr int MaxTextBytes = 16 * 1024 * 1024;

std::string CompressString(std::string_view text);
/// The count decides the length: longer content is cut, shorter content is filled with zeros.
/// Throws `Engine::DataError` for any text that is not in this form.
std::string DecompressString(std::string_view compressedText);

} // namespace OrbPackage::StringCompressor
