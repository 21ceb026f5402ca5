/*
 * Keeps started coroutines in a vector whose entries own the coroutine frames. Start runs a
 * routine at once up to its first suspension, and ResumeReady later resumes those whose wait is
 * over. Stopping only sets a flag; Compact then destroys the flagged frames and removes their
 * entries. m_ResumeDepth counts runs in progress, and Start and the stop calls put off compaction
 * while it is above zero, because a running routine may start or stop others, or itself.
 */
#include "platform/RoutineScheduler.h"

#include <algorithm>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Time.h"

namespace wyrm
{
namespace
{
// Forgives the rounding of summed float frame times, so a wait of six 1/60 s frames ends on
// the sixth frame.
constexpr double kTimeTolerance = 1e-6;
}  // namespace

RoutineScheduler::~RoutineScheduler()
{
    for (Entry& entry : m_Entries)
    {
        entry.m_Handle.destroy();
    }
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine)
{
    Routine::Handle handle = routine.Release();
    // An empty routine gets no entry and uses up no id.
    if (!handle)
    {
        return {};
    }
    const std::uint64_t id = m_NextId++;
    m_Entries.push_back(Entry{id, owner, handle, false});
    Resume(m_Entries.size() - 1);
    if (m_ResumeDepth == 0)
    {
        Compact();
    }
    // A routine that ended or was stopped during its first run yields an empty handle, whether its
    // entry is already gone or only flagged.
    return IsRunning(RoutineHandle{id}) ? RoutineHandle{id} : RoutineHandle{};
}

void RoutineScheduler::Stop(RoutineHandle handle)
{
    for (Entry& entry : m_Entries)
    {
        if (entry.m_Id == handle.m_Id)
        {
            entry.m_Stopped = true;
        }
    }
    if (m_ResumeDepth == 0)
    {
        Compact();
    }
}

void RoutineScheduler::StopAllOf(const Component* owner)
{
    for (Entry& entry : m_Entries)
    {
        if (entry.m_Owner == owner)
        {
            entry.m_Stopped = true;
        }
    }
    if (m_ResumeDepth == 0)
    {
        Compact();
    }
}

void RoutineScheduler::StopAllOfObject(const GameObject& object)
{
    for (const auto& component : object.Components())
    {
        StopAllOf(component.get());
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const
{
    return std::any_of(m_Entries.begin(), m_Entries.end(),
                       [&](const Entry& entry)
                       { return entry.m_Id == handle.m_Id && !entry.m_Stopped; });
}

std::size_t RoutineScheduler::RunningCount() const
{
    return static_cast<std::size_t>(std::count_if(
        m_Entries.begin(), m_Entries.end(), [](const Entry& entry) { return !entry.m_Stopped; }));
}

// Must be called from outside any routine, since it compacts at the end without looking at the
// depth.
void RoutineScheduler::ResumeReady()
{
    ++m_ResumeDepth;
    // Routines started during the pass are appended; they suspended this frame and wait.
    for (std::size_t i = 0; i < m_Entries.size(); ++i)
    {
        if (!m_Entries[i].m_Stopped && IsReady(m_Entries[i]))
        {
            Resume(i);
        }
    }
    --m_ResumeDepth;
    Compact();
}

bool RoutineScheduler::IsReady(const Entry& entry)
{
    const Routine::promise_type& promise = entry.m_Handle.promise();
    // A routine that suspended in frame 10 is refused while FrameCount is 10 and can be ready from
    // frame 11. This also holds back routines started during the current pass.
    if (promise.m_SuspendedFrame >= Time::FrameCount())
    {
        return false;
    }
    const RoutineWait& wait = promise.m_Wait;
    switch (wait.m_Kind)
    {
        case RoutineWait::EKind::GameTime:
            return Time::GameTime() + kTimeTolerance >= wait.m_Until;
        case RoutineWait::EKind::RealTime:
            return Time::RealTime() + kTimeTolerance >= wait.m_Until;
        case RoutineWait::EKind::Condition:
            return !wait.m_Condition || wait.m_Condition();
        default:
            return true;
    }
}

void RoutineScheduler::Resume(std::size_t index)
{
    // Copy first: the routine may start others and grow the vector while it runs.
    const Routine::Handle handle = m_Entries[index].m_Handle;
    const std::uint64_t id = m_Entries[index].m_Id;
    ++m_ResumeDepth;
    handle.resume();
    --m_ResumeDepth;
    // The frame still exists here even if the routine stopped itself, because the raised depth
    // kept Compact away during the run.
    if (handle.done())
    {
        for (Entry& entry : m_Entries)
        {
            if (entry.m_Id == id)
            {
                entry.m_Stopped = true;
            }
        }
    }
}

void RoutineScheduler::Compact()
{
    // The stable partition keeps the start order and leaves the stopped entries whole at the back,
    // so their handles can still be destroyed. std::remove_if would leave unspecified values
    // there.
    auto firstStopped = std::stable_partition(m_Entries.begin(), m_Entries.end(),
                                              [](const Entry& entry) { return !entry.m_Stopped; });
    for (auto it = firstStopped; it != m_Entries.end(); ++it)
    {
        it->m_Handle.destroy();
    }
    m_Entries.erase(firstStopped, m_Entries.end());
}

}  // namespace wyrm
