/*
 * Turns an account into checksummed text and back. Reading checks the checksum, splits the text
 * into lines and each line into words, and fills three maps; writing builds the same lines from
 * those maps and hands them to `Storage` as one text. Word order and word counts must agree
 * between `Write` and `Parse`, so a change to one needs its match in the other.
 */
#include "engine/services/local/LocalAccount.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/services/ChecksumLine.h"
#include "engine/services/Storage.h"

#include <charconv>

#include <fmt/format.h>

// After a checksum, each line is one of these, with its texts in base64:
//     achievement ID STEPS
//     score BOARD BEST
//     save NAME DESCRIPTION PLAYED-SECONDS DATE BYTES

namespace Engine {
namespace {

using Codec::FromBase64;
using Codec::ToBase64;

// Empty or non-numeric text throws, and so does a number out of range for `Number`, such as
// 3000000000 for a 32-bit int.
template <class Number>
Number ParseNumber(std::string_view text)
{
    Number number = 0;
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
        // The word count is part of each test, so the indexing that follows stays in range. A
        // single unknown line rejects the whole text.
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
        return file ? Parse(ChecksumLine::Check(*file)) : LocalAccount();
    } catch (const DataError& error) {
        // `Write` uses the same file name, so the damaged file is moved to "account.txt.damaged"
        // before the game can save over it. A StorageError from the move goes on to the caller.
        const Storage::Path aside = Storage::PathOf(FileName).concat(".damaged");
        Storage::Files().Rename(Storage::PathOf(FileName), aside);
        Log::Error(fmt::format("The account is kept as {}: {}", aside.string(), error.what()));
        return {};
    }
}

void LocalAccount::Write() const
{
    std::string lines;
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
