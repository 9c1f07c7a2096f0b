/*
 * Loads, stores and resets the settings, each under its own key. Loading takes the default for a
 * key that has no stored value. A changed member reaches the device only through SavePref, which
 * writes all six at once.
 */
#include "game/model/player/PrefStandard.h"

#include "engine/content/TypeBuilder.h"
#include "engine/services/Preferences.h"

namespace OrbPackage::Climbing {

namespace Preferences = Engine::Preferences;

void PrefStandard::Describe(Engine::TypeBuilder<PrefStandard>& type)
{
    type.Field("volumeMasterDef", &PrefStandard::volumeMasterDef);
    type.Field("volumeBGMDef", &PrefStandard::volumeBGMDef);
    type.Field("volumeEffectDef", &PrefStandard::volumeEffectDef);
    type.Field("languageDef", &PrefStandard::languageDef);
    type.Field("handSideDef", &PrefStandard::handSideDef);
    type.Field("syncDef", &PrefStandard::syncDef);
    type.State("volumeMaster", &PrefStandard::volumeMaster);
    type.State("volumeBGM", &PrefStandard::volumeBGM);
    type.State("volumeEffect", &PrefStandard::volumeEffect);
    type.State("language", &PrefStandard::language);
    type.State("handSide", &PrefStandard::handSide);
    type.State("sync", &PrefStandard::sync);
}

void PrefStandard::LoadPref()
{
    // Each key must match the one in SavePref, or the stored value is missed and the default is
    // used.
    volumeMaster = Preferences::Float("volumeMaster", volumeMasterDef);
    volumeBGM = Preferences::Float("volumeBGM", volumeBGMDef);
    volumeEffect = Preferences::Float("volumeEffect", volumeEffectDef);
    language = Preferences::String("language", GetDefaultLanguage());
    handSide = Preferences::Int("handSide", handSideDef);
    sync = Preferences::Float("sync", syncDef);
}

void PrefStandard::SavePref()
{
    Preferences::SetFloat("volumeMaster", volumeMaster);
    Preferences::SetFloat("volumeBGM", volumeBGM);
    Preferences::SetFloat("volumeEffect", volumeEffect);
    // Saving any setting stores the language too, so a later change of the default language has no
    // effect until ResetPref.
    Preferences::SetString("language", language);
    Preferences::SetInt("handSide", handSide);
    Preferences::SetFloat("sync", sync);
}

void PrefStandard::ResetPref()
{
    volumeMaster = volumeMasterDef;
    volumeBGM = volumeBGMDef;
    volumeEffect = volumeEffectDef;
    language = GetDefaultLanguage();
    handSide = handSideDef;
    sync = syncDef;
    // Without this save, the next LoadPref would bring the old values back.
    SavePref();
}

} // namespace OrbPackage::Climbing
