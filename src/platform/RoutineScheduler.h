#pragma once

#include <cstdint>
#include <vector>

#include "platform/Routine.h"

namespace wyrm
{

class Component;
class GameObject;

// Runs the scene's routines. Once per frame, after the Update pass, every routine whose wait is
// over is resumed, in the order the routines were started. A routine never resumes in the frame
// in which it suspended, so a zero wait means "next frame".
class RoutineScheduler
{
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Runs the routine up to its first wait, then keeps it until it ends.
    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAllOf(const Component* owner);
    void StopAllOfObject(const GameObject& object);
    bool IsRunning(RoutineHandle handle) const;
    std::size_t RunningCount() const;

    void ResumeReady();

private:
    struct Entry
    {
        std::uint64_t m_Id;
        const Component* m_Owner;
        Routine::Handle m_Handle;
        bool m_Stopped;
    };

    static bool IsReady(const Entry& entry);
    void Resume(std::size_t index);
    void Compact();

    std::vector<Entry> m_Entries;
    std::uint64_t m_NextId = 1;
    int m_ResumeDepth = 0;
};

}  // namespace wyrm
