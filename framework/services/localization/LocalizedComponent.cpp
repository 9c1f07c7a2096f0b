/*
 * Ties components to the language: enabling subscribes to Localization::OnLocalize, disabling
 * unsubscribes, and the virtual OnLocalize applies the current language to labels, an image or a
 * mesh. The flag _awaitsStart holds back the first application until the start, unless the derived
 * class asks for it on enabling. Text components fetch by key and write through ShowText, while
 * the image and mesh ones choose an asset by Localization::language().
 */
#include "framework/services/localization/LocalizedComponent.h"

#include "engine/base/Format.h"
#include "engine/base/Text.h"
#include "engine/content/TypeBuilder.h"
#include "engine/ui/TextBlock.h"
#include "framework/services/localization/Localization.h"

namespace OrbPackage {

void LocalizedComponent::Describe(Engine::TypeBuilder<LocalizedComponent>& type)
{
    type.Method("OnLocalize", &LocalizedComponent::OnLocalize);
}

void LocalizedComponent::ShowText(const std::string& text) const
{
    for (Engine::TextBlock* label : Owner().GetAll<Engine::TextBlock>())
        label->SetText(text);
}

void LocalizedComponent::TakeKeyFromLabel(std::string& key) const
{
    if (const auto* label = Owner().Get<Engine::TextBlock>(); label && key.empty())
        key = label->Text();
}

void LocalizedComponent::OnEnabled()
{
    Localization::OnLocalize.Add(this, &LocalizedComponent::OnLocalize);
    // On the first enabling this may be left to OnStarted. Later the flag is clear, and applying
    // at once catches up on changes missed while disabled.
    if (!_awaitsStart)
        OnLocalize();
}

void LocalizedComponent::OnStarted()
{
    // Clearing the flag hands later enablings over to OnEnabled. In a component that chose
    // WhenEnabled it is false from construction, so this does nothing.
    if (std::exchange(_awaitsStart, false))
        OnLocalize();
}

void LocalizedComponent::OnDisabled()
{
    Localization::OnLocalize.RemoveAllOf(this);
}

void LocalImage::Describe(Engine::TypeBuilder<LocalImage>& type)
{
    type.Base<LocalizedComponent>();
    type.Field("_img", &LocalImage::_img);
    type.Field("_atlas", &LocalImage::_atlas);
    type.Field("_defaultLanguege", &LocalImage::_defaultLanguege);
    type.Field("_spritePrefixName", &LocalImage::_spritePrefixName);
    type.Field("_setNativeSize", &LocalImage::_setNativeSize);
}

void LocalImage::OnLocalize()
{
    if (_spritePrefixName.empty() || !_img || !_atlas)
        return;
    Engine::Sprite* sprite = nullptr;
    // With the prefix title_ and the language french this looks for title_french; the default
    // language goes straight to title_.
    if (Localization::language() != _defaultLanguege)
        sprite = _atlas->Find(_spritePrefixName + Localization::language());
    if (!sprite)
        sprite = _atlas->Get(_spritePrefixName);
    _img->SetSprite(sprite);
    if (_setNativeSize)
        _img->SetNativeSize();
}

void LocalMeshReplace::LocalMesh::Describe(Engine::TypeBuilder<LocalMesh>& type)
{
    type.Field("lanCode", &LocalMesh::lanCode);
    type.Field("mesh", &LocalMesh::mesh);
}

void LocalMeshReplace::Describe(Engine::TypeBuilder<LocalMeshReplace>& type)
{
    type.Base<LocalizedComponent>();
    type.Field("defaultLanCode", &LocalMeshReplace::defaultLanCode);
    type.Field("localMesh", &LocalMeshReplace::localMesh);
}

void LocalMeshReplace::OnCreated()
{
    _mesh = Owner().Get<Engine::MeshRenderer>();
    // Remembered before OnLocalize first swaps the mesh, as languages without an entry return to
    // it.
    if (_mesh)
        defaultMesh = _mesh->SharedMesh();
}

void LocalMeshReplace::OnLocalize()
{
    if (!_mesh)
        return;
    const std::string& language = Localization::language();
    const auto own = std::ranges::find(localMesh, language, &LocalMesh::lanCode);
    // The default language keeps the original mesh even if the list has an entry for it. Testing
    // for end() first keeps own from being dereferenced without a match.
    _mesh->SetMesh(language == defaultLanCode || own == localMesh.end() ? defaultMesh : own->mesh);
}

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
    // The key stays in the component, so later runs look up the same one and not the translated
    // text that the label then holds.
    TakeKeyFromLabel(key);
    const std::string text = Localization::Get(key);
    // The pattern "[{0}]" with the text OK shows "[OK]"; without a pattern the text goes in
    // unchanged.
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
    // Each key is looked up on its own and keeps its place, so an unknown one appears as its key
    // among the other texts.
    std::ranges::transform(key, std::back_inserter(texts), &Localization::Get);
    const std::string text = Engine::Text::Join(texts, linkString);
    ShowText(toUpper ? Engine::Text::ToUpper(text) : text);
}

} // namespace OrbPackage
