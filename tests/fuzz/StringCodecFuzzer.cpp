#include "engine/base/Assert.h"
#include "engine/base/Codec.h"
#include "engine/base/Text.h"
#include "framework/services/save/FileManager.h"

namespace StringCompressor = OrbPackage::StringCompressor;

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size)
{
    const std::string input(data, size);
    const std::string text = Engine::Text::Repair(input);
    const std::string compressed = StringCompressor::CompressString(text);
    ENGINE_ASSERT(StringCompressor::DecompressString(compressed) == text);

    // As it is, as the bytes inside the base64, and as the data behind a good count and header.
    const Engine::Bytes header = Engine::Codec::FromBase64("AAEAAB+LCAAAAAAAAAM=");
    for (const std::string& forged :
         {input, Engine::Codec::ToBase64(input), Engine::Codec::ToBase64(header + input)}) {
        try {
            StringCompressor::DecompressString(forged);
        } catch (const Engine::DataError&) {
        }
    }
    return 0;
}
