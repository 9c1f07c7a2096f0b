#pragma once

#include "engine/services/Analytics.h"

#include <string>

namespace Engine {

/// Analytics that never leave the device: the latest events, one a line, in the storage folder.
class AnalyticsLog final : public Analytics {
public:
    static constexpr std::string_view FileName = "analytics.log";
    static constexpr std::size_t MaxBytes = 32 * 1024;

    void Log(std::string_view event, std::string_view parameter, std::string_view value) override;
    void LogLogin() override;

private:
    static void Append(std::string_view entry);
};

} // namespace Engine
