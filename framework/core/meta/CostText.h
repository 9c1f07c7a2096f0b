#pragma once

#include "engine/base/Handle.h"
#include "framework/core/meta/Cost.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace OrbPackage {

/// A screen's field that shows a price as an icon beside a label. Trophies leave the label alone.
struct CostText {
    static void Describe(Engine::TypeBuilder<CostText>& type);

    void SetCost(const Cost& cost) const;

    Engine::Handle<Engine::Image> typeImage;
    Engine::Handle<Engine::Label> costText;
    bool formatted = false;
};

/// The same in one label, with the icon inline.
struct CostTextMesh {
    static void Describe(Engine::TypeBuilder<CostTextMesh>& type);

    void SetCost(const Cost& cost) const;

    Engine::Handle<Engine::Label> costText;
    bool formatted = false;
};

} // namespace OrbPackage
