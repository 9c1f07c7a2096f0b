#include "engine/services/local/Desktop.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/platform/Application.h"
#include "engine/scene/FrameLoop.h"
#include "engine/services/Storage.h"

#include <cstring>
#include <thread>

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Engine {
namespace {

using Path = std::filesystem::path;

bool IsWebAddress(std::string_view address)
{
    constexpr std::string_view Scheme = "https://";
    return address.starts_with(Scheme) && address.size() > Scheme.size() &&
           std::ranges::none_of(address, [](unsigned char letter) { return letter <= ' '; });
}

bool StartProgram(std::string program, std::string argument)
{
    const std::array<char*, 3> arguments{program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (const int error =
            posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ)) {
        Log::Error(fmt::format("{} was not opened: {}: {}", argument, program, strerror(error)));
        return false;
    }
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

std::optional<Bytes> ReadIfPossible(const Path& file)
{
    try {
        return Storage::Files().Read(file);
    } catch (const StorageError& error) {
        Log::Error(error.what());
        return std::nullopt;
    }
}

/// The desktop's list of the user's folders has lines such as `XDG_MUSIC_DIR="$HOME/Musik"`.
Path MusicFolderOf(const Path& home)
{
    const Path settings =
        Storage::PathFromEnvironment("XDG_CONFIG_HOME").value_or(home / ".config");
    const Bytes list = ReadIfPossible(settings / "user-dirs.dirs").value_or("");
    for (const std::string& line : Text::Split(list, "\n")) {
        const auto [key, value] = Text::SplitOnce(Text::Trim(line), "=");
        if (key == "XDG_MUSIC_DIR")
            return Text::Replace(Text::Replace(value, "\"", ""), "$HOME", home.string());
    }
    return home / "Music";
}

} // namespace

void Desktop::Quit()
{
    Application::RequestQuit();
}

bool Desktop::OpenLink(const std::string& address)
{
    if (!IsWebAddress(address)) {
        Log::Error(fmt::format("'{}' was not opened: it is no https address", address));
        return false;
    }
    Log::Info("Opening " + address);
    return _linkOpener.empty() || StartProgram(_linkOpener, address);
}

std::vector<Path> Desktop::MusicFolders() const
{
    if (const std::optional<Path> home = Storage::PathFromEnvironment("HOME"))
        return {MusicFolderOf(*home)};
    return {};
}

std::vector<Path> Desktop::DriveRoots() const
{
    std::vector<Path> roots;
    if (const std::optional<Path> home = Storage::PathFromEnvironment("HOME"))
        roots.push_back(*home);
    // Each line of the mount table is "device mount-point type options dump pass", with blanks in
    // names written as \040.
    const Bytes table = ReadIfPossible("/proc/self/mounts").value_or("");
    for (const std::string& line : Text::Split(table, "\n", Text::EmptyPieces::Drop)) {
        const std::vector<std::string> fields = Text::Split(line, " ");
        if (fields.size() < 2)
            continue;
        const std::string mountPoint = Text::Replace(fields[1], "\\040", " ");
        for (const std::string_view removable : {"/media/", "/run/media/", "/mnt/"})
            if (mountPoint.starts_with(removable))
                roots.emplace_back(mountPoint);
    }
    return roots;
}

void Desktop::Fetch(const std::string& address, std::function<void(std::optional<Bytes>)> answer)
{
    const auto [scheme, path] = Text::SplitOnce(address, "://");
    FrameLoop::Post(
        std::bind_front(std::move(answer), scheme == "file" ? ReadIfPossible(path) : std::nullopt));
}

} // namespace Engine
