/*
 * Connects coroutines with the scheduler that resumes them. Each awaiter records in the promise
 * what the routine waits for and in which frame it stopped. A Routine owns its coroutine frame
 * until Release gives it away.
 */
#include "platform/Routine.h"

#include <exception>
#include <string>
#include <utility>

#include "platform/Log.h"
#include "platform/Time.h"

namespace wyrm
{
namespace
{
void Suspend(Routine::Handle handle, RoutineWait wait)
{
    handle.promise().m_Wait = std::move(wait);
    handle.promise().m_SuspendedFrame = Time::FrameCount();
}
}  // namespace

void Routine::promise_type::unhandled_exception()
{
    try
    {
        // Rethrows the exception being handled so it can be sorted by type. Both handlers swallow
        // it, so the coroutine runs on to its final suspend point.
        throw;
    }
    catch (const std::exception& error)
    {
        Log::Error(std::string("A routine stopped on an error: ") + error.what());
    }
    catch (...)
    {
        Log::Error("A routine stopped on an unknown error");
    }
}

Routine::Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}

Routine& Routine::operator=(Routine&& other) noexcept
{
    if (this != &other)
    {
        if (m_Handle)
        {
            m_Handle.destroy();
        }
        m_Handle = std::exchange(other.m_Handle, {});
    }
    return *this;
}

Routine::~Routine()
{
    if (m_Handle)
    {
        m_Handle.destroy();
    }
}

Routine::Handle Routine::Release()
{
    // Leaves this object empty, so its destructor does not destroy the frame; that duty passes to
    // the caller.
    return std::exchange(m_Handle, {});
}

void WaitForSeconds::await_suspend(Routine::Handle handle) const
{
    // Stored as a point in time: 0.5 s from 12.0 waits until 12.5.
    Suspend(handle, {RoutineWait::EKind::GameTime, Time::GameTime() + m_Seconds, {}});
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle handle) const
{
    Suspend(handle, {RoutineWait::EKind::RealTime, Time::RealTime() + m_Seconds, {}});
}

void NextFrame::await_suspend(Routine::Handle handle) const
{
    Suspend(handle, {RoutineWait::EKind::NextFrame, 0.0, {}});
}

void WaitUntil::await_suspend(Routine::Handle handle) const
{
    Suspend(handle, {RoutineWait::EKind::Condition, 0.0, m_Condition});
}

}  // namespace wyrm
