#pragma once

#include "engine/services/Service.h"

#include <string_view>

namespace Engine {

/// Counts what players do. Logging never fails its caller.
class Analytics : public Service<Analytics> {
public:
    /// An event with the name and the value of its one parameter.
    virtual void Log(std::string_view event, std::string_view parameter,
                     std::string_view value) = 0;
    /// The game was started.
    virtual void LogLogin() = 0;
};

} // namespace Engine
