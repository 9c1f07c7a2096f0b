/*
 * Fetches texts from Localization by key, shapes them and writes them into the labels of the
 * component's object through ShowText. The base class decides when OnLocalize runs, which can be
 * many times, so the shown text is built afresh from the key on each run.
 */
#include "framework/services/localization/Localize.h"

#include "engine/base/Format.h"
#include "engine/base/Text.h"
#include "engine/content/TypeBuilder.h"
#include "framework/services/localization/Localization.h"

namespace OrbPackage {

void Localize::Describe(Engine::TypeBuilder<Localize>& type)
{
    type.Base<LocalizedComponent>();
    type.Field("key", &Localize::key).Names("text");
    type.Field("toUpper", &Localize::toUpper);
    type.Shorthand("key");
}

void Localize::OnLocalize()
{
    if (const std::string text = Localization::Get(key); !text.empty())
        ShowText(toUpper ? Engine::Text::ToUpper(text) : text);
}

void LocalizeFormat::Describe(Engine::TypeBuilder<LocalizeFormat>& type)
{
    type.Base<LocalizedComponent>();
    type.Field("key", &LocalizeFormat::key).Names("text");
    type.Field("formatString", &LocalizeFormat::formatString);
}

void LocalizeFormat::OnLocalize()
{
    // Fills an empty key once; otherwise the next language change would take the translated text
    // in the label for a key.
    TakeKeyFromLabel(key);
    const std::string text = Localization::Get(key);
    ShowText(formatString.empty() ? text : Engine::Format(formatString, text));
}

void LocalizeFormatInverse::Describe(Engine::TypeBuilder<LocalizeFormatInverse>& type)
{
    type.Base<LocalizedComponent>();
    type.Field("key", &LocalizeFormatInverse::key).Names("text");
    type.Field("argString", &LocalizeFormatInverse::argString);
}

void LocalizeFormatInverse::OnLocalize()
{
    TakeKeyFromLabel(key);
    const std::string text = Localization::Get(key);
    // The text is the pattern here: "Level {0}" with the argument 5 shows "Level 5".
    ShowText(argString.empty() ? text : Engine::Format(text, argString));
}

void LocalizeLink::Describe(Engine::TypeBuilder<LocalizeLink>& type)
{
    type.Base<LocalizedComponent>();
    type.Field("key", &LocalizeLink::key).Names("text");
    type.Field("linkString", &LocalizeLink::linkString);
    type.Field("toUpper", &LocalizeLink::toUpper);
}

void LocalizeLink::OnLocalize()
{
    if (key.empty())
        return;
    std::vector<std::string> texts;
    std::ranges::transform(key, std::back_inserter(texts), &Localization::Get);
    const std::string text = Engine::Text::Join(texts, linkString);
    // Applied after joining, so the link string is turned to upper case too.
    ShowText(toUpper ? Engine::Text::ToUpper(text) : text);
}

} // namespace OrbPackage
