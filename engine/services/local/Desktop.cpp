#include "engine/services/local/Desktop.h"

#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/platform/Application.h"
#include "engine/scene/FrameLoop.h"
#include "engine/services/Storage.h"

#include <cstring>
#include <spawn.h>
#include <thread>
#include <unistd.h>

#include <fmt/format.h>
#include <sys/wait.h>

namespace Engine {
namespace {

using Path = std::filesystem::path;

bool IsWebAddress(std::string_view address)
{
    constexpr std::string_view Scheme = "https://";
    // A bare scheme, blanks and control characters are refused. The letters are unsigned, so the
    // bytes of UTF-8 text above 127 do not count as negative and fall below the blank.
    return address.starts_with(Scheme) && address.size() > Scheme.size() &&
           std::ranges::none_of(address, [](unsigned char letter) { return letter <= ' '; });
}

// True means only that the program was started, not that it did its work. The argument goes to it
// as it stands, with no shell between to interpret it. Both strings are taken by value because the
// argument list needs pointers to writable characters.
bool StartProgram(std::string program, std::string argument)
{
    const std::array<char*, 3> arguments{program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // The call returns its error number instead of setting errno.
    if (const int error =
            posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ)) {
        Log::Error(fmt::format("{} was not opened: {}: {}", argument, program, strerror(error)));
        return false;
    }
    // Somebody must wait for the child, or it stays as a zombie after it ends. A detached thread
    // does so without holding up the game.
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
        // With the home "/home/me", the value "$HOME/Musik" in quotes gives "/home/me/Musik". A
        // line that is commented out has another key and is passed over.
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
    // Without an opener the link is only logged, and counts as opened.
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
    // The home folder, when known, comes first; the drives follow in the order of the mount table.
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
        // Decoded only after the split, or a name with a blank would fall into two fields:
        // "/media/My\040Disk" is one field and becomes "/media/My Disk".
        const std::string mountPoint = Text::Replace(fields[1], "\\040", " ");
        // The closing slashes leave out a mount on "/mnt" itself. No path begins with two of
        // these, so a line adds at most one root.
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

namespace {

std::string_view LastWholeLines(std::string_view lines, std::size_t maxBytes)
{
    if (lines.size() <= maxBytes)
        return lines;
    // Drops the line that the cut has probably split. From 40000 bytes with 32768 allowed, the
    // first 7232 go, and then the rest of the line there. A cut exactly between two lines costs
    // one whole line more.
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
        // The whole log is read and built again for each event, which stays cheap because MaxBytes
        // bounds it.
        const std::string lines =
            fmt::format("{}{} {}\n", Storage::Read(FileName).value_or(""),
                        DateTime::Now().ToString(), Text::Replace(entry, "\n", " "));
        // Not flushed: events come as a climb starts, and are not worth a stalled frame.
        const Storage::Path draft = Storage::PathOf(FileName).concat(".new");
        Storage::Files().Write(draft, LastWholeLines(lines, MaxBytes));
        // The rename replaces the log in one step, so a failed write of the draft leaves the old
        // log as it was.
        Storage::Files().Rename(draft, Storage::PathOf(FileName));
    } catch (const StorageError& error) {
        Engine::Log::Error(fmt::format("An event was not logged: {}", error.what()));
    }
}

namespace {

// An advertisement played by a card that the game draws. It must be held by a shared_ptr, since
// its callbacks keep it alive through shared_from_this until they have run. Load decides whether
// it can be shown, and Show runs the card and reports the events.
class CardAd final : public Ad, public std::enable_shared_from_this<CardAd> {
public:
    CardAd(AdKind kind, LocalAdvertisements::ShowCard showCard, std::shared_ptr<bool> isFailing)
        : _kind(kind), _showCard(std::move(showCard)), _isFailing(std::move(isFailing))
    {}

    void Load(const AdRequest&, std::function<void(bool)> answer) override
    {
        FrameLoop::Post([self = shared_from_this(), answer = std::move(answer)] {
            // The failing flag is read when the posted call runs, not when Load is called. Without
            // a card, loading always fails.
            self->_isLoaded = self->_showCard && !*self->_isFailing;
            if (answer)
                answer(self->_isLoaded);
        });
    }

    bool IsLoaded() const override { return _isLoaded && !_isShowing; }

    void Show(std::function<void(AdEvent)> listener) override
    {
        // The listener hears nothing in this case, so callers should ask IsLoaded first. This also
        // stops a second card while one is showing.
        if (!IsLoaded())
            return;
        // Set before the card is started, because a card that calls back at once clears it again;
        // set afterwards, it would stay true.
        _isShowing = true;
        Report(listener, AdEvent::Opened);
        _showCard(_kind, [self = shared_from_this(), listener](bool wasWatched) {
            self->_isShowing = false;
            // Posted ahead of Closed. Only a rewarded video that was watched to the end, as the
            // card reports it, earns this.
            if (wasWatched && self->_kind == AdKind::RewardedVideo)
                Report(listener, AdEvent::Rewarded);
            Report(listener, AdEvent::Closed);
        });
    }

    void Hide() override {}

private:
    static void Report(const std::function<void(AdEvent)>& listener, AdEvent event)
    {
        // Takes a copy of the listener, so the one passed to Show need not live until the event
        // arrives.
        if (listener)
            FrameLoop::Post(std::bind_front(listener, event));
    }

    AdKind _kind;
    LocalAdvertisements::ShowCard _showCard;
    // Shared with the LocalAdvertisements that made this, so a change there reaches existing
    // advertisements at their next Load.
    std::shared_ptr<bool> _isFailing;
    bool _isLoaded = false;
    bool _isShowing = false;
};

} // namespace

std::shared_ptr<Ad> LocalAdvertisements::Create(AdKind kind, const std::string& unitId)
{
    const bool hasCard = kind != AdKind::Banner && !unitId.empty();
    // A banner, or a unit without an id, still gets an object and never null; its empty card makes
    // every Load answer false.
    return std::make_shared<CardAd>(kind, hasCard ? _showCard : ShowCard(), _isFailing);
}

} // namespace Engine
