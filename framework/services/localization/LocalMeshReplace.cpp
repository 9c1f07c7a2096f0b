/*
 * Remembers the renderer's authored mesh on creation, then on each change of language sets either
 * that mesh or the one listed for the language.
 */
#include "framework/services/localization/LocalMeshReplace.h"

#include "engine/content/TypeBuilder.h"
#include "framework/services/localization/Localization.h"

namespace OrbPackage {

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
    // The authored mesh must be noted before OnLocalize first replaces it, as it could not be
    // recovered from the renderer later.
    _mesh = Owner().Get<Engine::MeshRenderer>();
    if (_mesh)
        defaultMesh = _mesh->SharedMesh();
}

void LocalMeshReplace::OnLocalize()
{
    if (!_mesh)
        return;
    const std::string& language = Localization::language();
    const auto own = std::ranges::find(localMesh, language, &LocalMesh::lanCode);
    // The default language gets the authored mesh even if the list has an entry for it, and so
    // does a language without an entry.
    _mesh->SetMesh(language == defaultLanCode || own == localMesh.end() ? defaultMesh : own->mesh);
}

} // namespace OrbPackage
