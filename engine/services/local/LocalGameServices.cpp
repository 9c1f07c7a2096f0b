/*
 * Answers the game's account requests from a copy of the account held in memory, which exists only
 * between signing in and signing out. Requests that change something go through `TryChange`, which
 * writes the file first and replaces the held copy afterwards. Results are posted to `FrameLoop`
 * through `Reply`, so a caller's callback never runs inside its own request. Achievements and
 * boards are looked up in the authored catalogue, while the progress and scores come from the
 * account. The end of the file holds the catalogue lookups and the reading and writing of the
 * account's text form.
 */
#include "engine/services/local/LocalGameServices.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/content/Content.h"
#include "engine/content/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/scene/FrameLoop.h"
#include "engine/services/FileSystem.h"
#include "engine/services/Storage.h"

#include <charconv>

#include <fmt/format.h>

namespace Engine {
namespace {

// `Player` and `OwnRow` both use this id, so a board row can be matched to the player.
constexpr const char* PlayerId = "local";

// `Result` is deduced from the callback alone; `type_identity_t` keeps the second argument out of
// it, so callers can pass `std::nullopt` or a plain value and have it converted. The result is
// fixed now and only its delivery waits. An empty callback is skipped, but the work behind the
// result has already been done.
template <class Result>
void Reply(std::function<void(Result)> answer, std::type_identity_t<Result> result)
{
    if (answer)
        FrameLoop::Post(std::bind_front(std::move(answer), std::move(result)));
}

} // namespace

LocalGameServices::LocalGameServices(std::unique_ptr<AccountScreens> screens)
    : _screens(std::move(screens))
{}

void LocalGameServices::SignIn(Done done)
{
    // `Serves` cannot be used here, because it requires an account and there is none before the
    // first sign-in.
    Reply(std::move(done), !failing.contains(Request::SignIn) && TrySignIn());
}

PlayerProfile LocalGameServices::Player() const
{
    return {.id = PlayerId, .name = AccountCatalogue::Current().playerName};
}

void LocalGameServices::CompleteAchievement(const std::string& id, Done done)
{
    // The huge step count is cut down to what is missing by `TryAdvance`, so the sum cannot
    // overflow.
    AdvanceAchievement(id, std::numeric_limits<int>::max(), std::move(done));
}

void LocalGameServices::AdvanceAchievement(const std::string& id, int steps, Done done)
{
    Reply(std::move(done), Serves(Request::Achievement) && TryAdvance(id, steps));
}

void LocalGameServices::LoadAchievements(Answer<Achievements> answer)
{
    if (!Serves(Request::Achievement))
        return Reply(std::move(answer), std::nullopt);
    Achievements all;
    // Every catalogued achievement gets an entry, including those not begun, which count as 0
    // steps.
    for (const AccountCatalogue::Entry& entry : AccountCatalogue::Current().achievements)
        all[entry.id] = StepsDone(entry.id) >= entry.steps;
    Reply(std::move(answer), std::move(all));
}

void LocalGameServices::ShowAchievements()
{
    std::vector<AccountScreens::AchievementRow> rows;
    // Signed out, the rows are still shown, each with 0 steps.
    for (const AccountCatalogue::Entry& entry : AccountCatalogue::Current().achievements)
        rows.push_back({&entry, StepsDone(entry.id)});
    if (_screens)
        _screens->ShowAchievements(rows);
}

void LocalGameServices::ReportScore(const std::string& board, std::int64_t score, Done done)
{
    const auto keepBest = [&](LocalAccount& account) {
        // The first score is inserted as it is, not compared with 0, so a first score of -5 is
        // kept as -5. After that only a higher one replaces it: 300 then 200 leaves 300, and the
        // request still succeeds.
        std::int64_t& best = account.bestScores.try_emplace(board, score).first->second;
        best = std::max(best, score);
    };
    const bool isKnown = AccountCatalogue::Current().FindBoard(board);
    Reply(std::move(done), Serves(Request::Score) && isKnown && TryChange(keepBest));
}

void LocalGameServices::LoadBoard(const std::string& board, int maxRows, Answer<BoardPage> answer)
{
    if (!Serves(Request::Board) || !AccountCatalogue::Current().FindBoard(board))
        return Reply(std::move(answer), std::nullopt);
    BoardPage page{.own = OwnRow(board)};
    // With `maxRows` at 0 or below the page has no rows, yet `own` is still filled in.
    if (page.own && maxRows > 0)
        page.rows.push_back(*page.own);
    Reply(std::move(answer), std::move(page));
}

void LocalGameServices::ShowBoard(const std::string& board)
{
    std::vector<AccountScreens::BoardSummary> boards;
    for (const AccountCatalogue::Entry& entry : AccountCatalogue::Current().boards)
        if (board.empty() || entry.id == board)
            boards.push_back({&entry, OwnRow(entry.id)});
    if (_screens)
        _screens->ShowBoards(boards);
}

void LocalGameServices::ChooseSavedGame(const SavedGameChoice& choice, Answer<SavedGame> answer)
{
    using Verdict = AccountScreens::Verdict;
    if (!_account || !_screens)
        return Reply(std::move(answer), std::nullopt);

    // Deleting opens the screen again with a fresh list, so the caller is answered only after a
    // verdict other than Delete. If the deletion could not be saved, the game is listed again. If
    // the player has signed out meanwhile, the repeated call answers with nothing. The callback
    // keeps a plain `this`, so the service must still exist when the screen calls back.
    const auto onVerdict = [this, choice, answer](Verdict verdict, const SavedGame& game) {
        if (verdict == Verdict::Delete) {
            TryChange([&](LocalAccount& account) { account.saves.erase(game.name); });
            ChooseSavedGame(choice, answer);
        } else {
            Reply(answer, verdict == Verdict::Choose ? std::optional(game) : std::nullopt);
        }
    };
    _screens->ShowSavedGames(choice, NewestSavedGames(*_account, choice.maxListed), onVerdict);
}

void LocalGameServices::OpenSavedGame(const std::string& name, Answer<SavedGame> answer)
{
    const LocalAccount* account = AccountFor(Request::Open);
    if (!account || name.empty())
        return Reply(std::move(answer), std::nullopt);
    const auto found = account->saves.find(name);
    // An unknown name gives a new saved game with just that name. Nothing is stored until it is
    // committed, so reading it before then answers with nothing.
    Reply(std::move(answer), found == account->saves.end() ? SavedGame{name} : found->second.info);
}

void LocalGameServices::ReadSavedGame(const SavedGame& game, Answer<Bytes> answer)
{
    const LocalAccount* account = AccountFor(Request::Read);
    if (!account || !account->saves.contains(game.name))
        return Reply(std::move(answer), std::nullopt);
    Reply(std::move(answer), account->saves.at(game.name).bytes);
}

void LocalGameServices::CommitSavedGame(const SavedGame& game, Bytes bytes, Done done)
{
    LocalAccount::Save save{game, std::move(bytes)};
    save.info.savedAt = DateTime::Now();
    // Moves the save out, so this may run only once; `TryChange` calls it at most once. The map
    // key and `info.name` are the same name, which `Write` relies on, as it writes only the key.
    const auto store = [&](LocalAccount& account) { account.saves[game.name] = std::move(save); };
    Reply(std::move(done), Serves(Request::Commit) && TryChange(store));
}

bool LocalGameServices::TrySignIn()
{
    try {
        // Signing in again reloads the file and replaces the held account. If the read throws, the
        // assignment does not happen and an account already held stays.
        _account = LocalAccount::Read();
        return true;
    } catch (const StorageError& error) {
        Log::Error(fmt::format("The account was not read: {}", error.what()));
        return false;
    }
}

bool LocalGameServices::TryChange(const std::function<void(LocalAccount&)>& change)
{
    if (!_account)
        return false;
    try {
        // The change is made on a copy, and the copy is written before it replaces the held
        // account. When `Write` throws, memory still holds the state from before the change.
        LocalAccount changed = *_account;
        change(changed);
        changed.Write();
        _account = std::move(changed);
        return true;
    } catch (const StorageError& error) {
        Log::Error(fmt::format("The account was not saved: {}", error.what()));
        return false;
    }
}

bool LocalGameServices::TryAdvance(const std::string& id, int steps)
{
    const AccountCatalogue::Entry* entry = AccountCatalogue::Current().FindAchievement(id);
    if (!entry || steps < 1)
        return false;
    const int missing = entry->steps - StepsDone(id);
    // An achievement that is already complete succeeds without another write or a second
    // announcement.
    if (missing <= 0)
        return true;

    // With 10 steps needed and 7 done, 3 are missing: advancing by 5 adds 3 and completes it,
    // while advancing by 2 gives 9 and announces nothing.
    const int gained = std::min(steps, missing);
    if (!TryChange([&](LocalAccount& account) { account.achievementSteps[id] += gained; }))
        return false;
    // Reached only after the change was saved, so a failed write never announces an achievement.
    if (gained == missing && _screens)
        _screens->AnnounceAchievement(*entry);
    return true;
}

int LocalGameServices::StepsDone(const std::string& id) const
{
    const bool isBegun = _account && _account->achievementSteps.contains(id);
    return isBegun ? _account->achievementSteps.at(id) : 0;
}

std::optional<BoardRow> LocalGameServices::OwnRow(const std::string& board) const
{
    if (!_account || !_account->bestScores.contains(board))
        return std::nullopt;
    return BoardRow{.playerId = PlayerId, .rank = 1, .score = _account->bestScores.at(board)};
}

std::vector<SavedGame> LocalGameServices::NewestSavedGames(const LocalAccount& account, int count)
{
    std::vector<SavedGame> games;
    games.reserve(account.saves.size());
    for (const auto& [name, save] : account.saves)
        games.push_back(save.info);
    // Newest first. The games arrive in the map's name order and the sort is stable, so equal
    // dates stay ordered by name. Sorting comes before the cut, so the oldest are the ones
    // dropped.
    std::ranges::stable_sort(games, std::greater(), &SavedGame::savedAt);
    if (std::ssize(games) > count)
        games.resize(count);
    return games;
}

namespace {

using Entry = AccountCatalogue::Entry;

const Entry* FindIn(const std::vector<Entry>& entries, std::string_view id)
{
    // The first match wins if an id is listed twice. The pointer leads into the catalogue's own
    // vector and is valid only as long as that is.
    const auto found = std::ranges::find(entries, id, &Entry::id);
    return found == entries.end() ? nullptr : &*found;
}

} // namespace

void Entry::Describe(TypeBuilder<Entry>& type)
{
    type.Field("id", &Entry::id);
    type.Field("title", &Entry::title).Names("text");
    type.Field("description", &Entry::description).Names("text");
    type.Field("icon", &Entry::icon);
    type.Field("steps", &Entry::steps);
    type.Key("id");
}

void AccountCatalogue::Describe(TypeBuilder<AccountCatalogue>& type)
{
    type.Field("playerName", &AccountCatalogue::playerName);
    type.Field("achievements", &AccountCatalogue::achievements);
    type.Field("boards", &AccountCatalogue::boards);
}

const AccountCatalogue& AccountCatalogue::Current()
{
    // Static because the function returns a reference, which must outlive the call.
    static const AccountCatalogue empty;
    const auto* authored = Content::Find<AccountCatalogue>("Services/Account");
    return authored ? *authored : empty;
}

const Entry* AccountCatalogue::FindAchievement(std::string_view id) const
{
    return FindIn(achievements, id);
}

const Entry* AccountCatalogue::FindBoard(std::string_view id) const
{
    return FindIn(boards, id);
}

// After a checksum, each line is one of these, with its texts in base64:
//     achievement ID STEPS
//     score BOARD BEST
//     save NAME DESCRIPTION PLAYED-SECONDS DATE BYTES

namespace {

using Codec::FromBase64;
using Codec::ToBase64;

template <class Number>
Number ParseNumber(std::string_view text)
{
    Number number = 0;
    // Out-of-range numbers fail here as well as empty or non-numeric text, so a value is never
    // silently cut to fit.
    if (std::from_chars(text.begin(), text.end(), number).ec != std::errc())
        throw DataError("a number is missing");
    return number;
}

LocalAccount::Save ParseSave(std::span<const std::string> words)
{
    return {{.name = FromBase64(words[1]),
             .description = FromBase64(words[2]),
             .playedTime = std::chrono::seconds(ParseNumber<std::int64_t>(words[3])),
             .savedAt = DateTime::FromTicks(ParseNumber<std::int64_t>(words[4]))},
            FromBase64(words[5])};
}

LocalAccount Parse(std::string_view lines)
{
    LocalAccount account;
    for (const std::string& line : Text::Split(lines, "\n", Text::EmptyPieces::Drop)) {
        const std::vector<std::string> words = Text::Split(line, " ");
        // Checking the word count here is what lets `ParseSave` index up to `words[5]`. If an id
        // occurs twice, the later line wins.
        if (words[0] == "achievement" && words.size() == 3)
            account.achievementSteps[FromBase64(words[1])] = ParseNumber<int>(words[2]);
        else if (words[0] == "score" && words.size() == 3)
            account.bestScores[FromBase64(words[1])] = ParseNumber<std::int64_t>(words[2]);
        else if (words[0] == "save" && words.size() == 6)
            account.saves[FromBase64(words[1])] = ParseSave(words);
        else
            throw DataError("a line is of no known kind");
    }
    return account;
}

} // namespace

LocalAccount LocalAccount::Read()
{
    const std::optional<Bytes> file = Storage::Read(FileName);
    try {
        // No file at all is the normal first start and gives an empty account. A DataError
        // abandons the whole parse, so a half-filled account is never returned.
        return file ? Parse(ChecksumLine::Check(*file)) : LocalAccount();
    } catch (const DataError& error) {
        const Storage::Path aside = Storage::PathOf(FileName).concat(".damaged");
        // Moving the file away keeps its contents from being replaced by the next `Write`. The
        // sign-in then goes on with an empty account.
        Storage::Files().Rename(Storage::PathOf(FileName), aside);
        Log::Error(fmt::format("The account is kept as {}: {}", aside.string(), error.what()));
        return {};
    }
}

void LocalAccount::Write() const
{
    std::string lines;
    // Base64 contains no spaces or line breaks, so any id, name or description survives the
    // splitting in `Parse`.
    for (const auto& [id, steps] : achievementSteps)
        lines += fmt::format("achievement {} {}\n", ToBase64(id), steps);
    for (const auto& [board, score] : bestScores)
        lines += fmt::format("score {} {}\n", ToBase64(board), score);
    for (const auto& [name, save] : saves)
        lines += fmt::format("save {} {} {} {} {}\n", ToBase64(name),
                             ToBase64(save.info.description), save.info.playedTime.count(),
                             save.info.savedAt.Ticks(), ToBase64(save.bytes));
    Storage::Write(FileName, ChecksumLine::Add(lines));
}

} // namespace Engine
