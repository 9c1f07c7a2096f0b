/*
 * Reads arbitrary bytes first as table rows, then as a dictionary; no exception is tolerated.
 */
#include "framework/services/localization/ByteReader.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size)
{
    OrbPackage::ByteReader table({data, size});
    while (table.ReadCSV()) {
    }
    // A fresh reader, because the loop has used up the first.
    OrbPackage::ByteReader({data, size}).ReadDictionary();
    return 0;
}
