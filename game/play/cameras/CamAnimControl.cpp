/*
 * Shakes and zooms the game camera, tells a song's camera which phase the climb is in, and swaps a
 * camera's visible layers when a fever starts or ends. The song's camera is looked up once, on the
 * same object, and without it the phase calls do nothing. The layer switch listens to the climb's
 * fever value only while it is enabled.
 */
#include "game/play/cameras/CamAnimControl.h"

#include "engine/content/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "game/model/climb/GameState.h"
#include "game/play/cameras/CamRhythmControl.h"

namespace OrbPackage::Climbing {

namespace {

constexpr float PopDegrees = 5;
constexpr float PopInSeconds = 0.075f;
constexpr float PopOutSeconds = 2;

} // namespace

void CamAnimControl::Describe(Engine::TypeBuilder<CamAnimControl>& type)
{
    type.Field("_cam", &CamAnimControl::_cam);
    type.Field("_defaultFOV", &CamAnimControl::_defaultFOV);
    type.Method("ShakeCam", &CamAnimControl::ShakeCam);
    type.Method("PopCam", &CamAnimControl::PopCam);
}

void CamAnimControl::OnCreated()
{
    Singleton::OnCreated();
    _camControl = Owner().Get<CamRhythmControl>();
}

void CamAnimControl::ShakeCam(float shakeTime, float strength)
{
    Engine::Tweens::Shake(&_cam->Owner(), shakeTime, strength);
}

void CamAnimControl::PopCam()
{
    const auto zoom = [this](float degrees, float seconds) {
        return Engine::Tweens::Property(_cam, &Engine::Camera::FieldOfView,
                                        &Engine::Camera::SetFieldOfView, degrees, seconds);
    };
    // Ends a zoom still under way, so that two never drive the same field of view. The new one
    // starts from the present value but returns to `_defaultFOV`, so quick repeats don't add up:
    // with 72 it goes to 67 and back to 72.
    _seq.Kill();
    _seq = Engine::Tween::Group(this)
               .Append(zoom(_defaultFOV - PopDegrees, PopInSeconds).Eased(Engine::Ease::OutSine))
               .Append(zoom(_defaultFOV, PopOutSeconds).Eased(Engine::Ease::InSine));
}

void CamAnimControl::ReadyCam()
{
    if (_camControl)
        _camControl->_playState = CamRhythmControl::Phase::Ready;
}

void CamAnimControl::PlayCam()
{
    if (_camControl)
        _camControl->_playState = CamRhythmControl::Phase::Play;
}

void CamAnimControl::EndCam()
{
    if (_camControl)
        _camControl->_playState = CamRhythmControl::Phase::End;
}

void CamLayerControl::Describe(Engine::TypeBuilder<CamLayerControl>& type)
{
    type.Field("cam", &CamLayerControl::cam);
    type.Field("defaultLayer", &CamLayerControl::defaultLayer);
    type.Field("feverLayer", &CamLayerControl::feverLayer);
}

void CamLayerControl::OnEnabled()
{
    if (GameState* game = GameState::Instance())
        game->_isFeverTime.Add(this, &CamLayerControl::IsFeverChange);
}

void CamLayerControl::OnDisabled()
{
    if (GameState* game = GameState::Instance())
        game->_isFeverTime.RemoveAllOf(this);
}

void CamLayerControl::IsFeverChange(bool isFever)
{
    // Replaces the whole mask, so a layer that is to stay visible during a fever has to be in
    // `feverLayer` too.
    cam->SetCullingMask(Engine::LayerMask::Of(isFever ? feverLayer : defaultLayer));
}

} // namespace OrbPackage::Climbing
