#pragma once

#include "engine/ui/Image.h"

namespace OrbPackage {

/// Shows one of several sprites in an image, or none for a number outside them.
struct ImageSelect {
    static void Describe(Engine::TypeBuilder<ImageSelect>& type);

    void Select(int num) const;

    Engine::Handle<Engine::Image> targetImg;
    bool setNative = false;
    std::vector<Engine::Handle<Engine::Sprite>> srcImg;
};

} // namespace OrbPackage
