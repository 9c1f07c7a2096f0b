#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace DevTool {

/// A fresh folder that goes with all it holds. It keeps the tool away from the player's own saves.
class TemporaryFolder {
public:
    TemporaryFolder()
    {
        std::string pattern = std::filesystem::temp_directory_path() / "crimp-XXXXXX";
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a temporary folder");
        _path = pattern;
    }
    TemporaryFolder(const TemporaryFolder&) = delete;

    ~TemporaryFolder()
    {
        std::error_code leftBehind;
        std::filesystem::remove_all(_path, leftBehind);
    }

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

} // namespace DevTool
