#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "tests/support/PictureTest.h"

namespace Testing {

/// A canvas of 720 by 1280 on a screen of half that size, with the widget panel's content at hand.
class CanvasTest : public PictureTest {
protected:
    using Kind = Engine::Input::FingerEvent::Kind;

    CanvasTest()
    {
        options.display = Engine::DisplayMode::None;
        options.width = 360;
        options.height = 640;
        options.contentRoots.push_back(Engine::Application::ProjectFolder() /
                                       "tests/content/Widgets");
    }

    /// Puts objects, written as a `children` mapping, on a new canvas.
    void Show(std::string_view children)
    {
        camera = Spawn("{tag: UICamera, Camera: {orthographic: true, background: Color}}");
        canvas = Spawn(fmt::format("Rect: {{}}\nCanvas: {{}}\nchildren:\n{}", children));
    }

    Engine::SceneObject& Named(std::string_view name) { return *canvas->FindDescendant(name); }

    template <class T>
    T& Get(std::string_view name)
    {
        return *Named(name).Get<T>();
    }

    /// Canvas units from the bottom left, rounded: left, bottom, width, height.
    std::array<int, 4> BoxOf(std::string_view name)
    {
        const Engine::Rect pixels = Get<Engine::AnchoredRect>(name).ScreenBounds();
        const Engine::Vec4 units =
            Engine::Vec4(pixels.min, pixels.size) / canvas->Get<Engine::Canvas>()->PixelsPerUnit();
        return {Engine::RoundToInt(units[0]), Engine::RoundToInt(units[1]),
                Engine::RoundToInt(units[2]), Engine::RoundToInt(units[3])};
    }

    /// The screen point that lies `offset` canvas units from an object's centre.
    Engine::Vec2 At(std::string_view name, Engine::Vec2 offset = {})
    {
        return Get<Engine::AnchoredRect>(name).ScreenBounds().Center() +
               offset * canvas->Get<Engine::Canvas>()->PixelsPerUnit();
    }

    static void Touch(Kind kind, Engine::Vec2 point, int finger = 0)
    {
        Engine::Input::Queue(Engine::Input::FingerEvent{kind, finger, point});
        RunFrames();
    }

    static void Tap(Engine::Vec2 point)
    {
        Touch(Kind::Down, point);
        Touch(Kind::Up, point);
    }

    Engine::SceneObject* camera = nullptr;
    Engine::SceneObject* canvas = nullptr;
};

} // namespace Testing
