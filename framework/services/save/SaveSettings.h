#pragma once

#include "framework/core/data/Pref.h"

namespace OrbPackage {

/// How save files are written. Changing a key makes every existing save unreadable.
class SaveSettings final : public Pref<SaveSettings> {
public:
    static void Describe(Engine::TypeBuilder<SaveSettings>& type);

    /// The authored settings, or the defaults for a tool that has loaded none.
    static const SaveSettings& Current();

    std::string FindContentProblem() const override;

    /// The cipher's key and initialisation vector. They ship with the game, so they only keep a
    /// save from being edited by accident.
    std::string encryptKey1 = "Tb8!rK3e";
    std::string encryptKey2 = "Hx4$mW9u";
    /// What a stream names as the home of our classes. Readers ignore it.
    std::string libraryName = "Crimp, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
};

} // namespace OrbPackage
