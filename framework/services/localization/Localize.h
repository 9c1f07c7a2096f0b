#pragma once

#include "framework/services/localization/LocalizedComponent.h"

// The components that put texts from the table into their object's label.

namespace OrbPackage {

/// Shows one text: `Localize: ok`. An empty key or text changes nothing.
class Localize final : public LocalizedComponent {
public:
    static void Describe(Engine::TypeBuilder<Localize>& type);
    void OnLocalize() override;

    std::string key;
    bool toUpper = false;
};

/// Shows a text as the {0} of a fixed pattern. Without a key, the label's own text is the key.
class LocalizeFormat final : public LocalizedComponent {
public:
    static void Describe(Engine::TypeBuilder<LocalizeFormat>& type);
    void OnLocalize() override;

    std::string key;
    std::string formatString;
};

/// Shows a text that is a pattern, with a fixed {0}. Without a key, the label's text is the key.
class LocalizeFormatInverse final : public LocalizedComponent {
public:
    static void Describe(Engine::TypeBuilder<LocalizeFormatInverse>& type);
    void OnLocalize() override;

    std::string key;
    std::string argString;
};

/// Shows several texts with `linkString` between them.
class LocalizeLink final : public LocalizedComponent {
public:
    static void Describe(Engine::TypeBuilder<LocalizeLink>& type);
    void OnLocalize() override;

    std::vector<std::string> key;
    std::string linkString;
    bool toUpper = false;
};

} // namespace OrbPackage
