// Routines: C++20 coroutines that a component starts and the loop resumes once per frame, after the frame steps.
// A routine dies with its component.
//
//   engine::Routine Blink(Image& img) {
//       co_await engine::wait_seconds(0.5f);
//       img.color.a = 0;
//   }
//   start_routine(Blink(image));
#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class Routine {
public:
    struct promise_type {
        std::function<bool()> ready;  // the current wait; empty = resume next frame
        std::exception_ptr error;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine() = default;
    explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool done() const { return !handle_ || handle_.done(); }
    // Resumes when its wait is over; rethrows what the routine threw.
    void step() {
        if (done()) return;
        auto& p = handle_.promise();
        if (p.ready && !p.ready()) return;
        p.ready = nullptr;
        handle_.resume();
        if (p.error) {
            auto e = p.error;
            p.error = nullptr;
            handle_.destroy();
            handle_ = {};
            std::rethrow_exception(e);
        }
    }

private:
    std::coroutine_handle<promise_type> handle_;
};

// Awaitable built from a readiness test, checked once per frame.
struct WaitFor {
    std::function<bool()> ready;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) { h.promise().ready = ready; }
    void await_resume() const noexcept {}
};

// Seconds of scaled time (stands still while the time scale is 0).
WaitFor wait_seconds(float seconds);
// The next frame.
WaitFor next_frame();
WaitFor wait_until(std::function<bool()> condition);

}  // namespace engine
