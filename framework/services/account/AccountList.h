#pragma once

#include "engine/services/local/LocalGameServices.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/ui/menu/MenuWithTween.h"

namespace OrbPackage {

/// A row of an AccountList.
class AccountRow final : public Engine::Component {
public:
    struct Contents {
        /// Null keeps the authored one.
        Engine::Sprite* icon = nullptr;
        std::string title{};
        std::string detail{};
        /// A score or a count, at the right.
        std::string figure{};
        /// A small picture at the right.
        enum class Mark { None, Locked, Done } mark = Mark::None;
    };

    static void Describe(Engine::TypeBuilder<AccountRow>& type);

    void Init(const Contents& contents);

private:
    Engine::Handle<Engine::Image> _iIcon;
    Engine::Handle<Engine::Label> _tTitle;
    Engine::Handle<Engine::Label> _tDetail;
    Engine::Handle<Engine::Label> _tFigure;
    Engine::Handle<Engine::SceneObject> _oLocked;
    Engine::Handle<Engine::SceneObject> _oDone;
};

/// A dialog with a list that code fills with rows and buttons, and that grows with them.
class AccountList final : public MenuWithTween<AccountList> {
public:
    enum class ButtonKind { Choose, Delete };

    static void Describe(Engine::TypeBuilder<AccountList>& type);

    /// Null in a scene without a menu manager.
    static AccountList* Show(std::string_view titleKey);

    void AddRow(const AccountRow::Contents& contents);
    void AddButton(ButtonKind kind, std::string_view captionKey, std::function<void()> onClick);

    /// Called once, however the dialog ends.
    std::function<void()> onGone;

private:
    void OnDisabled() override;
    Engine::SceneObject* AddLine(const Engine::SceneObject* original);

    Engine::Handle<Engine::Label> _tTitle;
    Engine::Handle<Engine::AnchoredRect> _list;
    Engine::Handle<Engine::AnchoredRect> _lines;
    /// The list scrolls when its lines are higher than this.
    float _maxHeight = 0;
    Engine::Handle<Engine::SceneObject> _row;
    Engine::Handle<Engine::SceneObject> _chooseButton;
    Engine::Handle<Engine::SceneObject> _deleteButton;
};

/// Shows the account on this device in the game's own dialogs and toasts.
class AccountDialogs final : public Engine::AccountScreens {
public:
    void AnnounceAchievement(const Engine::AccountCatalogue::Entry& achievement) override;
    void ShowAchievements(const std::vector<AchievementRow>& rows) override;
    void ShowBoards(const std::vector<BoardSummary>& boards) override;
    void ShowSavedGames(const Engine::SavedGameChoice& choice,
                        const std::vector<Engine::SavedGame>& games, OnVerdict onVerdict) override;
};

} // namespace OrbPackage
