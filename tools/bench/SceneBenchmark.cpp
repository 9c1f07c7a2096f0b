/*
 * Times a frame of a busy scene, counts the allocations in such frames, and times the copying of a
 * template. The frames are measured before the template or its copies exist, so these add nothing
 * to them. Drifter gives the scene its per-frame work and is registered before the first one is
 * added.
 */
#include "engine/base/Clock.h"
#include "engine/content/TypeBuilder.h"
#include "engine/scene/Component.h"
#include "engine/scene/FrameLoop.h"
#include "engine/tween/Tweens.h"
#include "tools/bench/Benchmarks.h"
#include "tools/bench/Figures.h"
#include <utility>

namespace DevTool {
namespace {

using Engine::SceneObject;

constexpr int ObjectsPerTemplate = 50;
constexpr int ObjectCount = 2000;
constexpr int UpdatingCount = 500;
constexpr int TweenCount = 200;
constexpr int Runs = 1000;

class Drifter final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Drifter>& type)
    {
        type.Field("velocity", &Drifter::velocity);
        type.Field("anchor", &Drifter::anchor);
    }

    Engine::Vec3 velocity{0, 1, 0};
    Engine::Handle<SceneObject> anchor;

private:
    void OnFrame() override
    {
        Owner().SetPosition(Owner().Position() + velocity * Engine::Clock::DeltaTime());
    }
};

std::unique_ptr<SceneObject> MakeTemplate()
{
    auto root = SceneObject::CreateTemplate("Crowd");
    // Starts at 1 because the root is one of the 50. The other 49 each refer back to it, so a copy
    // deals with references as well as objects.
    for (int i = 1; i < ObjectsPerTemplate; ++i)
        SceneObject::Create("Member", root.get())->Add<Drifter>()->anchor = root.get();
    return root;
}

void BenchFrame()
{
    SceneObject* group = nullptr;
    for (int i = 0; i < ObjectCount; ++i) {
        SceneObject* object =
            SceneObject::Create("Object", i % ObjectsPerTemplate ? group : nullptr);
        // Every 50th object has no parent and becomes the group of the next 49: 0 leads 1 to 49,
        // and 50 starts anew, giving 40 groups.
        group = object->Parent() ? group : object;
        if (i < UpdatingCount)
            object->Add<Drifter>();
        else if (i < UpdatingCount + TweenCount)
            Engine::Tweens::MoveLocal(object, Engine::Vec3(100), Runs);
    }
    // The result is dropped: these frames come first so that one-time work is over before
    // allocations are counted.
    MedianMilliseconds(Runs, Engine::FrameLoop::RunFrame);

    // A bare loop, so that nothing MedianMilliseconds allocates for itself enters the count.
    const long before = AllocationCount();
    for (int i = 0; i < Runs; ++i)
        Engine::FrameLoop::RunFrame();
    const auto allocations = static_cast<double>(AllocationCount() - before);
    Report("Frame of 2,000 objects, 500 updates and 200 tweens",
           MedianMilliseconds(Runs, Engine::FrameLoop::RunFrame), "ms", 0.2);
    Report("Allocations in 1,000 such frames", allocations, "", 0);
}

} // namespace

void BenchScene(Engine::ApplicationOptions options)
{
    const Engine::Application application(std::move(options));
    Engine::Register<Drifter>();
    BenchFrame();
    const auto original = MakeTemplate();
    Report("Copying a template of 50 objects",
           MedianMilliseconds(Runs, [&] { Engine::Instantiate(original.get()); }), "ms", 0.1);
}

} // namespace DevTool
