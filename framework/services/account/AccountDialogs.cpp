/*
 * Turns account data into toasts and into rows of an AccountList dialog. The list methods open a
 * dialog, map each entry to row contents through RowOf and add the rows in the order given. Saved
 * games also get buttons, and the answer travels back through the list's onGone: a button stores
 * its verdict there and closes the dialog, whose end delivers it.
 */
#include "framework/services/account/AccountDialogs.h"

#include "engine/base/Format.h"
#include "framework/services/account/AccountList.h"
#include "framework/services/localization/Localization.h"
#include "framework/ui/dialogs/ModalNormal.h"
#include "framework/ui/dialogs/ToasterMessage.h"

namespace OrbPackage {
namespace {

using Entry = Engine::AccountCatalogue::Entry;
using Mark = AccountRow::Contents::Mark;

AccountRow::Contents RowOf(const Entry& entry)
{
    return {entry.icon, Localization::Get(entry.title), Localization::Get(entry.description)};
}

AccountRow::Contents RowOf(const Engine::SavedGame& game)
{
    // Only title and detail are set, so the row shows no figure and no mark.
    return {.title = game.description, .detail = game.savedAt.ToString()};
}

void ConfirmDeletion(std::function<void()> onConfirmed)
{
    // The callback is taken by value, so the Delete button keeps its own copy and can ask again
    // after a No.
    ModalNormal::Show({.title = Localization::Get("accountDelete"),
                       .message = Localization::Get("accountDeleteQuestion"),
                       .yesCaption = Localization::Get("yes"),
                       .noCaption = Localization::Get("no"),
                       .yesCallback = std::move(onConfirmed)});
}

} // namespace

void AccountDialogs::AnnounceAchievement(const Entry& achievement)
{
    ToasterMessage::PopMessage(Engine::Format(Localization::Get("accountAchievementEarned"),
                                              Localization::Get(achievement.title)),
                               achievement.icon);
}

void AccountDialogs::ShowAchievements(const std::vector<AchievementRow>& rows)
{
    AccountList* list = AccountList::Show("accountAchievements");
    if (!list)
        return;
    for (const auto& [entry, stepsDone] : rows) {
        AccountRow::Contents row = RowOf(*entry);
        // An entry of 10 steps shows the Locked mark at 0, "4/10" after 4 and the Done mark from
        // 10 on. With a single step there is never a figure.
        if (stepsDone >= entry->steps)
            row.mark = Mark::Done;
        else if (stepsDone > 0)
            row.figure = fmt::format("{}/{}", stepsDone, entry->steps);
        else
            row.mark = Mark::Locked;
        list->AddRow(row);
    }
}

void AccountDialogs::ShowBoards(const std::vector<BoardSummary>& boards)
{
    AccountList* list = AccountList::Show("accountBoards");
    if (!list)
        return;
    for (const auto& [entry, own] : boards) {
        AccountRow::Contents row = RowOf(*entry);
        // This tests whether there is a score, not its value, so a score of 0 appears as a number
        // and not as a dash.
        row.figure = own ? Engine::Format("{0:N0}", own->score) : "-";
        list->AddRow(row);
    }
}

void AccountDialogs::ShowSavedGames(const Engine::SavedGameChoice& choice,
                                    const std::vector<Engine::SavedGame>& games,
                                    OnVerdict onVerdict)
{
    using enum AccountList::ButtonKind;
    AccountList* list = AccountList::Show(choice.title);
    // The caller still gets an answer when no dialog can be shown.
    if (!list)
        return onVerdict(Verdict::Leave, {});

    const auto decide = [&](Verdict verdict, const Engine::SavedGame& game) {
        return Engine::Guarded(list, [=] {
            list->onGone = std::bind_front(onVerdict, verdict, game);
            list->CloseMenu();
        });
    };
    // Set before any button exists, so a dialog closed without a choice reports Leave with an
    // empty saved game.
    list->onGone = std::bind_front(onVerdict, Verdict::Leave, Engine::SavedGame());
    if (games.empty())
        list->AddRow({.title = Localization::Get("accountNoSavedGame")});
    for (const Engine::SavedGame& game : games) {
        list->AddRow(RowOf(game));
        list->AddButton(Choose, choice.mayCreate ? "accountOverwrite" : "accountLoad",
                        decide(Verdict::Choose, game));
        if (choice.mayDelete)
            list->AddButton(Delete, "accountDelete",
                            std::bind_front(ConfirmDeletion, decide(Verdict::Delete, game)));
    }
    if (choice.mayCreate && std::ssize(games) < choice.maxListed)
        list->AddButton(Choose, "accountNewSave", decide(Verdict::Choose, {}));
}

} // namespace OrbPackage
