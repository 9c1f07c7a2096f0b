#pragma once

#include "engine/services/Storage.h"

#include <cstdlib>
#include <limits>

namespace Testing {

/// While it lives, the storage folder is a fresh temporary one whose operations can be made to
/// fail.
class TemporaryStorage final : public Engine::FileSystem {
public:
    enum class Fault {
        Once,
        FromThenOn,
        /// Like `FromThenOn`, but a write first stores half of its bytes, as when the power fails.
        ShortWrite,
        /// One write stores half of its bytes and reports success.
        SilentShortWrite,
    };

    TemporaryStorage()
    {
        std::string folder = std::filesystem::temp_directory_path() / "crimp-test-XXXXXX";
        _folder = mkdtemp(folder.data());
        Engine::Storage::SetFolder(_folder);
        Engine::Storage::ReplaceFiles(this);
    }

    ~TemporaryStorage() override
    {
        Engine::Storage::ReplaceFiles(nullptr);
        Engine::Storage::SetFolder({});
        std::filesystem::remove_all(_folder);
    }

    /// Lets that many operations pass, and then brings on the fault.
    void FailAfter(int operationCount, Fault fault)
    {
        _countdown = operationCount;
        _fault = fault;
    }
    void StopFailing() { _countdown = Never; }
    bool WasFaultReached() const { return _countdown < 0; }

    std::optional<Engine::Bytes> Read(const Path& file) override
    {
        BeginOperation();
        return FileSystem::Read(file);
    }

    void Write(const Path& file, Engine::ByteView bytes) override
    {
        const bool isShort =
            _countdown == 0 && (_fault == Fault::ShortWrite || _fault == Fault::SilentShortWrite);
        if (isShort)
            FileSystem::Write(file, bytes.substr(0, bytes.size() / 2));
        BeginOperation();
        if (!isShort)
            FileSystem::Write(file, bytes);
    }

    /// Counted, but a temporary folder is not worth waiting for the disk.
    void Flush(const Path&) override { BeginOperation(); }

    void Rename(const Path& from, const Path& to) override
    {
        BeginOperation();
        FileSystem::Rename(from, to);
    }

    void Remove(const Path& file) override
    {
        BeginOperation();
        FileSystem::Remove(file);
    }

private:
    static constexpr int Never = std::numeric_limits<int>::max();

    void BeginOperation()
    {
        const int left = _countdown--;
        if (_fault != Fault::SilentShortWrite && (_fault == Fault::Once ? left == 0 : left <= 0))
            throw Engine::StorageError("failed by the test");
    }

    Path _folder;
    int _countdown = Never;
    Fault _fault = Fault::Once;
};

} // namespace Testing
