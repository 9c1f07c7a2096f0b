#pragma once

#include <memory>

namespace Engine {

/// Lets the graphics device keep a copy of some data without the data knowing of the device: it
/// counts the changes, and its end tells the device to drop the copy. A copy starts a new identity.
class Revision {
public:
    Revision() = default;
    Revision(const Revision&) {}
    /// Keeps this counter: the data has changed.
    Revision& operator=(const Revision& other)
    {
        if (&other != this)
            Advance();
        return *this;
    }

    void Advance() { ++*_count; }
    /// Never 0.
    const std::shared_ptr<int>& Count() const { return _count; }

private:
    std::shared_ptr<int> _count = std::make_shared<int>(1);
};

} // namespace Engine
