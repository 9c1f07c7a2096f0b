#pragma once

#include "engine/base/DateTime.h"
#include "framework/core/Serializable.h"

namespace OrbPackage {

/// The envelope that a save file holds around its record.
class FileData final : public Serializable {
public:
    static void Describe(Engine::TypeBuilder<FileData>& type);

    FileData() = default;
    explicit FileData(std::shared_ptr<Serializable> body) : fileBody(std::move(body)) {}

    /// Filler that changes when a write is tried again.
    std::string correctField;
    Engine::DateTime readTime;
    Engine::DateTime writeTime;
    std::shared_ptr<Serializable> fileBody;
};

} // namespace OrbPackage
