#pragma once

#include "engine/anim/Animator.h"
#include "engine/base/Curve.h"
#include "engine/scene/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/core/UpdatableMonobehaviour.h"
#include "game/model/economy/RandomReward.h"

/// The lucky wheel and the random box, which give a prize a few times a day. A use is free while
/// free uses are left, and then costs a watched advertisement while advertisement uses are left;
/// the state machine refills both counts on a later day. The prize is paid, the record marked and
/// `GameState::_focusedActionActived` set until the last notice has closed. A screen that is left
/// while its wheel turns or its box opens pays at once what it would have paid.
namespace OrbPackage::Climbing {

class DailyDraw : public Engine::Component {
public:
    using DescribedRoot = DailyDraw;
    static void Describe(Engine::TypeBuilder<DailyDraw>& type);

    void UpdateOpenMessage();
    /// The end of the prize's notice and of the notices of what its trophies unlocked.
    void CheckAndDisplayUnlockItem();

protected:
    /// The counts of one kind of draw in the player record.
    struct Uses {
        int& free;
        int& rewardAd;
        double& recentFree;
    };

    virtual Uses UsesOf() const = 0;
    /// The localised name of a use: "spin" or "open".
    virtual std::string_view VerbKey() const = 0;
    /// Starts the show, which ends by paying.
    virtual void Begin() = 0;
    /// Pays at once what the running show would have paid.
    virtual void Settle() = 0;
    /// Back to waiting for a tap, with uses left.
    virtual void Rearm() = 0;

    void OnEnabled() override;
    void OnDisabled() override;

    /// The button: ignored while a draw runs or an advertisement is asked for.
    void Use();
    void Pay(const RandomReward& prize);
    void ShowPrize(const RandomReward& prize);
    bool AnyUseLeft() const;
    /// A running draw also holds `GameState::_focusedActionActived`, so that the lobby's bar does
    /// not interrupt it.
    void SetDrawing(bool drawing);

    Engine::Handle<Engine::Label> _tOpen;
    Engine::Handle<Engine::SceneObject> _bRun;
    std::vector<std::string> _newUnlockedItems;
    /// From the tap until the last notice.
    bool _isRunning = false;
    /// From the tap to the advertisement's answer.
    bool _adPending = false;
    /// The show has reached its payment.
    bool _isPaid = false;

private:
    void OnRewardAd(bool success);
};

/// Eight sectors of 45 degrees, counted anticlockwise from the pointer; the sector under the
/// pointer when the wheel stops is the prize. The spin's speed follows a curve over time, which a
/// random factor stretches, so the stop depends on it and on the random start.
class UILuckyWheel final : public DailyDraw {
public:
    static constexpr int Sectors = 8;
    static constexpr float SectorDegrees = 45;

    static void Describe(Engine::TypeBuilder<UILuckyWheel>& type);

    void OnButtonSpin() { Use(); }
    /// The sector, 0 to 7, under the pointer at this turn of the wheel.
    static int SectorAt(float degrees);

private:
    Uses UsesOf() const override;
    std::string_view VerbKey() const override { return "spin"; }
    void Begin() override;
    void Settle() override;
    void Rearm() override;
    void OnEnabled() override;

    Engine::Sequence Spin();
    /// Turns the wheel by the speed that the curve gives at time `t` of the spin.
    float Turn(float t, float seconds);
    void Stop();
    void SetAngle(float degrees);
    /// Writes each sector's prize on its face.
    void ShowPrizes();

    Engine::Curve _rotSpeedCurve;
    float _deltaSpeed = 1;
    Engine::Handle<Engine::SceneObject> _anchor;
    Engine::Handle<Engine::SceneObject> _aSelected;
    Engine::Handle<Engine::Image> _iSpinEffect;
    Engine::Handle<Engine::Animator> _anim;
    /// One of each for every sector, in the order of the prizes.
    std::vector<Engine::Handle<Engine::Image>> _prizeIcons;
    std::vector<Engine::Handle<Engine::Label>> _prizeAmounts;
    float _randomRatio = 1;
    /// Degrees, growing as the wheel turns.
    float _angle = 0;
    /// Seconds of the curve that the spin has run, already stretched.
    float _spinTime = 0;
};

/// The box in which a prize waits: "idle", then "open" while it is opened.
class UIRandomBoxObj final : public Singleton<UIRandomBoxObj> {
public:
    static void Describe(Engine::TypeBuilder<UIRandomBoxObj>& type);

    void ResetBox();
    void OpenBox();

private:
    Engine::Handle<Engine::Animator> _anim;
};

/// Opens the box, and pays one of its prizes, drawn with equal chance, 1.5 s later.
class UIRandomBox final : public DailyDraw {
public:
    static constexpr float OpeningSeconds = 1.5f;

    static void Describe(Engine::TypeBuilder<UIRandomBox>& type);

    void OnButtonOpen() { Use(); }

private:
    Uses UsesOf() const override;
    std::string_view VerbKey() const override { return "open"; }
    void Begin() override;
    void Settle() override;
    void Rearm() override;
    void OnEnabled() override;

    Engine::Sequence Open();
    void Draw();

    int _drawn = 0;
};

/// Shown while a spin of the wheel is left.
class UILuckyWheelBadge final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UILuckyWheelBadge>& type);

private:
    void OnEnabled() override;

    Engine::Handle<Engine::SceneObject> _oMark;
};

/// Shown while an opening of the box is left.
class UIRandomBoxBadge final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UIRandomBoxBadge>& type);

private:
    void OnEnabled() override;

    Engine::Handle<Engine::SceneObject> _oMark;
};

} // namespace OrbPackage::Climbing
