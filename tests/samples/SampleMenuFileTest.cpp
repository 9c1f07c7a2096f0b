/*
 * Opens the sample file page, changes its record through the button handlers, and checks the save
 * round trip and the limits of the generated values.
 */
#include "framework/RegisterFramework.h"
#include "framework/samples/SampleModels.h"
#include "framework/samples/SampleScreens.h"
#include "framework/services/save/FileManager.h"
#include "tests/support/EngineTest.h"

namespace OrbPackage::Sample {
namespace {

class SampleMenuFileTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        RegisterFramework();
        RegisterSamples();
        // The cache is static and would otherwise carry records from one test into the next.
        FileManager::fileCache.clear();
    }

    SampleMenuFile* SpawnPage() { return Spawn("SampleMenuFile: {}")->Get<SampleMenuFile>(); }
};

TEST_F(SampleMenuFileTest, AFirstRunStartsFromAFreshRecordThatSaveWritesAndANewPageReadsBack)
{
    SampleMenuFile* page = SpawnPage();
    ASSERT_TRUE(page->data);
    EXPECT_EQ(page->data->a, 0);
    page->OnButtonChangeValue();
    // A copy, so the comparison does not depend on the first page's record staying as it was.
    const SampleDataObj written = *page->data;
    page->OnButtonActInternalSave();

    // Without this the new page could be served from memory, and the test would not show that
    // anything was written.
    FileManager::fileCache.clear();
    const SampleMenuFile* again = SpawnPage();
    ASSERT_TRUE(again->data);
    EXPECT_EQ(again->data->a, written.a);
    EXPECT_EQ(again->data->b.Value(), written.b.Value());
    EXPECT_EQ(again->data->str, written.str);
}

TEST_F(SampleMenuFileTest, ChangedValuesStayInRangeAndTheTextIsFifteenLettersOrDigits)
{
    SampleMenuFile* page = SpawnPage();
    for (int i = 0; i < 200; ++i) {
        page->OnButtonChangeValue();
        EXPECT_THAT(page->data->a, ::testing::AllOf(::testing::Ge(0), ::testing::Lt(100)));
        EXPECT_THAT(page->data->b.Value(), ::testing::AllOf(::testing::Ge(0), ::testing::Lt(100)));
        ASSERT_EQ(page->data->str.size(), SampleMenuFile::StringLength);
        for (char c : page->data->str)
            EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << page->data->str;
    }
}

} // namespace
} // namespace OrbPackage::Sample
