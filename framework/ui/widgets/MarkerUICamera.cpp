#include "framework/ui/widgets/MarkerUICamera.h"

#include "engine/content/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "framework/core/data/Pref.h"
#include "framework/ui/menu/MenuManager.h"

namespace OrbPackage {

void MarkerUICamera::Describe(Engine::TypeBuilder<MarkerUICamera>& type)
{
    type.Field("persSize", &MarkerUICamera::_persSize);
    type.Field("startWithOthoMode", &MarkerUICamera::_startWithOthoMode);
    type.Method("ChangeMode", &ChangeMode);
    type.Method("ActiveLayerMask", &ActiveLayerMask);
    type.Method("DeactiveLayerMask", &DeactiveLayerMask);
}

void MarkerUICamera::OnCreated()
{
    _instance = this;
    cam = Owner().Get<Engine::Camera>();
    if (cam && _startWithOthoMode)
        cam->SetOrthographic(true);
}

Engine::Camera* MarkerUICamera::FindCamera()
{
    if (cam)
        return cam;
    const Engine::SceneObject* tagged = Engine::FindObjectTagged("UICamera");
    return tagged ? tagged->Get<Engine::Camera>() : nullptr;
}

void MarkerUICamera::ShowLayer(int index, bool shown)
{
    if (!cam)
        return;
    Engine::LayerMask mask = cam->CullingMask();
    const std::uint32_t bit = std::rotl(1u, index);
    mask.bits = shown ? mask.bits | bit : mask.bits & ~bit;
    cam->SetCullingMask(mask);
}

void MarkerUICamera::ChangeMode(int mode)
{
    if (cam && _instance) {
        cam->SetOrthographic(mode == 0);
        cam->SetFieldOfView(_instance->FieldOfViewForCanvas());
    }
    OnUICamModeChange.Raise(mode);
}

float MarkerUICamera::FieldOfViewForCanvas() const
{
    const MenuManager* manager = MenuManager::Instance();
    if (!manager || !manager->mainMenuPanel)
        return _persSize;
    const Engine::Vec2 canvas = manager->mainMenuPanel->_CanvasSize;
    const Engine::Vec2 layout = PrefOrbPackage::Instance()->screenSize;
    if (canvas.x / canvas.y >= layout.x / layout.y)
        return _persSize;
    const float halfHeight = std::tan(_persSize / 2 * Engine::DegToRad);
    return 2 * std::atan(halfHeight * canvas.y / layout.y) * Engine::RadToDeg;
}

void UIBGScale::Describe(Engine::TypeBuilder<UIBGScale>& type)
{
    type.Field("anchor", &UIBGScale::_anchor);
    type.Field("persScale", &UIBGScale::_persScale);
}

void UIBGScale::OnEnabled()
{
    ApplyMode(MarkerUICamera::cam && !MarkerUICamera::cam->IsOrthographic() ? 1 : 0);
    MarkerUICamera::OnUICamModeChange.Add(this, &UIBGScale::ApplyMode);
}

void UIBGScale::OnDisabled()
{
    MarkerUICamera::OnUICamModeChange.Remove(this, &UIBGScale::ApplyMode);
}

void UIBGScale::ApplyMode(int mode)
{
    _anchor->SetLocalScale(Engine::Vec3(mode == 0 ? 1 : _persScale));
}

void MarkerStartScreenCover::Describe(Engine::TypeBuilder<MarkerStartScreenCover>& type)
{
    type.Shorthand("anchor");
    type.Field("anchor", &MarkerStartScreenCover::_anchor);
    type.Method("EnableCover", &EnableCover);
    type.Method("DisableCover", &DisableCover);
}

void MarkerStartScreenCover::ShowCover(bool shown)
{
    if (!_instance)
        _instance = Engine::FindComponent<MarkerStartScreenCover>();
    if (_instance && _instance->_anchor)
        _instance->_anchor->SetActive(shown);
}

} // namespace OrbPackage
