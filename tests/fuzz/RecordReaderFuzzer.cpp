#include "framework/services/save/NrbfFormat.h"
#include "tests/framework/services/save/SampleRecord.h"

namespace Nrbf = OrbPackage::Nrbf;

extern "C" std::size_t LLVMFuzzerMutate(char* data, std::size_t size, std::size_t maxSize);

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Sample::Record::Register();
    return 0;
}

/// Now and then starts again from a good stream, so that no corpus has to be kept.
extern "C" std::size_t LLVMFuzzerCustomMutator(char* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed)
{
    static const Engine::Bytes good =
        Nrbf::Write(OrbPackage::FileData(Sample::Record::Make(1)), "Crimp");
    if (seed % 64 == 0)
        size = good.copy(data, maxSize);
    return LLVMFuzzerMutate(data, size, maxSize);
}

/// Whatever is accepted must also be fit to be saved again.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size)
{
    try {
        Nrbf::Write(*Nrbf::Read({data, size}), "Crimp");
    } catch (const Engine::DataError&) {
    }
    return 0;
}
