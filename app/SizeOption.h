#pragma once

#include "app/Game.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace App {

/// "--size WxH", which names the sizes that it takes when it refuses one.
inline void AddSizeOption(CLI::App& commandLine, Engine::ApplicationOptions& options,
                          const char* description)
{
    commandLine
        .add_option(
            "--size",
            [&options](const CLI::results_t& texts) {
                if (!ParseSize(texts[0], options))
                    throw CLI::ValidationError(
                        "--size", fmt::format("'{}' is no size: {}", texts[0], SizeRule()));
                return true;
            },
            description)
        ->type_name("WxH");
}

} // namespace App
