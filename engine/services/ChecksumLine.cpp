/*
 * Puts a CRC-32 of the text on a line before it, as eight lower-case hex digits padded with zeros,
 * and compares that line as text when the file is read back.
 */
#include "engine/services/ChecksumLine.h"

#include "engine/base/Text.h"

#include <fmt/format.h>

namespace Engine::ChecksumLine {
namespace {

std::string ChecksumOf(std::string_view lines)
{
    return fmt::format("{:08x}", Codec::Crc32(lines));
}

} // namespace

std::string Add(std::string_view lines)
{
    return fmt::format("{}\n{}", ChecksumOf(lines), lines);
}

std::string_view Check(std::string_view file)
{
    const auto [checksum, lines] = Text::SplitOnce(file, "\n");
    if (checksum != ChecksumOf(lines))
        throw DataError("the file is damaged");
    return lines;
}

} // namespace Engine::ChecksumLine
