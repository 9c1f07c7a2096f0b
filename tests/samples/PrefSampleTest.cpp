/*
 * Changes, saves, resets and reloads the sample preferences, starting from defaults that SetUp
 * writes as an asset, and checks that the game's own settings under similar keys are untouched.
 */
#include "engine/content/Content.h"
#include "engine/content/TypeBuilder.h"
#include "engine/services/Preferences.h"
#include "framework/samples/SampleModels.h"
#include "framework/samples/SampleScreens.h"
#include "tests/support/EngineTest.h"

namespace OrbPackage::Sample {
namespace {

namespace Preferences = Engine::Preferences;

class PrefSampleTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        RegisterSamples();
        WriteContent("Pref/PrefSample.yaml", R"(asset: PrefSample
sampleVolumeMasterDef: 1
sampleVolumeBGMDef: 0.7
sampleVolumeEffectDef: 0.9
sampleLanguageDef: english
)");
        pref = Engine::Content::Load<PrefSample>("Pref/PrefSample");
        // A fatal failure here keeps the test body from running with a null pref.
        ASSERT_TRUE(pref);
    }

    PrefSample* pref = nullptr;
};

TEST_F(PrefSampleTest, ResettingGivesTheDefaultsBackAndLeavesTheGamesSettingsAlone)
{
    Preferences::SetFloat("volumeBGM", 0.25f);
    Preferences::SetString("language", "korean");
    pref->LoadPref();
    pref->sameplVolumeBGM = 0.1f;
    pref->sampleLanguage = "korean";
    pref->SavePref();
    // Saved values carry the prefix "sample.", which keeps them apart from the game's "volumeBGM".
    EXPECT_FLOAT_EQ(Preferences::Float("sample.volumeBGM"), 0.1f);

    pref->ResetPref();
    // Changed only in memory, so that the 0.7 below must come from LoadPref and not from a value
    // ResetPref left in the field.
    pref->sameplVolumeBGM = 0.5f;
    pref->LoadPref();
    EXPECT_FLOAT_EQ(pref->sampleVolumeMaster, 1);
    EXPECT_FLOAT_EQ(pref->sameplVolumeBGM, 0.7f);
    EXPECT_FLOAT_EQ(pref->sampleVolumeEffect, 0.9f);
    EXPECT_EQ(pref->sampleLanguage, "english");
    EXPECT_FLOAT_EQ(Preferences::Float("volumeBGM"), 0.25f);
    EXPECT_EQ(Preferences::String("language"), "korean");
}

} // namespace
} // namespace OrbPackage::Sample
