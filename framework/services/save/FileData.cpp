/*
 * Registers the envelope's four fields with the type builder, each under the same name as its
 * member.
 */
#include "framework/services/save/FileData.h"

#include "engine/content/TypeBuilder.h"

namespace OrbPackage {

void FileData::Describe(Engine::TypeBuilder<FileData>& type)
{
    type.Field("correctField", &FileData::correctField);
    type.Field("readTime", &FileData::readTime);
    type.Field("writeTime", &FileData::writeTime);
    type.Field("fileBody", &FileData::fileBody);
}

} // namespace OrbPackage
