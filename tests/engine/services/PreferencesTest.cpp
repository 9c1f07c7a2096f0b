/*
 * Checks that preferences come back from storage with their types, that a damaged file yields
 * defaults and that a failed write spares the stored values. Reload drops what is in memory, so
 * the expectations after it speak of the file.
 */
#include "engine/services/Preferences.h"

#include "tests/support/TemporaryStorage.h"

namespace Engine {
namespace {

using Testing::TemporaryStorage;

TEST(Preferences, SurviveARestartWithTheirTypes)
{
    TemporaryStorage storage;
    Preferences::SetInt("Login", -2);
    Preferences::SetFloat("volume", 0.1f);
    // The key contains the separator and a line break, and the value a literal "%0A" that must not
    // come back as a line break.
    Preferences::SetString("odd=key\n", "%0A=\n한글");
    Preferences::SetInt("gone", 1);
    Preferences::Remove("gone");

    Preferences::Reload();
    EXPECT_EQ(Preferences::Int("Login"), -2);
    EXPECT_EQ(Preferences::Float("volume"), 0.1f);
    EXPECT_EQ(Preferences::String("odd=key\n"), "%0A=\n한글");
    EXPECT_EQ(Preferences::String("Login", "other type"), "other type");
    EXPECT_FALSE(Preferences::Has("gone"));
}

TEST(Preferences, ADamagedFileGivesTheDefaults)
{
    TemporaryStorage storage;
    Preferences::SetInt("sync", 12);
    const Bytes good = *Storage::Read("preferences.txt");

    for (size_t i = 0; i < good.size(); ++i) {
        Bytes flipped = good;
        // Turning the last bit of the digit 2 gives a readable 13, so parsing alone would not
        // notice the damage. The other variant cuts the file at each length, from empty on.
        flipped[i] ^= 1;
        for (const Bytes& damaged : {flipped, good.substr(0, i)}) {
            Storage::Write("preferences.txt", damaged);
            Preferences::Reload();
            EXPECT_EQ(Preferences::Int("sync", 7), 7) << damaged;
        }
    }
}

TEST(Preferences, AnInterruptedWriteKeepsTheEarlierValues)
{
    TemporaryStorage storage;
    Preferences::SetInt("sync", 1);
    storage.FailAfter(0, TemporaryStorage::Fault::ShortWrite);
    Preferences::SetInt("sync", 2);
    // The new value holds in memory although it could not be stored.
    EXPECT_EQ(Preferences::Int("sync"), 2);

    storage.StopFailing();
    Preferences::Reload();
    EXPECT_EQ(Preferences::Int("sync"), 1);
}

} // namespace
} // namespace Engine
