/*
 * Shows or hides an object according to whether PrefLinks holds an address for its page.
 */
#include "game/screens/play/options/NeedsLink.h"

#include "engine/content/TypeBuilder.h"
#include "game/screens/PrefLinks.h"

namespace OrbPackage::Climbing {

void NeedsLink::Describe(Engine::TypeBuilder<NeedsLink>& type)
{
    type.Shorthand("_page");
    type.Field("_page", &NeedsLink::_page);
}

void NeedsLink::OnEnabled()
{
    // Decided on enabling only; an address filled in later does not bring the object back by
    // itself.
    Owner().SetActive(!Address().empty());
}

const std::string& NeedsLink::Address() const
{
    const PrefLinks& links = *PrefLinks::Instance();
    switch (_page) {
    case Page::Store:
        return links.storePage;
    case Page::Privacy:
        return links.privacyPage;
    case Page::Developer:
        return links.developerPage;
    // Covers SiblingGame and gives every path a reference to return.
    default:
        return links.siblingGamePage;
    }
}

} // namespace OrbPackage::Climbing
