#pragma once

#include "engine/content/Content.h"

// What the YAML importer needs of the content store, beyond Content.h.
namespace Engine::Content {

/// The first object under that path that `accept` takes; a template also offers its components.
Object* FindFirst(std::string_view path, const std::function<bool(Object&)>& accept);
/// Whether the file is being read further up the call stack.
bool IsLoading(std::string_view path);
/// Empty when there is no such file.
std::filesystem::path DiskPathOf(std::string_view path);
/// The file's name as errors show it.
std::string DisplayName(const std::filesystem::path& diskPath);
std::string ReadWholeFile(const std::filesystem::path& diskPath);
/// Remembers, for FindUnknownNames, that content names something.
void NoteName(const std::string& kind, const std::string& name, ContentLocation where);

void ImportYaml(ContentFile& file);

} // namespace Engine::Content
