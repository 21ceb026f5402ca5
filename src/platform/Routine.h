#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>

namespace wyrm
{

// What a suspended routine waits for. A routine never resumes in the frame it suspended in.
struct RoutineWait
{
    enum class EKind
    {
        NextFrame,
        GameTime,
        RealTime,
        Condition
    };

    EKind m_Kind = EKind::NextFrame;
    double m_Until = 0.0;
    std::function<bool()> m_Condition;
};

// A timed step of game logic written as a C++20 coroutine:
//     Routine CGameManager::LoadSequence() { co_await WaitForSeconds{0.1f}; ... }
// Started by Component::StartRoutine, resumed by the scene after the frame's Update pass, in the
// order the routines were started. A routine dies with its component's object (deactivated or
// destroyed) or when stopped by its handle.
class Routine
{
public:
    struct promise_type
    {
        RoutineWait m_Wait;
        std::int64_t m_SuspendedFrame = 0;

        Routine get_return_object()
        {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Hands the coroutine over to the scheduler.
    Handle Release();

private:
    explicit Routine(Handle handle) : m_Handle(handle) {}
    Handle m_Handle;
};

// Identifies a started routine; 0 is "no routine".
struct RoutineHandle
{
    std::uint64_t m_Id = 0;
    bool IsValid() const { return m_Id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

// co_await WaitForSeconds{t}: t seconds of scaled game time.
struct WaitForSeconds
{
    float m_Seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

// co_await WaitForSecondsRealtime{t}: t seconds of real time, unaffected by the time scale.
struct WaitForSecondsRealtime
{
    float m_Seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

// co_await NextFrame{}: resumes in the next frame.
struct NextFrame
{
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

// co_await WaitUntil{predicate}: resumes in the first later frame in which the predicate holds.
struct WaitUntil
{
    std::function<bool()> m_Condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

}  // namespace wyrm
