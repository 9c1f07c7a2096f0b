#pragma once

#include "framework/core/data/Pref.h"

#include <string>

namespace OrbPackage::Climbing {

/// The player's settings, which are kept on the device apart from the player record.
class PrefStandard final : public Pref<PrefStandard> {
public:
    static void Describe(Engine::TypeBuilder<PrefStandard>& type);

    void LoadPref() override;
    void SavePref() override;
    void ResetPref() override;

    // Authored defaults. The language's default is the device's, whatever `languageDef` says.
    float volumeMasterDef = 1;
    float volumeBGMDef = 1;
    float volumeEffectDef = 1;
    std::string languageDef;
    int handSideDef = 0;
    float syncDef = 0;

    // From 0 to 1.
    float volumeMaster = 1;
    float volumeBGM = 1;
    float volumeEffect = 1;
    std::string language;
    /// 0 puts the climb button on the left and the switch button on the right; else the reverse.
    int handSide = 0;
    /// Seconds added to the music's time when a tap is judged.
    float sync = 0;
};

} // namespace OrbPackage::Climbing
