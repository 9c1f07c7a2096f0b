/*
 * Brings the models into being: each kind has a static OnLoad that gathers its instances from the
 * content folder or creates them in the scene. Lists and scene models are found through the
 * registered types, so their classes must be registered before OnLoad runs.
 */
#include "framework/core/data/Model.h"

#include "engine/content/Content.h"
#include "engine/content/TypeBuilder.h"
#include "engine/scene/Scene.h"

namespace OrbPackage {

void ModelBase::OnLoad()
{
    for (ModelBase* model : Engine::Content::LoadFolder<ModelBase>(ModelFolder))
        model->Init();
}

namespace {

/// One unauthored instance of each registered class, through which its list is reached.
std::vector<std::unique_ptr<ModelListBase>> MakeBlanks()
{
    std::vector<std::unique_ptr<ModelListBase>> blanks;
    // A type without create cannot be instantiated here and is passed over.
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
    // The order matters: the lists are emptied before an entry is assigned, and Init waits until
    // the entries of every list are in, so it can rely on other lists too.
    const auto blanks = MakeBlanks();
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

namespace {

bool IsInAScene(const Engine::TypeInfo& type)
{
    // IsA also accepts a subclass, so a derived model in a scene keeps its base from being created
    // as well.
    return std::ranges::any_of(Engine::FindComponents<ModelOnSceneBase>(), [&](auto* model) {
        const Engine::TypeInfo* found = Engine::Types::Of(*model);
        return found && found->IsA(type);
    });
}

} // namespace

void ModelOnSceneBase::Describe(Engine::TypeBuilder<ModelOnSceneBase>& type)
{
    type.Base<Engine::Component>();
}

void ModelOnSceneBase::OnLoad()
{
    for (const Engine::TypeInfo* type : Engine::Types::All()) {
        if (!type->create || !type->IsA(Engine::TypeOf<ModelOnSceneBase>()) || IsInAScene(*type))
            continue;
        // Owned here until it is handed to Add, so it is freed if creating the scene object
        // throws.
        std::unique_ptr<Engine::Component> model(static_cast<ModelOnSceneBase*>(type->create()));
        Engine::SceneObject::Create(fmt::format("[{}]", type->name))->Add(std::move(model));
    }
}

void ModelStableBase::OnLoad()
{
    auto states = Engine::Content::LoadFolder<ModelStableBase>(ModelFolder);
    // Lower InitOrder comes first; the stable sort keeps equal ones in the order LoadFolder gave.
    std::ranges::stable_sort(states, {}, &ModelStableBase::InitOrder);
    for (ModelStableBase* state : states)
        state->Init();
}

} // namespace OrbPackage
