#pragma once

#include "engine/content/Enum.h"
#include "engine/scene/Component.h"

namespace OrbPackage::Climbing {

/// `NeedsLink: Privacy` hides its object while PrefLinks has no address for that page.
class NeedsLink final : public Engine::Component {
public:
    enum class Page { Store, Privacy, Developer, SiblingGame };

    static void Describe(Engine::TypeBuilder<NeedsLink>& type);

private:
    void OnEnabled() override;

    const std::string& Address() const;

    Page _page = Page::Store;
};
ENGINE_ENUM(NeedsLink::Page, Store, Privacy, Developer, SiblingGame)

} // namespace OrbPackage::Climbing
