/*
 * Fills the class-wide lists of the keyed asset classes from the content folder. Each list is
 * static, so blank instances serve only to reach it through virtual calls. A load has three
 * passes: empty the lists, let each loaded asset add itself, then run Init on each blank to sort
 * and derive.
 */
#include "framework/core/data/ModelList.h"

#include "engine/content/Content.h"
#include "engine/content/TypeBuilder.h"
#include "framework/core/data/Model.h"

namespace OrbPackage {
namespace {

/// One unauthored instance of each registered class, through which its list is reached.
std::vector<std::unique_ptr<ModelListBase>> MakeBlanks()
{
    std::vector<std::unique_ptr<ModelListBase>> blanks;
    for (const Engine::TypeInfo* type : Engine::Types::All())
        if (type->create && type->IsA(Engine::TypeOf<ModelListBase>()))
            blanks.emplace_back(static_cast<ModelListBase*>(type->create()));
    return blanks;
}

} // namespace

void ModelListBase::Describe(Engine::TypeBuilder<ModelListBase>& type)
{
    type.Base<Engine::Asset>();
    type.Field("id", &ModelListBase::id);
}

void ModelListBase::OnLoad()
{
    const auto blanks = MakeBlanks();
    // Without this pass, a second load would meet the ids of the first in the dictionaries and
    // throw.
    for (const auto& blank : blanks)
        blank->EmptyList();
    for (ModelListBase* entry : Engine::Content::LoadFolder<ModelListBase>(ModelFolder))
        entry->Assign();
    for (const auto& blank : blanks)
        blank->Init();
}

void ModelListBase::RefuseRepeatedId() const
{
    throw Engine::ContentError(Engine::Content::LocationOf(*this),
                               fmt::format("another entry of this list has the id \"{}\"", id));
}

} // namespace OrbPackage
