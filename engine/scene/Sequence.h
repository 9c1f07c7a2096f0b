#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace Engine {

/// What a sequence waits for. Even a wait of no length lasts until the next frame.
struct Wait {
    enum class Kind { EngineTime, RealTime, FixedStep, EndOfFrame, Condition };

    Kind kind = Kind::RealTime;
    float seconds = 0;
    std::function<bool()> condition;

    bool await_ready() const { return condition && condition(); }
    void await_suspend(std::coroutine_handle<> waiting) const;
    void await_resume() const {}
};

/// Engine time, which a pause holds.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
Wait NextFrame();
Wait NextFixedStep();
Wait EndOfFrame();
/// Tested at once, and then once a frame.
Wait Until(std::function<bool()> condition);

/// A timed sequence: a coroutine that awaits the waits above, or another Sequence. It does nothing
/// until it is given to Component::StartSequence or awaited. Take parameters by value, and hold
/// handles rather than pointers across a wait.
class [[nodiscard]] Sequence {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        /// Goes on with the sequence that awaited this one.
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame done) noexcept
            {
                return done.promise().caller;
            }
        };

        std::coroutine_handle<> caller = std::noop_coroutine();

        Sequence get_return_object() { return Sequence(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };

    Sequence(Sequence&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Sequence& operator=(Sequence&&) = delete;
    ~Sequence()
    {
        if (_frame)
            _frame.destroy();
    }

    Frame Coroutine() const { return _frame; }

    bool await_ready() const { return false; }
    Frame await_suspend(std::coroutine_handle<> caller) const
    {
        _frame.promise().caller = caller;
        return _frame;
    }
    void await_resume() const {}

private:
    explicit Sequence(Frame frame) : _frame(frame) {}

    Frame _frame;
};

/// Names one run of a sequence. The default names none.
enum class SequenceId : std::uint64_t {};

/// Resumes timed sequences and makes delayed calls. For the frame loop.
class Sequences {
public:
    static void RunTimed();
    static void RunFixedStep();
    static void RunEndOfFrame();
    static void FreeEnded();
};

} // namespace Engine
