/*
 * Runs small scene aids from the engine's callbacks: frame updates turn a camera and lay out a
 * label and a button, a timed sequence writes flags, and described methods change the sky or open
 * a dialog. The Describe functions give the engine the names of the fields and methods. Fields
 * carry state between calls: rotY holds the camera's pitch from frame to frame, str takes text
 * from a button method to the next layout, and key numbers the next flag.
 */
#include "framework/samples/DevelopmentAids.h"

#include "engine/base/Log.h"
#include "engine/content/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Environment.h"
#include "engine/ui/AnchoredRect.h"
#include "framework/services/localization/Localization.h"
#include "framework/ui/dialogs/FileDialog.h"

void LookCamera::Describe(Engine::TypeBuilder<LookCamera>& type)
{
    type.Field("speedNormal", &LookCamera::speedNormal);
    type.Field("speedFast", &LookCamera::speedFast);
    type.Field("mouseSensitivityX", &LookCamera::mouseSensitivityX);
    type.Field("mouseSensitivityY", &LookCamera::mouseSensitivityY);
    type.State("rotY", &LookCamera::rotY);
}

void LookCamera::OnStarted()
{
    if (auto* body = Owner().Get<Engine::RigidBody>())
        body->FreezeRotation(true);
}

void LookCamera::OnFrame()
{
    const auto touches = Engine::Input::Touches();
    if (!touches.empty() && touches.front().IsDown()) {
        const Engine::Vec2 delta = touches.front().delta;
        // The pitch is summed in rotY and not read back from the object, so the clamp works on one
        // running number: from 80, a drag of 3 at sensitivity 5 gives 95, which is held at 89.5.
        rotY =
            std::clamp(rotY + delta.y * mouseSensitivityY, -PitchLimitDegrees, PitchLimitDegrees);
        // Yaw is read back from the object and has no limit, so a turn made elsewhere is kept.
        // Roll is reset to 0.
        const float yaw = Owner().LocalEuler().y + delta.x * mouseSensitivityX;
        Owner().SetLocalEuler({-rotY, yaw, 0});
    }
    // Outside the touch test, so it needs no finger. It replaces x and z as well as the height.
    if (Engine::Input::IsHeld(Engine::Key::U))
        Owner().SetLocalPosition({0, LookoutHeight, 0});
}

void SkyboxChanger::Describe(Engine::TypeBuilder<SkyboxChanger>& type)
{
    type.Field("Skyboxes", &SkyboxChanger::Skyboxes);
    type.State("_dropdown", &SkyboxChanger::_dropdown);
    type.Method("ChangeSkybox", &SkyboxChanger::ChangeSkybox);
}

void SkyboxChanger::ChangeSkybox(int choice)
{
    if (choice < 0 || choice >= static_cast<int>(Skyboxes.size()))
        return;
    _dropdown = choice;
    // The latest environment takes the sky; when there is none, the current render settings do.
    Engine::Environment* scene = Engine::Environment::Latest();
    (scene ? *scene : Engine::RenderSettings::Current()).sky = Skyboxes[choice];
}

namespace OrbPackage {

void GUITestButton::Describe(Engine::TypeBuilder<GUITestButton>& type)
{
    type.Field("str", &GUITestButton::str);
    type.Field("label", &GUITestButton::label);
    type.Field("button", &GUITestButton::button);
    type.Field("buttonText", &GUITestButton::buttonText);
    type.Method("OnButtonMosic", &GUITestButton::OnButtonMosic);
    type.Method("TestM", &GUITestButton::TestM);
    type.Method("OnNationalCode", &GUITestButton::OnNationalCode);
    type.Method("LoadUsersAndDisplay", &GUITestButton::LoadUsersAndDisplay);
}

void GUITestButton::OnButtonMosic()
{
    // The label shows this at the next OnFrame. The dialog's answer is dropped.
    str = "open on";
    FileDialog::Show({.title = Localization::Get("sampleBrowser"),
                      .loadCaption = Localization::Get("sampleOpen")},
                     [](const FileDialog::Answer&) {});
}

void GUITestButton::LoadUsersAndDisplay(const std::string& leaderboard)
{
    Engine::GameServices::Current().LoadBoard(leaderboard, BoardRows,
                                              [](const std::optional<Engine::BoardPage>&) {});
}

const Engine::PlayerProfile*
GUITestButton::FindUser(const std::vector<Engine::PlayerProfile>& profiles, std::string_view id)
{
    // The result points into the caller's vector, so it holds only until that vector is changed or
    // destroyed.
    const auto found = std::ranges::find(profiles, id, &Engine::PlayerProfile::id);
    return found == profiles.end() ? nullptr : &*found;
}

namespace {

/// From the top left corner of the parent, measured down.
void PlaceFromTopLeft(Engine::SceneObject& object, Engine::Vec2 topLeft, Engine::Vec2 size)
{
    Engine::AnchoredRect* rect = Engine::AnchoredRect::Of(object);
    if (!rect)
        return;
    // Anchors and pivot all sit at the top left corner, so the size delta is the whole size and
    // the offset places the rect's own top left corner. Offsets grow upwards, hence the minus on
    // y.
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetPivot({0, 1});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition({topLeft.x, -topLeft.y});
}

} // namespace

void GUITestButton::OnFrame()
{
    // The object covers the screen, in the canvas's units.
    const Engine::AnchoredRect* screenRect = Engine::AnchoredRect::Of(Owner());
    if (!screenRect)
        return;
    const Engine::Vec2 screen = screenRect->Size();
    // On a 1920 by 1080 screen the label's top is at 108 and both sizes are 576 by 72, so the
    // button's top comes at 108 + 72 + 10 = 190.
    const float labelTop = std::floor(screen.y / 10);
    const Engine::Vec2 size{0.3f * screen.x, screen.y * 0.1f * 2 / 3};
    if (label) {
        label->SetText(str);
        label->SetFontSize(LabelFontSize);
        PlaceFromTopLeft(label->Owner(), {LabelLeft, labelTop}, size);
    }
    if (button)
        PlaceFromTopLeft(button->Owner(), {LabelLeft, labelTop + size.y + Gap}, size);
    if (buttonText) {
        buttonText->SetText("Mosic on");
        buttonText->SetFontSize(ButtonFontSize);
    }
}

void FlagTest::Describe(Engine::TypeBuilder<FlagTest>& type)
{
    type.Field("flag", &FlagTest::flag);
    type.Field("key", &FlagTest::key);
    type.Method("EnterFlag", &FlagTest::EnterFlag);
}

void FlagTest::OnStarted()
{
    // The flag writer gets its owner before the sequence that uses it through EnterFlag begins.
    flagClass.Init(this);
    StartSequence(EnterFlags());
}

Engine::Sequence FlagTest::EnterFlags()
{
    co_await Engine::Seconds(FirstSeconds);
    // The loop has no end of its own; with the wait before it, flags are written about 1, 3 and 5
    // seconds after the start, and so on.
    while (true) {
        EnterFlag();
        co_await Engine::Seconds(EverySeconds);
    }
}

void FlagTest::EnterFlag()
{
    // Counting after the write keeps key on the next number, also for calls from outside the
    // sequence: from 0, the third call writes "a2" with 2 and leaves 3.
    flagClass.SetFlag("a" + std::to_string(key), key);
    ++key;
}

void DebugRecovery::OnDestroyed()
{
    Engine::Log::SetEnabled(true);
}

} // namespace OrbPackage
