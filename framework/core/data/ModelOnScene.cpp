/*
 * Gives the single-instance components that no scene object carries an object of their own at
 * start-up.
 */
#include "framework/core/data/ModelOnScene.h"

#include "engine/content/TypeBuilder.h"
#include "engine/scene/Scene.h"

namespace OrbPackage {
namespace {

bool IsInAScene(const Engine::TypeInfo& type)
{
    // A component of a derived class counts too: if B derives from A and a B is found, no A is
    // created.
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
        // Types without a create function are passed over before the scenes are searched.
        if (!type->create || !type->IsA(Engine::TypeOf<ModelOnSceneBase>()) || IsInAScene(*type))
            continue;
        std::unique_ptr<Engine::Component> model(static_cast<ModelOnSceneBase*>(type->create()));
        Engine::SceneObject::Create(fmt::format("[{}]", type->name))->Add(std::move(model));
    }
}

} // namespace OrbPackage
