/*
 * Lists the languages as buttons and applies the one pressed. OnCreated trims the rows to the
 * known languages and wires their buttons; each Opening then refreshes the check marks and scrolls
 * to the current language. The choice lives in PrefStandard, which UpdateUI and ScrollToCurrent
 * both read.
 */
#include "game/screens/play/options/MenuLanguageSelect.h"

#include "engine/content/TypeBuilder.h"
#include "engine/ui/Label.h"
#include "framework/services/localization/Localization.h"
#include "game/model/player/PrefStandard.h"

#include <algorithm>

namespace OrbPackage::Climbing {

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
    MenuWithTween::OnCreated();
    // A language that the table has no column for could not be shown.
    std::erase_if(lanEntity, [](const LanEntity& row) {
        const bool isKnown = std::ranges::find(Localization::knownLanguages, row.lanCode) !=
                             Localization::knownLanguages.end();
        // Erasing the row only drops the record, so the button itself must be hidden as well.
        row.lanButton->Owner().SetActive(isKnown);
        return !isKnown;
    });
    for (LanEntity& row : lanEntity) {
        // Looked up here because Describe does not bind checkMark; without such a child UpdateUI
        // skips the row.
        row.checkMark = row.lanButton->Owner().FindChild("iCheck");
        if (const Language* language = FindLanguage(row.lanCode))
            if (Engine::SceneObject* name = row.lanButton->Owner().FindChild("Name"))
                name->Get<Engine::Label>()->SetText(std::string(language->ownName));
        // The code is captured by copy, so the handler does not depend on the loop's row.
        row.lanButton->OnClick.Add(this, [this, code = row.lanCode] { OnButtonSelect(code); });
    }
}

void MenuLanguageSelect::Opening()
{
    MenuWithTween::Opening();
    UpdateUI();
    ScrollToCurrent();
}

void MenuLanguageSelect::ScrollToCurrent()
{
    constexpr int RowsAbove = 3;
    constexpr int MostRowsScrolled = 9;

    const auto row =
        std::ranges::find(lanEntity, PrefStandard::Instance()->language, &LanEntity::lanCode);
    // With no row for the stored language the list stays where it is.
    if (row == lanEntity.end())
        return;
    const int index = static_cast<int>(row - lanEntity.begin());
    // Keeps up to three rows visible above the current one: index 2 gives 0, index 5 gives 2, and
    // index 12 or more gives 9.
    const int scrolled = std::clamp(index - RowsAbove, 0, MostRowsScrolled);
    contents->SetAnchoredPosition(
        {contents->AnchoredPosition().x, intervalY * static_cast<float>(scrolled)});
}

void MenuLanguageSelect::OnButtonSelect(const std::string& lanCode)
{
    // Must precede UpdateUI, which compares each row with this stored value.
    PrefStandard::Instance()->language = lanCode;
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
    return row == lanEntity.end() ? LanEntity{} : *row;
}

} // namespace OrbPackage::Climbing
