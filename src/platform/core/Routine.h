// Routines: a component's work spread over several frames, written as a C++20 coroutine.
//   Routine Fade() { for (...) { ...; co_await NextFrame(); } co_await WaitForSeconds(1); }
// A routine may also co_await another Routine, which runs to its end first.
#pragma once
#include <coroutine>
#include <functional>
#include <utility>

// Resume on the next frame.
struct NextFrame { };
// Resume once this many seconds of game time have passed (a pause holds it).
struct WaitForSeconds {
    float seconds = 0.0f;
};
// Resume once this many seconds of real time have passed (menus that run while paused).
struct WaitForSecondsRealtime {
    float seconds = 0.0f;
};
// Resume on the first frame on which the condition holds.
// FIXME: GCC 12 miscompiles `co_await WaitUntil {[captures] { ... }}` written as a temporary (it
// crashes); build the WaitUntil in a named local first and co_await that.
struct WaitUntil {
    std::function<bool()> condition;
};

struct RoutineHandle {
    unsigned id = 0;
    explicit operator bool() const { return id != 0; }
};

// What a running routine waits for; shared by a routine and the routines it awaits.
struct RoutineWait {
    enum class Kind { None, Frame, GameTime, RealTime, Condition };
    Kind kind = Kind::None;
    float until = 0.0f;
    long frame = 0;
    std::function<bool()> condition;
    std::coroutine_handle<> leaf;  // the innermost routine, the one to resume
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() noexcept { }
    };

    struct promise_type {
        RoutineWait* wait = nullptr;
        std::coroutine_handle<> parent;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() { }
        void unhandled_exception();

        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(WaitForSeconds wait);
        std::suspend_always await_transform(WaitForSecondsRealtime wait);
        std::suspend_always await_transform(WaitUntil wait);
        struct ChildAwaiter;
        ChildAwaiter await_transform(Routine child);
    };

    Routine() = default;
    explicit Routine(Handle handle) : handle(handle) { }
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) { }
    Routine& operator=(Routine&& other) noexcept
    {
        if (this != &other) {
            if (handle) handle.destroy();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine()
    {
        if (handle) handle.destroy();
    }

    bool done() const { return !handle || handle.done(); }
    Handle handle;
};

struct Routine::promise_type::ChildAwaiter {
    Routine child;
    bool await_ready() { return !child.handle || child.handle.done(); }
    std::coroutine_handle<> await_suspend(Handle parent);
    void await_resume() { }
};
