/*
 * Lists the fields of the resource table and of resource references for the engine, and passes the
 * work of ResObj on to Res and ResAsyncManager.
 */
#include "framework/services/resources/ResData.h"

#include "engine/content/TypeBuilder.h"

namespace OrbPackage {

void ResData::Describe(Engine::TypeBuilder<ResData>& type)
{
    type.Field("name", &ResData::name);
    type.Field("assetPath", &ResData::assetPath);
    type.Field("path", &ResData::path);
    type.Field("type", &ResData::type);
    type.Field("tag", &ResData::tag);
    type.Field("isTemporary", &ResData::isTemporary);
    type.Key("name");
    type.Shorthand("path");
}

void ResProvider::Describe(Engine::TypeBuilder<ResProvider>& type)
{
    type.Field("resourcesList", &ResProvider::resourcesList);
}

void ResObj::Describe(Engine::TypeBuilder<ResObj>& type)
{
    type.Field("type", &ResObj::type);
    type.Field("assetPath", &ResObj::assetPath);
    type.Field("path", &ResObj::path);
    type.Shorthand("path");
}

// Asks for the base class Object, so the callback must check for the class it needs. The tag has
// no effect on the load.
void ResObj::LoadAsync(ResCallback callback, std::string_view tag) const
{
    ResAsyncManager::LoadAsync<Engine::Object>(path, std::move(callback), tag);
}

// A null template passes through Res::InstanceObj without creating a copy, so an empty reference
// needs no check here.
void ResObj::InstanceObj(ResParent parent) const
{
    Res::InstanceObj(Load<Engine::SceneObject>(), parent);
}

void ResObj::InstanceObj(Engine::Vec3 position, const Engine::Quat& rotation,
                         ResParent parent) const
{
    Res::InstanceObj(Load<Engine::SceneObject>(), position, rotation, parent);
}

} // namespace OrbPackage
