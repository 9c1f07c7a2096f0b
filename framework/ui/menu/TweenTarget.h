#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <optional>

namespace Engine {
class AnchoredRect;
}

namespace OrbPackage {

enum class ScreenEdge { None, Top, Bottom, Left, Right };
ENGINE_ENUM(ScreenEdge, None, Top, Bottom, Left, Right)

/// A local placement; `rot` is Euler degrees.
struct TransState {
    static void Describe(Engine::TypeBuilder<TransState>& type);

    Engine::Vec3 pos;
    Engine::Vec3 rot;
    Engine::Vec3 scale{1};
};

/// An element's colours at rest, one for each kind of component that can carry its colour. Plain
/// and rich text share `textColor`; a faded element keeps its Group's alpha in every one.
struct InitColor {
    Engine::Color imgColor;
    Engine::Color textColor;
    Engine::Color sprColor;
};

/// How one element of a screen comes and goes: from `_openState` and `fromColor` to its rest, and
/// on to `_closeState` and `toColor`; the other way round while Menu::isReverseOpen is set.
///
/// Content mostly writes the short forms, which may be combined and followed by any field:
///
///     - fade: $Dim
///     - pop: $Panel
///     - {fromTop: $Header, delay: 0.1}
///     - {fromRight: $Page, exitEdge: Left}
class TweenTarget {
public:
    static void Describe(Engine::TypeBuilder<TweenTarget>& type);

    /// Without `initToStart` the element turns round where it is.
    void Opening(std::function<void()> openCallback, bool initToStart);
    void Closing(std::function<void()> closeCallback);
    /// Stops where it stands, without calling back.
    void Kill() { _seq.Kill(); }

    /// Notes how the element looks at rest.
    void InitAnim();
    void InitToStart() { Show(PoseOf(_openState, fromColor)); }
    void InitToEnd() { Show(PoseOf(_closeState, toColor)); }

    static void SaveRectTransformState(TransState& state, const Engine::AnchoredRect& rect);
    static void LoadRectTransformState(const TransState& state, Engine::AnchoredRect& rect);

    // Presets, which take the element's present placement for its rest.
    void PresetTime();
    void PresetFromUp() { PresetSlide(ScreenEdge::Top); }
    void PresetFromDown() { PresetSlide(ScreenEdge::Bottom); }
    void PresetFromLeft() { PresetSlide(ScreenEdge::Left); }
    void PresetFromRight() { PresetSlide(ScreenEdge::Right); }
    void PresetScale();
    void PresetImage();
    void UseRectMove();
    void MoveAndSave(Engine::SceneObject* element, Engine::Vec3 worldPosition);

    /// Empty when the element has all that the record moves.
    std::string FindProblem() const;

    Engine::Handle<Engine::SceneObject> mainTarget;
    /// It leaves the way it came.
    bool useOneDirMode = false;
    /// Positions are anchored positions rather than local ones.
    bool useRectTransform = false;
    bool useLocalPos = false;
    bool useLocalScale = false;
    bool useLocalRot = false;
    bool useImage = false;
    bool useText = false;
    bool useQuillText = false;
    bool useSpriteRender = false;
    /// Only the alpha of the element's Group, image or label moves, from and to nothing.
    bool useFade = false;
    bool useRealTime = true;
    Engine::Color fromColor;
    Engine::Color toColor;

    /// Seconds. Only the opening is delayed.
    float delay = 0;
    Engine::Ease openEase = Engine::Ease::OutCubic;
    float openiningTime = 0.28f;
    Engine::Ease closeEase = Engine::Ease::InQuad;
    float closingTime = 0.16f;

    /// Unless authored, where the element stands when it first opens.
    std::optional<TransState> _initState;
    TransState _openState;
    TransState _closeState;
    /// Keep the two positions just beyond these edges, whatever the size of the screen.
    ScreenEdge entryEdge = ScreenEdge::None;
    ScreenEdge exitEdge = ScreenEdge::None;

private:
    struct Pose {
        TransState placement;
        Engine::Color color;
    };

    Pose PoseOf(const TransState& placement, Engine::Color color) const;
    void Show(const Pose& pose) const;
    Engine::Tween MoveTo(const Pose& pose, float seconds, std::function<void()> callback);
    void AimBeyondEdges();
    bool UsesColor() const;
    TransState CurrentPlacement() const;
    Engine::AnchoredRect& Rect() const;

    void PresetSlide(ScreenEdge edge);
    template <ScreenEdge Edge>
    void AuthorSlide(Engine::Handle<Engine::SceneObject> element);
    void AuthorPop(Engine::Handle<Engine::SceneObject> element);
    void AuthorFade(Engine::Handle<Engine::SceneObject> element);

    InitColor _initColor;
    Engine::Tween _seq;
    bool _isInited = false;
};

} // namespace OrbPackage
