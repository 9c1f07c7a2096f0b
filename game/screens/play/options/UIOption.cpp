/*
 * Runs the options screen and the menus around it: language list, exit dialog, bottom bar and
 * link-dependent objects. The option buttons write straight into PrefStandard, apply the change
 * where a service needs it, and call UpdateUI, which redraws the whole panel from those settings.
 * UIOption saves them when it is disabled, whereas the language list saves at each choice. Page
 * changes go out as flow events, and web pages open through the addresses in PrefLinks.
 */
#include "game/screens/play/options/UIOption.h"

#include "engine/base/Format.h"
#include "engine/content/TypeBuilder.h"
#include "engine/services/Device.h"
#include "engine/ui/Label.h"
#include "framework/services/audio/Audio.h"
#include "framework/services/localization/Localization.h"
#include "framework/ui/flow/FsmEntity.h"
#include "game/model/climb/GameState.h"
#include "game/model/player/PrefStandard.h"

#include <algorithm>

namespace OrbPackage::Climbing {

namespace {

// From zero, twenty steps of 0.05 reach the limit of one second in either direction.
constexpr float SyncStepSeconds = 0.05f;
constexpr float SyncLimitSeconds = 1;

// Knows only off and full: 0.4 becomes 0, and the next press gives 1, not 0.4.
float Toggled(float volume)
{
    return volume > 0 ? 0 : 1;
}

} // namespace

void UIOption::Describe(Engine::TypeBuilder<UIOption>& type)
{
    type.Field("_oBgmCheck", &UIOption::_oBgmCheck);
    type.Field("_oEffectCheck", &UIOption::_oEffectCheck);
    type.Field("_handSideState", &UIOption::_handSideState);
    type.Field("_tLanguage", &UIOption::_tLanguage);
    type.Field("_tSync", &UIOption::_tSync);
    type.Method("OnButtonMusic", &UIOption::OnButtonMusic);
    type.Method("OnButtonEffect", &UIOption::OnButtonEffect);
    type.Method("OnButtonHandSide", &UIOption::OnButtonHandSide);
    type.Method("OnButtonSyncUp", &UIOption::OnButtonSyncUp);
    type.Method("OnButtonSyncDown", &UIOption::OnButtonSyncDown);
    type.Method("OnButtonLanguage", &UIOption::OnButtonLanguage);
    type.Method("OnButtonRate", &UIOption::OnButtonRate);
    type.Method("OnButtonTerms", &UIOption::OnButtonTerms);
}

void UIOption::OnEnabled()
{
    UpdateUI();
    // A language change while the panel is open redraws its texts; OnDisabled removes the
    // subscription again.
    Localization::OnLocalize.Add(this, &UIOption::UpdateUI);
}

void UIOption::OnDisabled()
{
    Localization::OnLocalize.RemoveAllOf(this);
    // The volume, hand and sync handlers change the settings in memory only, so this is where they
    // get stored.
    PrefStandard::Instance()->SavePref();
}

void UIOption::UpdateUI()
{
    const PrefStandard& settings = *PrefStandard::Instance();
    _oBgmCheck->SetActive(settings.volumeBGM > 0);
    _oEffectCheck->SetActive(settings.volumeEffect > 0);
    const Language* language = FindLanguage(Localization::language());
    // A language missing from the table falls back to the localized text under its own code.
    _tLanguage->SetText(language ? std::string(language->ownName)
                                 : Localization::Get(Localization::language()));
    _handSideState.Select(settings.handSide);
    // The three formats are for positive, negative and zero: 0.25 reads +0.25, -0.1 reads -0.10,
    // and zero reads plain 0.
    _tSync->SetText(Engine::Format("{0:+0.00;-0.00;0}<size=75%> {1}</size>", settings.sync,
                                   Localization::Get("sec")));
}

void UIOption::OnButtonMusic()
{
    // A reference, so the toggled value lands in the settings themselves, where UpdateUI reads it.
    float& volume = PrefStandard::Instance()->volumeBGM;
    volume = Toggled(volume);
    Audio::SetVolumeBgm(volume);
    UpdateUI();
}

void UIOption::OnButtonEffect()
{
    float& volume = PrefStandard::Instance()->volumeEffect;
    volume = Toggled(volume);
    Audio::SetVolumeEff(volume);
    UpdateUI();
}

void UIOption::OnButtonHandSide(int num)
{
    // The same number selects the state of _handSideState in UpdateUI, so the buttons and those
    // states must number the sides alike.
    PrefStandard::Instance()->handSide = num;
    UpdateUI();
}

void UIOption::OnButtonSyncUp()
{
    ShiftSync(SyncStepSeconds);
}

void UIOption::OnButtonSyncDown()
{
    ShiftSync(-SyncStepSeconds);
}

/// Keeps to whole hundredths, so that repeated steps do not drift.
void UIOption::ShiftSync(float seconds)
{
    float& sync = PrefStandard::Instance()->sync;
    // Clamped before rounding: 0.98 plus 0.05 gives 1.03, which is held at 1.
    const float shifted = std::clamp(sync + seconds, -SyncLimitSeconds, SyncLimitSeconds);
    sync = static_cast<float>(Engine::RoundToInt(shifted * 100)) / 100;
    UpdateUI();
}

void UIOption::OnButtonLanguage()
{
    // Only sends the event; opening the language menu is left to the flow that listens for it.
    FsmEntity::SendEvent("LANGUAGE");
}

void UIOption::OnButtonRate()
{
    Engine::Device::Current().OpenLink(PrefLinks::Instance()->storePage);
}

void UIOption::OnButtonTerms()
{
    Engine::Device::Current().OpenLink(PrefLinks::Instance()->privacyPage);
}

void NeedsLink::Describe(Engine::TypeBuilder<NeedsLink>& type)
{
    type.Shorthand("_page");
    type.Field("_page", &NeedsLink::_page);
}

void NeedsLink::OnEnabled()
{
    // An empty address switches off the whole owning object, not just this component.
    Owner().SetActive(!Address().empty());
}

const std::string& NeedsLink::Address() const
{
    const PrefLinks& links = *PrefLinks::Instance();
    switch (_page) {
    case Page::Store:
        return links.storePage;
    case Page::Privacy:
        return links.privacyPage;
    case Page::Developer:
        return links.developerPage;
    default:
        return links.siblingGamePage;
    }
}

void PrefLinks::Describe(Engine::TypeBuilder<PrefLinks>& type)
{
    // The strings are the keys under which content supplies the addresses; a key left out leaves
    // its address empty, and NeedsLink then hides the objects for that page.
    type.Field("storePage", &PrefLinks::storePage);
    type.Field("privacyPage", &PrefLinks::privacyPage);
    type.Field("developerPage", &PrefLinks::developerPage);
    type.Field("siblingGamePage", &PrefLinks::siblingGamePage);
}

void MenuLanguageSelect::LanEntity::Describe(Engine::TypeBuilder<LanEntity>& type)
{
    type.Field("lanCode", &LanEntity::lanCode);
    type.Field("lanButton", &LanEntity::lanButton);
}

void MenuLanguageSelect::Describe(Engine::TypeBuilder<MenuLanguageSelect>& type)
{
    type.Field("lanEntity", &MenuLanguageSelect::lanEntity);
    type.Field("contents", &MenuLanguageSelect::contents);
    type.Field("intervalY", &MenuLanguageSelect::intervalY);
}

void MenuLanguageSelect::OnCreated()
{
    // The base class is set up before the rows are touched.
    MenuWithTween::OnCreated();
    // A language that the table has no column for could not be shown.
    std::erase_if(lanEntity, [](const LanEntity& row) {
        const bool isKnown = std::ranges::find(Localization::knownLanguages, row.lanCode) !=
                             Localization::knownLanguages.end();
        // Sets both ways, so a known language's button is switched on even if content had it off.
        row.lanButton->Owner().SetActive(isKnown);
        return !isKnown;
    });
    // Runs after the erasure, so only rows that remain get a check mark, a name and a click
    // handler.
    for (LanEntity& row : lanEntity) {
        row.checkMark = row.lanButton->Owner().FindChild("iCheck");
        if (const Language* language = FindLanguage(row.lanCode))
            if (Engine::SceneObject* name = row.lanButton->Owner().FindChild("Name"))
                name->Get<Engine::Label>()->SetText(std::string(language->ownName));
        row.lanButton->OnClick.Add(this, [this, code = row.lanCode] { OnButtonSelect(code); });
    }
}

void MenuLanguageSelect::Opening()
{
    MenuWithTween::Opening();
    // Repeated at each opening, since the stored language may have changed since the last one.
    UpdateUI();
    ScrollToCurrent();
}

void MenuLanguageSelect::ScrollToCurrent()
{
    constexpr int RowsAbove = 3;
    constexpr int MostRowsScrolled = 9;

    const auto row =
        std::ranges::find(lanEntity, PrefStandard::Instance()->language, &LanEntity::lanCode);
    if (row == lanEntity.end())
        return;
    const int index = static_cast<int>(row - lanEntity.begin());
    // Index 4 gives 1, so with an intervalY of 80 the contents move to y 80; the first four rows
    // give 0.
    const int scrolled = std::clamp(index - RowsAbove, 0, MostRowsScrolled);
    contents->SetAnchoredPosition(
        {contents->AnchoredPosition().x, intervalY * static_cast<float>(scrolled)});
}

void MenuLanguageSelect::OnButtonSelect(const std::string& lanCode)
{
    PrefStandard::Instance()->language = lanCode;
    // Switching the language may redraw listeners such as UIOption, so the setting already holds
    // the new code by then.
    Localization::SetLanguage(lanCode);
    UpdateUI();
    PrefStandard::Instance()->SavePref();
}

void MenuLanguageSelect::UpdateUI()
{
    for (const LanEntity& row : lanEntity)
        if (row.checkMark)
            row.checkMark->SetActive(row.lanCode == PrefStandard::Instance()->language);
}

MenuLanguageSelect::LanEntity MenuLanguageSelect::GetLanEntity(std::string_view lanCode) const
{
    const auto row = std::ranges::find(lanEntity, lanCode, &LanEntity::lanCode);
    // Returns a copy, so changes to it do not reach the list; an unknown code gives empty handles
    // that must be checked before use.
    return row == lanEntity.end() ? LanEntity{} : *row;
}

void ModalExitGame::Describe(Engine::TypeBuilder<ModalExitGame>& type)
{
    type.Method("OnButtonYes", &ModalExitGame::OnButtonYes);
    type.Method("OnButtonNo", &ModalExitGame::OnButtonNo);
    type.Method("OnButtonMoreGame", &ModalExitGame::OnButtonMoreGame);
    type.Method("OnButtonSkyladder", &ModalExitGame::OnButtonSkyladder);
}

void ModalExitGame::Opening()
{
    // The pause is taken before the base class opens the menu.
    _pause.Take();
    PausingMenu::Opening();
}

void ModalExitGame::OnButtonYes()
{
    Engine::Device::Current().Quit();
}

void ModalExitGame::OnButtonMoreGame()
{
    Engine::Device::Current().OpenLink(PrefLinks::Instance()->developerPage);
}

void ModalExitGame::OnButtonSkyladder()
{
    Engine::Device::Current().OpenLink(PrefLinks::Instance()->siblingGamePage);
}

namespace {

void SendUnlessBusy(const std::string& event)
{
    // The flag is read at the moment of the press, so the same button works again once the action
    // ends.
    if (!GameState::Instance()->_focusedActionActived)
        FsmEntity::SendEvent(event);
}

} // namespace

void UIBottomState::Describe(Engine::TypeBuilder<UIBottomState>& type)
{
    type.Field("_tState", &UIBottomState::_tState);
    type.Field("_backEvent", &UIBottomState::_backEvent);
    type.Method("OnBackEvent", &UIBottomState::OnBackEvent);
    type.Method("OnButtonEquipment", &UIBottomState::OnButtonEquipment);
}

void UIBottomState::StateChange(const std::string& menuState)
{
    // The base class handles the state first; the label is then set from the same string.
    MenuImmediatly::StateChange(menuState);
    _tState->SetText(Localization::Get(menuState));
}

void UIBottomState::OnBackEvent()
{
    // The event's name comes from content, so each bar can decide where back leads.
    SendUnlessBusy(_backEvent);
}

void UIBottomState::OnButtonEquipment()
{
    SendUnlessBusy("EQUIPMENT");
}

} // namespace OrbPackage::Climbing
