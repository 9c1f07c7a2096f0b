#pragma once

#include "engine/base/Handle.h"

#include <optional>
#include <string_view>

namespace OrbPackage {

/// What the rest of the game asks of whatever runs tutorials. While nothing has made itself
/// `current`, no tutorial is running.
class TutorialState {
public:
    virtual ~TutorialState() = default;

    static bool IsInTutorial() { return current && current->IsRunning(); }

    /// A flag that lasts only as long as the running tutorial.
    static std::optional<int> TryGetFlag(std::string_view flagName)
    {
        return IsInTutorial() ? current->FindInstantFlag(flagName) : std::nullopt;
    }

    static inline Engine::Handle<TutorialState> current;

private:
    virtual bool IsRunning() const = 0;
    virtual std::optional<int> FindInstantFlag(std::string_view flagName) const = 0;
};

} // namespace OrbPackage
