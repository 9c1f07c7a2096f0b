#include "game/screens/play/options/UIOption.h"

#include "engine/base/Format.h"
#include "engine/content/TypeBuilder.h"
#include "engine/services/Device.h"
#include "framework/services/audio/Audio.h"
#include "framework/services/localization/Localization.h"
#include "framework/ui/flow/FsmEntity.h"
#include "game/model/player/PrefStandard.h"
#include "game/screens/PrefLinks.h"

#include <algorithm>

namespace OrbPackage::Climbing {
namespace {

constexpr float SyncStepSeconds = 0.05f;
constexpr float SyncLimitSeconds = 1;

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
    Localization::OnLocalize.Add(this, &UIOption::UpdateUI);
}

void UIOption::OnDisabled()
{
    Localization::OnLocalize.RemoveAllOf(this);
    PrefStandard::Instance()->SavePref();
}

void UIOption::UpdateUI()
{
    const PrefStandard& settings = *PrefStandard::Instance();
    _oBgmCheck->SetActive(settings.volumeBGM > 0);
    _oEffectCheck->SetActive(settings.volumeEffect > 0);
    const Language* language = FindLanguage(Localization::language());
    _tLanguage->SetText(language ? std::string(language->ownName)
                                 : Localization::Get(Localization::language()));
    _handSideState.Select(settings.handSide);
    _tSync->SetText(Engine::Format("{0:+0.00;-0.00;0}<size=75%> {1}</size>", settings.sync,
                                   Localization::Get("sec")));
}

void UIOption::OnButtonMusic()
{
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
    const float shifted = std::clamp(sync + seconds, -SyncLimitSeconds, SyncLimitSeconds);
    sync = static_cast<float>(Engine::RoundToInt(shifted * 100)) / 100;
    UpdateUI();
}

void UIOption::OnButtonLanguage()
{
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

} // namespace OrbPackage::Climbing
