/*
 * Checks that a folder is tested for writing before use, and that a refusal names the folder and
 * carries its cause.
 */
#include "engine/services/Storage.h"

#include "tests/support/TemporaryStorage.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

TEST(Storage, AFolderThatCannotBeWrittenIsRefusedWithItsName)
{
    const Testing::TemporaryStorage storage;
    const Storage::Path file = Storage::PathOf("file");
    Storage::Write("file", "bytes");
    // A device, a plain file and a path below a plain file: none can serve as a folder.
    for (const Storage::Path& folder : {Storage::Path("/dev/null"), file, file / "below"}) {
        SCOPED_TRACE(folder.string());
        try {
            Storage::RequireWritable(folder);
            ADD_FAILURE() << "was accepted";
        } catch (const StorageError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(folder.string() + " cannot be written"));
            EXPECT_TRUE(error.Cause());
        }
    }
    // A folder that does not exist yet is accepted, and the trials leave existing files as they
    // were.
    EXPECT_NO_THROW(Storage::RequireWritable(Storage::Folder() / "new"));
    EXPECT_EQ(Storage::Read("file"), "bytes");
}

} // namespace
} // namespace Engine
