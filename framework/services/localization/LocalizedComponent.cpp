#include "framework/services/localization/LocalizedComponent.h"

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
    if (!_awaitsStart)
        OnLocalize();
}

void LocalizedComponent::OnStarted()
{
    if (std::exchange(_awaitsStart, false))
        OnLocalize();
}

void LocalizedComponent::OnDisabled()
{
    Localization::OnLocalize.RemoveAllOf(this);
}

} // namespace OrbPackage
