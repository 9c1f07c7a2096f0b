/*
 * Builds the account dialog line by line and fills it with achievements, boards or saved games.
 * Show opens the dialog and sets its title; callers then add rows and buttons, which are copies of
 * authored originals under one common parent. Show and AddButton take localization keys, while
 * AddRow takes finished text. An answer leaves through onGone, which OnDisabled calls, so code
 * that closes the dialog with an answer must set onGone first.
 */
#include "framework/services/account/AccountList.h"

#include "engine/base/Format.h"
#include "engine/content/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "framework/services/localization/Localization.h"
#include "framework/ui/dialogs/MenuModal.h"
#include "framework/ui/dialogs/ToasterMessage.h"
#include "framework/ui/menu/MenuManager.h"

namespace OrbPackage {

void AccountRow::Describe(Engine::TypeBuilder<AccountRow>& type)
{
    type.Field("_iIcon", &AccountRow::_iIcon);
    type.Field("_tTitle", &AccountRow::_tTitle);
    type.Field("_tDetail", &AccountRow::_tDetail);
    type.Field("_tFigure", &AccountRow::_tFigure);
    type.Field("_oLocked", &AccountRow::_oLocked);
    type.Field("_oDone", &AccountRow::_oDone);
}

void AccountRow::Init(const Contents& contents)
{
    // Works in both directions: an empty text hides the label's object, and a later call with a
    // text shows it again.
    const auto showIfAny = [](Engine::Label* label, const std::string& text) {
        label->SetText(text);
        label->Owner().SetActive(!text.empty());
    };
    if (contents.icon)
        _iIcon->SetSprite(contents.icon);
    showIfAny(_tTitle, contents.title);
    showIfAny(_tDetail, contents.detail);
    showIfAny(_tFigure, contents.figure);
    // The mark holds one value, so at most one of the two pictures is on, and None turns both off.
    _oLocked->SetActive(contents.mark == Contents::Mark::Locked);
    _oDone->SetActive(contents.mark == Contents::Mark::Done);
}

void AccountList::Describe(Engine::TypeBuilder<AccountList>& type)
{
    type.Field("_tTitle", &AccountList::_tTitle);
    type.Field("_list", &AccountList::_list);
    type.Field("_lines", &AccountList::_lines);
    type.Field("_maxHeight", &AccountList::_maxHeight);
    type.Field("_row", &AccountList::_row);
    type.Field("_chooseButton", &AccountList::_chooseButton);
    type.Field("_deleteButton", &AccountList::_deleteButton);
}

AccountList* AccountList::Show(std::string_view titleKey)
{
    MenuManager* menus = MenuManager::Instance();
    const auto* original = Engine::Content::Load<Engine::SceneObject>("Services/AccountList");
    // The list is null without a menu manager and also when OpenMenu gives none, so callers check
    // the result before they add lines.
    AccountList* list = menus ? menus->OpenMenu<AccountList>(original) : nullptr;
    if (list)
        list->_tTitle->SetText(Localization::Get(titleKey));
    return list;
}

void AccountList::AddRow(const AccountRow::Contents& contents)
{
    AddLine(_row)->Get<AccountRow>()->Init(contents);
}

void AccountList::AddButton(ButtonKind kind, std::string_view captionKey,
                            std::function<void()> onClick)
{
    const bool deletes = kind == ButtonKind::Delete;
    Engine::SceneObject* button = AddLine(deletes ? _deleteButton : _chooseButton);
    button->SetName(deletes ? "Delete" : "Choose");
    button->GetInChildren<Engine::Label>()->SetText(Localization::Get(captionKey));
    button->Get<Engine::Button>()->OnClick.Add(this, [this, onClick = std::move(onClick)] {
        // Checked at the press and not when the button is made: once the list is no longer open, a
        // late press cannot replace the verdict already chosen.
        if (IsOpen())
            onClick();
    });
}

Engine::SceneObject* AccountList::AddLine(const Engine::SceneObject* original)
{
    Engine::SceneObject* line = Engine::Instantiate(original, &_lines->Owner());
    // The height follows the lines up to _maxHeight, and the width stays. With a limit of 600,
    // lines of 450 give 450 and lines of 700 give 600.
    _list->SetSizeDelta({_list->SizeDelta().x, std::min(_lines->Size().y, _maxHeight)});
    return line;
}

void AccountList::OnDisabled()
{
    MenuWithTween::OnDisabled();
    // The callback is taken out before it runs, so a second disabling finds onGone empty and the
    // answer is given once.
    if (const auto callback = std::exchange(onGone, {}))
        callback();
}

namespace {

using Entry = Engine::AccountCatalogue::Entry;
using Mark = AccountRow::Contents::Mark;

AccountRow::Contents RowOf(const Entry& entry)
{
    return {entry.icon, Localization::Get(entry.title), Localization::Get(entry.description)};
}

AccountRow::Contents RowOf(const Engine::SavedGame& game)
{
    return {.title = game.description, .detail = game.savedAt.ToString()};
}

void ConfirmDeletion(std::function<void()> onConfirmed)
{
    // Nothing is passed for the No button, so only Yes leads on to the deletion verdict.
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
        // Tested first, so progress beyond the last step still counts as done.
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
    if (!list)
        return onVerdict(Verdict::Leave, {});

    // The inner function copies verdict, game and onVerdict, because it runs after this call has
    // returned. It replaces the Leave answer before it closes the list, since closing is what
    // sends the answer.
    const auto decide = [&](Verdict verdict, const Engine::SavedGame& game) {
        return Engine::Guarded(list, [=] {
            list->onGone = std::bind_front(onVerdict, verdict, game);
            list->CloseMenu();
        });
    };
    list->onGone = std::bind_front(onVerdict, Verdict::Leave, Engine::SavedGame());
    if (games.empty())
        list->AddRow({.title = Localization::Get("accountNoSavedGame")});
    for (const Engine::SavedGame& game : games) {
        list->AddRow(RowOf(game));
        // Where a new save may be made, choosing an old one means writing over it; otherwise it
        // means loading it.
        list->AddButton(Choose, choice.mayCreate ? "accountOverwrite" : "accountLoad",
                        decide(Verdict::Choose, game));
        if (choice.mayDelete)
            list->AddButton(Delete, "accountDelete",
                            std::bind_front(ConfirmDeletion, decide(Verdict::Delete, game)));
    }
    // With maxListed at 3, two games leave room for this button and three do not. Choose with an
    // empty saved game stands for a new save.
    if (choice.mayCreate && std::ssize(games) < choice.maxListed)
        list->AddButton(Choose, "accountNewSave", decide(Verdict::Choose, {}));
}

} // namespace OrbPackage
