/*
 * Appends events to a small log by rewriting it: Append reads the old lines, adds one with the
 * time, trims the front and renames a draft over the file. A storage failure is logged and goes no
 * further, so no event can stop the game.
 */
#include "engine/services/local/AnalyticsLog.h"

#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/services/Storage.h"

#include <fmt/format.h>

namespace Engine {
namespace {

std::string_view LastWholeLines(std::string_view lines, std::size_t maxBytes)
{
    if (lines.size() <= maxBytes)
        return lines;
    // The cut may fall inside a line, so everything up to the first line break goes. With 5 bytes
    // allowed, "aa\nbb\ncc\n" is cut to "b\ncc\n" and then to "cc\n".
    return Text::SplitOnce(lines.substr(lines.size() - maxBytes), "\n").second;
}

} // namespace

void AnalyticsLog::Log(std::string_view event, std::string_view parameter, std::string_view value)
{
    Append(fmt::format("{} {}={}", event, parameter, value));
}

void AnalyticsLog::LogLogin()
{
    Append("login");
}

void AnalyticsLog::Append(std::string_view entry)
{
    try {
        // Line breaks in an event become blanks, which keeps one event to a line.
        const std::string lines =
            fmt::format("{}{} {}\n", Storage::Read(FileName).value_or(""),
                        DateTime::Now().ToString(), Text::Replace(entry, "\n", " "));
        // Not flushed: events come as a climb starts, and are not worth a stalled frame.
        const Storage::Path draft = Storage::PathOf(FileName).concat(".new");
        Storage::Files().Write(draft, LastWholeLines(lines, MaxBytes));
        Storage::Files().Rename(draft, Storage::PathOf(FileName));
    } catch (const StorageError& error) {
        Engine::Log::Error(fmt::format("An event was not logged: {}", error.what()));
    }
}

} // namespace Engine
